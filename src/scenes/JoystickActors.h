#pragma once

#include "platform/scene/Template.h"

class Data;
class KestCharacter;
class KestEnemy;

/// The joystick scene's hero, hidden, from the scene's `hero` entry: the colonist's build and tools under its own
/// controller, carried by its clips over the walkable ground, with its collector, fight triggers and health bar.
Template<KestCharacter> JoystickHero(const Data& hero);

/// One creature of the joystick scene's group, hidden, from the scene's `enemies` entry: the mist's creature model and
/// controller, walked by its path agent, with its follower, fight triggers, health bar and death puff.
Template<KestEnemy> JoystickEnemy(const Data& enemies);
