#include "characters/CharacterMover.h"

void CharacterMover::Init(Character&, CharacterAnimator&) {}
void CharacterMover::MoveToPoint(Vec3, float, bool) {}
void CharacterMover::ResetPath() {}
void CharacterMover::SetData(CharacterStats&, bool) {}
void CharacterMover::StopFinishEventAnimation() {}
void CharacterMover::OnCreate() {}
void CharacterMover::OnDisable() {}
void CharacterMover::Arrived() {}
