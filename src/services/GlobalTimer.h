#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

class TimerShopItem;

/// Resumes every saved cool-down when the scene starts, and every few seconds shows the shop button's new-items
/// label while a free card is available. It sits outside the interface that events hide, so the countdowns go on.
class GlobalTimer : public Component {
public:
    /// The ids of every cool-down of the scene, each used once.
    static constexpr std::string_view kFreeGems = "shop_free_gems";
    static constexpr std::string_view kFreeFood = "shop_free_food";
    static constexpr std::string_view kPier = "station_pier";
    static constexpr std::string_view kCopter = "station_copter";
    static constexpr std::string_view kPyramid = "station_pyramid";
    static constexpr std::string_view kTimerIds[] = {kFreeGems, kFreeFood, kPier, kCopter, kPyramid};

    // Set by the scene.
    int _secondsForUpdateTimers = 10;
    std::vector<Ref<TimerShopItem>> _timers;
    Ref<SceneObject> _shopLabelNew;

    void InitShopTimers();
    /// Shows the label when a free card is available; it is hidden by the card that is used.
    void CheckTimers();

protected:
    void OnStart() override;

private:
    Routine CheckAgainLater();
};
