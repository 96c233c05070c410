#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

class PetMoving;
class PetSpawnGems;

/// Plays a pet's clips from its walk and its gem offer.
class PetAnimator : public Component {
public:
    // Set by the scene.
    Ref<Animator> _animator;
    Ref<PetMoving> _petMoving;
    Ref<PetSpawnGems> _spawnGems;

    void StartMove();
    void StopMove();
    /// The pet has been tapped: it halts a moment and plays its gem drop.
    void PlayDropGemAnimation();
    void SetFastIdle();
    void PlayCollectAnimation();
    void PlaySitAnimation();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr ParameterId _moveSpeed = Animator::Id("MoveSpeed");
    static constexpr ParameterId _dropGem = Animator::Id("Action");
    static constexpr ParameterId _fastIdle = Animator::Id("FastIdle");
    static constexpr ParameterId _collectFromGround = Animator::Id("Collect");
    static constexpr ParameterId _sit = Animator::Id("Sit");
    static constexpr ParameterId _speed = Animator::Id("Speed");
};
