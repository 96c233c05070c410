/*
 * Turns the amounts its caller passes in into bar positions and counter texts, and keeps no copy
 * of them. Updates move a bar by tween, while resets put it to zero at once. An update with 0 does
 * not empty a bar, so reusing a filled one takes a reset first. Widgets that are not set are
 * skipped.
 */
#include "economy/BuildingView.h"

#include <string>

#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "platform/text/Localization.h"
#include "platform/timing/Tween.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// Gives null for a slot outside the list as well as for an empty reference, so one test by the
// caller covers both.
template <class T>
T* At(const std::vector<Ref<T>>& list, int slot) {
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[slot].Get() : nullptr;
}

void MoveBar(Slider& bar, float to) {
    // Both lambdas hold the slider by reference and still run after this call has returned.
    Tweens::To(
        bar.Object(), [&bar] { return bar.Value(); }, to, BuildingView::kBarTime,
        [&bar](float value) { bar.SetValue(value); });
}

}  // namespace

void BuildingView::OnCreate() {
    ResetAllPriceBars();
    ResetBuildingBar();
}

void BuildingView::UpdatePriceIcon(int slot, ResourceType type) {
    Image* icon = At(_resIcon, slot);
    ResourcesInstance* resources = ResourcesInstance::Instance.Get();
    ResourceStorage* storage = resources ? resources->GetConcreteStorage(type) : nullptr;
    if (icon && storage) icon->_emoji = storage->Icon();
}

void BuildingView::UpdatePriceBar(int slot, int current, int max) {
    Slider* bar = At(_progressBar, slot);
    // Testing max here keeps the division below valid. The casts keep the fraction: 3 of 4 moves
    // the bar to 0.75, where integer division would give 0.
    if (!bar || current == 0 || max <= 0) return;
    MoveBar(*bar, static_cast<float>(current) / static_cast<float>(max));
}

void BuildingView::UpdatePriceText(int slot, int current, int max) {
    // Unlike the bar, the counter is also written for 0, so an untouched slot can read "0/5".
    if (::Text* text = At(_resText, slot)) text->SetText(std::to_string(current) + "/" + std::to_string(max));
}

void BuildingView::UpdatePriceUI(int slot, ResourceType type, int current, int max, bool changeIcon) {
    if (changeIcon) UpdatePriceIcon(slot, type);
    UpdatePriceBar(slot, current, max);
    UpdatePriceText(slot, current, max);
}

void BuildingView::ResetAllPriceBars() {
    for (const Ref<Slider>& bar : _progressBar) {
        if (Slider* slider = bar.Get()) slider->SetValue(0);
    }
}

void BuildingView::UpdateBuildingBar(float current, float buildingTime) {
    Slider* bar = _buildingBar.Get();
    if (!bar || current == 0 || buildingTime <= 0) return;
    MoveBar(*bar, current / buildingTime);
}

void BuildingView::ResetBuildingBar() {
    if (Slider* bar = _buildingBar.Get()) bar->SetValue(0);
}

void BuildingView::ChangeBuildingBarText(bool isBuilding) {
    if (::Text* text = _barText.Get()) {
        text->SetText(Localization::Get(isBuilding ? "Main/tooltip_building" : "Main/tooltip_crafting"));
    }
}
