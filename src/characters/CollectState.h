#pragma once

#include "characters/BaseState.h"
#include "economy/ResourceType.h"
#include "platform/core/Event.h"

class AbilitiesParticles;
class BackPack;
class Character;
class CharacterAnimator;
class CollectableResource;
class IBuild;
class ResourceStorage;

/// The character's side of one gathering trip: walk to the source, gather on the strokes of the animation into the
/// backpack, then hand the load to the unloading state.
class CollectState : public BaseState {
public:
    CollectState(Character& character, CharacterAnimator& animator, BackPack& backPack,
                 AbilitiesParticles* abilitiesParticles);

    void Enter() override;
    void Exit() override;
    void Pause() override;
    Vec3 Continue(CharacterMover& mover) override;
    using BaseState::Continue;

    /// Shakes the node being gathered (trees and stones only).
    void ShakeResource();

private:
    void Bind();
    void Unbind();
    void InitTaskFromMap(int count, CollectableResource* node, IBuild* target);
    void InitTaskFromStorage(int count, ResourceStorage* storage, IBuild* target);
    void ReachedToTarget();
    void Collect();
    void CollectFromAirDrop(CollectableResource& pile);
    void CollectByHand(CollectableResource& node);
    void CollectWithTool(CollectableResource& node);
    void CollectFromStorage(ResourceStorage& storage);
    /// Asks the dispatcher for another source for a storage target; true when the character got one.
    bool AskForMore();
    void GoUnload();
    /// Gives back what the trip still holds reserved: at the source when `atSource`, and at the target.
    void ReleaseRest(bool atSource);
    /// The source is gone (a removed air-drop pile): the target hands out what comes next.
    void GiveTripBack();
    void ClearTrip();

    Character& _character;
    BackPack& _backPack;
    CharacterAnimator& _animator;
    Ref<AbilitiesParticles> _abilitiesParticles;
    Ref<CollectableResource> _collectableResource;
    Ref<ResourceStorage> _storage;
    Ref<IBuild> _unloadingBuilding;
    ResourceType _resourceType = ResourceType::None;  // of the trip, kept for a source that is gone
    int _collectingCount = 0;                         // units still reserved for this trip
    bool _useHandTool = false;
    bool _fromAirDrop = false;
    Event<IBuild*> _onResourceCollected;
};
