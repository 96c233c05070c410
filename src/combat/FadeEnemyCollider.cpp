#include "combat/FadeEnemyCollider.h"

// Keeps only the asked radius until the enemies are built.
void FadeEnemyCollider::SetColliderRadius(float radius, bool /*animate*/) { _targetRadius = radius; }
