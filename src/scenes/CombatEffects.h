#pragma once

#include "platform/scene/Template.h"

class BallonEnemy;
class BubbleEnemyButton;
class Enemy;
class HealSpellButton;
class IceSpellParticle;
class ParticleEffect;
class RiseCharactersButton;
class SceneObject;

/// An enemy's own effects: the wisps where it is hidden without dying, the puff where its body sinks away, and the
/// lightning strike, which plays on its body from `height` metres up.
void PutEnemyEffects(Enemy& enemy, float height);

/// The frost that covers a frozen enemy, for the enemies' freeze pool: a shell that lasts while it stays frozen and the
/// ice that forms over it and breaks off at the thaw.
Template<IceSpellParticle> FreezeEffect();

/// What the bubble spell leaves in a creature's place: a balloon that the colonists see and pop like an enemy.
Template<BallonEnemy> BalloonTemplate();

/// The spells' own effects on their buttons.
void PutSpellEffects(BubbleEnemyButton& bubble);
void PutSpellEffects(HealSpellButton& heal);
void PutSpellEffects(RiseCharactersButton& rise);
