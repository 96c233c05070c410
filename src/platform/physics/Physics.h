#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Layers.h"

class Collider;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    /// The object of the collider's body where it has one, otherwise the collider's own object.
    SceneObject* object = nullptr;
    Vec3 point{0};
    float distance = 0;  // metres from the ray's origin; 0 when it starts inside
};

/// Contacts between colliders, the bodies, and rays.
namespace Physics {

inline constexpr float kGravity = 9.81f;  // metres per second squared, downward

/// Every collider on the masked layers that the ray meets within `maxDistance`, nearest first. Triggers count.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask = Layers::kAll);

/// The two never report contacts with each other, as long as both exist. A contact under way ends with the next step.
void IgnoreContacts(Collider& a, Collider& b, bool ignore = true);
/// Whether colliders on the two layers may touch; all may at first. Survives a scene switch.
void SetLayersTouch(int layerA, int layerB, bool touch);
bool LayersTouch(int layerA, int layerB);

/// The number of pairs now in contact.
int ContactCount();

// For the frame loop.
/// Moves the bodies by the frame's game time, then finds and reports the contacts; nothing at a time scale of 0.
void Step();
/// Forgets every collider, body and contact without reporting anything.
void Clear();

}  // namespace Physics
