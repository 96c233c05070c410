#pragma once

#include "platform/scene/Component.h"

/// Settings that pass down to every element below: the opacity multiplies down, a group that is not interactable
/// switches its buttons off, and one that does not block lets touches through to what lies under it.
class Group : public Component {
public:
    explicit Group(float alpha = 1) : _alpha(alpha) {}

    float _alpha = 1;  // 0 to 1
    bool _interactable = true;
    bool _blocksInput = true;
};
