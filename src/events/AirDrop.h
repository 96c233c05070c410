#pragma once

#include "platform/scene/Component.h"

class CollectableResource;
enum class ResourceType : int;

/// A landed supply crate with its four resource piles. Only what the task dispatcher reads is here yet.
class AirDrop : public Component {
public:
    /// True when every pile's future amount is 0. Filled in with the crates.
    virtual bool EmptyFuture() const { return true; }
    /// True when exactly one pile has `type` and a future amount above 0. Filled in with the crates.
    virtual bool ExistRes(ResourceType /*type*/) const { return false; }
    /// The first pile of `type` with a future amount above 0, or null. Filled in with the crates.
    virtual CollectableResource* TryGetNewResource(ResourceType /*type*/) { return nullptr; }
};
