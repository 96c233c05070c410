#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Image;
class Slider;
class Text;
enum class ResourceType : int;

/// A site's world canvas: one row per price slot (icon, bar, "{0}/{1}" counter) while it collects, a build bar while it
/// is built.
class BuildingView : public Component {
public:
    /// The time a bar takes to move to its new value, in seconds.
    static constexpr float kBarTime = 0.2f;

    // Set in the scene; one entry per price slot.
    std::vector<Ref<Image>> _resIcon;
    std::vector<Ref<Slider>> _progressBar;
    std::vector<Ref<Text>> _resText;
    Ref<Slider> _buildingBar;
    Ref<Text> _barText;

    void UpdatePriceIcon(int slot, ResourceType type);
    /// Moves the slot's bar to current / max; a current of 0 leaves it as it is.
    void UpdatePriceBar(int slot, int current, int max);
    void UpdatePriceText(int slot, int current, int max);
    void UpdatePriceUI(int slot, ResourceType type, int current, int max, bool changeIcon);
    void ResetAllPriceBars();
    /// Moves the build bar to current / buildingTime; a current of 0 leaves it as it is.
    void UpdateBuildingBar(float current, float buildingTime);
    void ResetBuildingBar();
    /// "Main/tooltip_building" for a building, "Main/tooltip_crafting" otherwise.
    void ChangeBuildingBarText(bool isBuilding);

protected:
    void OnCreate() override;
};
