#pragma once

#include <vector>

#include "combat/SpellButton.h"

class Enemy;

/// Strikes every active enemy for a share of its full health: less of a boss's.
class LightingSpellButton : public SpellButton {
public:
    enum class RoundingType : int { RoundingUp = 0, RoundingDown = 1 };

    void ActivateSpell() override;
    void HitTargets(const std::vector<Enemy*>& enemies);
    /// The strike on an enemy of full health `defaultHealth`: that health over (100 / percent), in single precision,
    /// rounded as told; any other rounding value truncates toward zero.
    static int Damage(int defaultHealth, int percent, RoundingType rounding);

    // Template data.
    RoundingType _roundingType = RoundingType::RoundingUp;
    int _regularDamagePercent = 45;
    int _bossDamagePercent = 20;
};
