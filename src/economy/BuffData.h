#pragma once

#include <string>
#include <vector>

#include "economy/BuffsForGems.h"
#include "economy/TypeCurrency.h"
#include "platform/scene/Component.h"

/// How one buff is priced and how much each level adds.
struct BuffLevelProperty {
    TypeCurrency Currency = TypeCurrency::Gems;
    int maxLevel = 1;
    int BasePrice = 1;            // the price of level 1
    float PriceMultiplier = 1;    // the price grows by this factor a level
    float EffectAddition = 0.1f;  // added to the multiplier by each level
};

/// One row of the buff window.
struct BuffProperty {
    std::string LocalizationKey;  // the name is the text "Upgrades/" followed by it
    std::string AnalyticsKey;
    ::BuffType BuffType = ::BuffType::HealingOnSafeZone;
    std::string Icon;  // an emoji
    BuffLevelProperty LevelSetting;
};

/// The table of the buff window, in the order of its rows: the buff-price row last, the storage-size row fourth (the
/// offline earnings read its level by that id).
class BuffData : public Component {
public:
    std::vector<BuffProperty> _properties;

    const std::vector<BuffProperty>& Properties() const { return _properties; }
};
