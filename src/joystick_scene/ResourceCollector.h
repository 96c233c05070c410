#pragma once

#include "platform/scene/Component.h"

class KestCharacter;
class KestCharacterAnimator;
class KestCharacterMover;
class KestCollectableResource;

/// The hero's gathering: standing at a node with the stick let go and no fight on, it gathers one unit a stroke with
/// the right tool, and stops when the stick is held, a fight starts, the node runs dry or the hero steps away.
class ResourceCollector : public Component {
public:
    /// The tag of a node's collider.
    static constexpr const char* RESOURCE_COLLIDER = "ResourceCollider";

    // Set by the scene.
    Ref<KestCharacter> _character;
    Ref<KestCharacterMover> _mover;
    Ref<KestCharacterAnimator> _animator;

    void StartCollecting(KestCollectableResource& node);
    void StopCollecting();
    /// The tool-hit clip event: the node being gathered shakes.
    void ShakeResource();
    /// The gathering clip event: one unit from the node being gathered.
    void CollectResource();

    bool IsCollecting() const { return _isCollecting; }
    KestCollectableResource* CurrentResource() const { return _currentResource; }

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsBusy() const;

    Ref<KestCollectableResource> _currentResource;
    bool _isCollecting = false;
};
