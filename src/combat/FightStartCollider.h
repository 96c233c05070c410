#pragma once

#include "platform/scene/Component.h"

/// A fighter's reach: touching its current opponent's reach starts the hitting. Its contacts come with the fights.
class FightStartCollider : public Component {
public:
    bool IsEnemy = false;
};
