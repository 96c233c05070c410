#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Names a button or a tappable thing in the world ("hud/craft", "world/portal"), so that a script can find it.
/// A thing in the world is tapped at the centre of the collider on the same object.
class TapTarget : public Component {
public:
    explicit TapTarget(std::string name) : _name(std::move(name)) {}

    std::string _name;
};

/// A hint that points at the tap target of that name. A script follows a shown hint as a player follows its finger.
class TapHint : public Component {
public:
    explicit TapHint(std::string target) : _target(std::move(target)) {}

    std::string _target;
};
