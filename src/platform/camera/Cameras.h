#pragma once

#include "platform/camera/CameraMath.h"

class VirtualCamera;

/// The virtual camera system: picks the live virtual camera, blends between them and moves the main camera.
namespace Cameras {

/// Once a frame, after late updates: following cameras track, then the main camera takes the blended view. Blends and
/// tracking run in real time, so they go on at a time scale of 0.
void Step();
/// The live virtual camera, or null.
VirtualCamera* Live();
bool IsBlending();
/// The view given to the main camera in the last step.
CameraView Output();
/// Seconds of the blend when a camera does not give its own; 1 at launch.
void SetDefaultBlend(float seconds);

// For the virtual cameras.
void Register(VirtualCamera& camera);
void Unregister(VirtualCamera& camera);
std::uint64_t NextStamp();
/// Forgets the blend; cameras unregister themselves.
void Clear();

}  // namespace Cameras
