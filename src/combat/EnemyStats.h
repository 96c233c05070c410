#pragma once

#include "platform/scene/Component.h"

/// An enemy template's base damage and health; every spawn and every raid start resets the fighter to them.
class EnemyStats : public Component {
public:
    int _damage = 1;  // scene data
    int _health = 5;  // scene data

    int CurrentDamage() const { return _damage; }
    int CurrentHealth() const { return _health; }
};
