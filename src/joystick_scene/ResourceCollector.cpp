/*
 * Trigger contact starts the gathering and the frame update ends it. OnTriggerStay picks a node,
 * StartCollecting remembers it and starts the animation, and the clip event takes units through
 * CollectResource. The flag and the current node are set and cleared together.
 */
#include "joystick_scene/ResourceCollector.h"

#include "joystick_scene/JoystickMarkers.h"
#include "joystick_scene/KestCharacter.h"
#include "joystick_scene/KestCharacterAnimator.h"
#include "joystick_scene/KestCharacterMover.h"
#include "joystick_scene/KestCollectableResource.h"
#include "joystick_scene/TargetFollower.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/core/Errors.h"
#include "platform/physics/Collider.h"

void ResourceCollector::OnCreate() {
    // The clip events reach the animated object, the hero, which this collector is part of.
    AnimationEvents::Listen(*this, "CollectResource", [this](const AnimationEvent&) { CollectResource(); });
}

bool ResourceCollector::IsBusy() const { return _mover->IsMoving() || _character->IsFighting(); }

void ResourceCollector::OnTriggerStay(Collider& other) {
    // Testing on every stay, not only on entry, lets gathering begin when the hero comes to rest
    // inside the collider. The flag holds it to one node at a time.
    if (_isCollecting || IsBusy()) return;
    const ColliderTag* tag = other.Object().Find<ColliderTag>();
    if (!tag || tag->_tag != RESOURCE_COLLIDER) return;
    KestCollectableResource* node = other.Object().FindInParents<KestCollectableResource>();
    if (!node) {
        Errors::Report(other.Object().Path() + ": a resource collider without a node above it");
        return;
    }
    if (node->EnableToCollect()) StartCollecting(*node);
}

// The collider is not compared with the current node's, so leaving any trigger ends the gathering;
// a later stay can start it again.
void ResourceCollector::OnTriggerExit(Collider&) {
    if (_isCollecting) StopCollecting();
}

void ResourceCollector::StartCollecting(KestCollectableResource& node) {
    _currentResource = node;
    _isCollecting = true;
    _animator->StartCollecting(node.Type());
    FaceAtOwnHeight(Object(), node.Position());
}

void ResourceCollector::StopCollecting() {
    _isCollecting = false;
    // A fight shows the sword itself.
    _animator->StopCollecting(!_character->IsFighting());
    _currentResource = nullptr;
}

void ResourceCollector::OnUpdate() {
    if (!_isCollecting) return;
    const KestCollectableResource* node = _currentResource;
    // Checked each frame because the node can run dry or disappear between two strokes.
    if (IsBusy() || !node || !node->EnableToCollect()) StopCollecting();
}

void ResourceCollector::ShakeResource() {
    if (KestCollectableResource* node = _currentResource) node->Shake();
}

void ResourceCollector::CollectResource() {
    // An event that arrives after StopCollecting finds no node and takes nothing.
    if (KestCollectableResource* node = _currentResource) node->SubtractAmount(1);
}
