#pragma once

#include "characters/BaseState.h"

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
};
