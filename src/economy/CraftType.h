#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/ResourceType.h"
#include "platform/core/Ref.h"

class BuildingBase;

/// The three kinds of craft. The member's name ends the saved key of the group's price discount
/// ("price_discount_Building", ...), and the group picks a site's sounds and models.
enum class CraftGroup : int { Building = 0, Tool = 1, Equipment = 2 };

/// The member's name, as the discount keys spell it.
constexpr std::string_view CraftGroupName(CraftGroup group) {
    switch (group) {
        case CraftGroup::Building: return "Building";
        case CraftGroup::Tool: return "Tool";
        case CraftGroup::Equipment: return "Equipment";
    }
    return "Building";
}

/// One price slot: a resource and its base amount, in units.
struct PriceBlockType {
    ResourceType resourceType = ResourceType::Tree;
    int price = 0;
};

/// The price of one level: at most three slots, of distinct resources.
struct PriceMulti {
    std::vector<PriceBlockType> Price;
};

/// What must be built before a level can be: craft `DependensyFromCraftID` at level `LvlNeeded` or more.
struct CraftDependencies {
    int DependensyFromCraftID = 0;
    int LvlNeeded = 0;
};

/// One row of the craft table. Its index in the table is the craft's id; `Name` keys its effect, texts and saved level.
struct CraftType {
    std::string Title;
    std::string Name;
    ::CraftGroup CraftGroup = ::CraftGroup::Building;
    /// Entry L is the price of building level L + 1; the length is the craft's maximum level.
    std::vector<::PriceMulti> PriceMulti;
    /// The craft's construction site in the scene.
    Ref<BuildingBase> Building;
    /// Base build time, in units of build progress (one hammer hit at speed 1 adds one).
    int BuildingTime = 0;
    /// Growth of the build time per level already built.
    float BuildingTimeMulti = 3;
    /// The icon's name.
    std::string Icon;
    std::string Description;
    /// The block switches its description by level.
    bool I_need_more_descriptions = false;
    std::string AdditionalDescriptionOne;
    std::string AdditionalDescriptionTwo;
    /// Hours shown as the cooldown of a unique station's effect.
    std::string UniqueRepeatEffectTime;
    /// Entry L must be met before level L + 1 can be built.
    std::vector<CraftDependencies> craftDependencies;
};
