/*
 * Turns the events of a pet's walk and of its gem offer into animator parameters. `OnEnable` and
 * `OnDisable` must name the same pairs of event and handler. Walking is a number that holds until
 * it is changed, while the other clips are fired by triggers.
 */
#include "events/PetAnimator.h"

#include "events/PetMoving.h"
#include "events/PetSpawnGems.h"

void PetAnimator::OnCreate() {
    // Written once, at creation: the halts that `PetMoving` puts on its agent later do not change
    // it.
    if (Animator* animator = _animator; animator && _petMoving) animator->SetFloat(_speed, _petMoving->MoveSpeed());
}

void PetAnimator::OnEnable() {
    if (PetMoving* pet = _petMoving) {
        pet->OnStartMove.Add(this, &PetAnimator::StartMove);
        pet->OnStopMoving.Add(this, &PetAnimator::StopMove);
        pet->OnCollecting.Add(this, &PetAnimator::PlayCollectAnimation);
        pet->OnSit.Add(this, &PetAnimator::PlaySitAnimation);
        pet->OnFastIdle.Add(this, &PetAnimator::SetFastIdle);
    }
    if (PetSpawnGems* gems = _spawnGems) gems->OnTapToCollect.Add(this, &PetAnimator::PlayDropGemAnimation);
}

void PetAnimator::OnDisable() {
    if (PetMoving* pet = _petMoving) {
        pet->OnStartMove.Remove(this, &PetAnimator::StartMove);
        pet->OnStopMoving.Remove(this, &PetAnimator::StopMove);
        pet->OnCollecting.Remove(this, &PetAnimator::PlayCollectAnimation);
        pet->OnSit.Remove(this, &PetAnimator::PlaySitAnimation);
        pet->OnFastIdle.Remove(this, &PetAnimator::SetFastIdle);
    }
    if (PetSpawnGems* gems = _spawnGems) gems->OnTapToCollect.Remove(this, &PetAnimator::PlayDropGemAnimation);
}

void PetAnimator::StartMove() {
    if (Animator* animator = _animator) animator->SetInt(_moveSpeed, 1);
}

void PetAnimator::StopMove() {
    if (Animator* animator = _animator) animator->SetInt(_moveSpeed, 0);
}

// The walk value is dropped before the trigger is set. `StopForSecond` raises `OnStartMove` when
// its halt is over, and that brings the walk value back to 1.
void PetAnimator::PlayDropGemAnimation() {
    StopMove();
    if (PetMoving* pet = _petMoving) pet->StopForSecond();
    if (Animator* animator = _animator) animator->SetTrigger(_dropGem);
}

void PetAnimator::SetFastIdle() {
    if (Animator* animator = _animator) animator->SetTrigger(_fastIdle);
}

void PetAnimator::PlayCollectAnimation() {
    if (Animator* animator = _animator) animator->SetTrigger(_collectFromGround);
}

// Nothing here ends the sitting: the walk value stays 0 until `OnStartMove` is raised again.
void PetAnimator::PlaySitAnimation() {
    StopMove();
    if (Animator* animator = _animator) animator->SetTrigger(_sit);
}
