#pragma once

#include "platform/scene/Component.h"

class KestCharacter;
class VirtualCamera;

/// The joystick scene's two views: the centre camera over the arrival, and the follow camera on the hero once it has
/// landed. The one of higher priority is live.
class KestCameraController : public Component {
public:
    // Set by the scene.
    Ref<VirtualCamera> _followCamera;
    Ref<VirtualCamera> _centerCamera;

    VirtualCamera& FollowCamera() const { return *_followCamera; }
    VirtualCamera& CenterCamera() const { return *_centerCamera; }

    /// The centre camera is live.
    void Init();
    void InitFollowCamera(KestCharacter& hero);
    /// True: the follow camera is live; false: the centre camera.
    void ActivateFollowCamera(bool state);
};
