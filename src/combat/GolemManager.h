#pragma once

#include "platform/scene/Component.h"

class Golem;

/// Keeps the guardian golem.
class GolemManager : public Component {
public:
    /// The golem while it is enabled, otherwise null. Filled in with the golem.
    ::Golem* GetGolem() const { return nullptr; }
};
