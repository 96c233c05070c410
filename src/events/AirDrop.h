#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class CollectableResource;
enum class ResourceType : int;

/// The kinds of crate; each has its own slot in the task dispatcher.
enum class AirDropType : int { Common = 0, Food = 1, CopterStation = 2, Lighthouse = 3, ForesterPack = 4 };

/// One resource of a crate: its icon, amount and type. The maximum is the amount it was made with.
struct AirDropReward {
    AirDropReward(std::string icon, int amount, ResourceType type)
        : Icon(std::move(icon)), Amount(amount), MaxAmount(amount), Type(type) {}

    std::string Icon;
    int Amount = 0;
    int MaxAmount = 0;
    ResourceType Type;
};

/// A landed supply crate with its four resource piles. Only what the task dispatcher reads and what a maker of a
/// crate sets is here yet.
class AirDrop : public Component {
public:
    /// True when every pile's future amount is 0. Filled in with the crates.
    virtual bool EmptyFuture() const { return true; }
    /// True when exactly one pile has `type` and a future amount above 0. Filled in with the crates.
    virtual bool ExistRes(ResourceType /*type*/) const { return false; }
    /// The first pile of `type` with a future amount above 0, or null. Filled in with the crates.
    virtual CollectableResource* TryGetNewResource(ResourceType /*type*/) { return nullptr; }

    // Set by the maker before it shows the crate; the crate's fall, piles and save come with the crates.
    ::AirDropType AirDropType = ::AirDropType::Common;
    Vec3 startPos{};
    Vec3 endPos{};
    std::vector<AirDropReward> AirdropRewards;
    float TimeForGround = 2;  // seconds of the fall
};
