#pragma once

#include <vector>

#include "combat/SpellButton.h"

class Enemy;

/// Freezes every active enemy that is not frozen now, each for its own time.
class FreezeSpellButton : public SpellButton {
public:
    void ActivateSpell() override;
    void FreezeEnemies(const std::vector<Enemy*>& enemies);

    // Template data.
    float _freezeDuration = 5;  // seconds; each enemy draws up to 3 more
};
