#include "characters/CharacterAnimator.h"

void CharacterAnimator::Init(SceneObject*, Character&, CharacterMover&) {}
float CharacterAnimator::SetAnimationSpeed(CharacterStats&) { return 1; }
void CharacterAnimator::StartMove(float) {}
void CharacterAnimator::StopMove() {}
void CharacterAnimator::StartCollecting(bool, bool, int, bool) {}
void CharacterAnimator::StartFight() {}
void CharacterAnimator::StopFight() {}
void CharacterAnimator::PutToStorage() {}
void CharacterAnimator::StartBuilding() {}
void CharacterAnimator::StopBuilding() {}
void CharacterAnimator::ActivateTool(bool, bool) {}
void CharacterAnimator::ActivateHandTool(ResourceType, bool) {}
void CharacterAnimator::ActivateHummer() {}
void CharacterAnimator::ActivateShovel() {}
void CharacterAnimator::InitTool(HandTool&) {}
// The tools in hand come with the colonists' tools.
void CharacterAnimator::DeactivateTool() {}
void CharacterAnimator::ActivateHandIK(SceneObject&) {}
void CharacterAnimator::DeactivateHandIK() {}
void CharacterAnimator::SpawnParticle() {}
void CharacterAnimator::PlayIdleActionAnimation() {}
void CharacterAnimator::PlayEventAnimation(InteractiveEvent) {}
void CharacterAnimator::ResetExcavateAnimation() {}
void CharacterAnimator::ExitFromInteractiveEvent() {}
void CharacterAnimator::PlayEventFinishAnimation() {}
void CharacterAnimator::ExitFromEvent() {}
void CharacterAnimator::PlayDisappearAnimation() {}
void CharacterAnimator::PlayFallAnimation() {}
void CharacterAnimator::PlaySitAnimation() {}
void CharacterAnimator::PlayWaveAnimation() {}
void CharacterAnimator::Land() {}
void CharacterAnimator::SetLanded() {}
void CharacterAnimator::ResetAnimatorStates() {}
void CharacterAnimator::SlowDown(float) {}
void CharacterAnimator::SetNormalSpeed() {}
void CharacterAnimator::OnUpdate() {}
void CharacterAnimator::OnDisable() {}
