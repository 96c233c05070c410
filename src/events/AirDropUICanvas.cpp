/*
 * Fills and switches the offer panel. SetVisualRes writes icons and amounts into the rows, TurnOn
 * shows the buttons for whoever opened the panel and opens the window, and TurnOff hides all the
 * buttons and closes it. Scene references that are not set are skipped.
 */
#include "events/AirDropUICanvas.h"

#include <algorithm>
#include <string>

#include "economy/ResourceType.h"
#include "events/AirDrop.h"
#include "frame/OpenCloseSelf.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.Get()) target->SetActive(shown);
}

void Fill(const AirDropUICanvasArray& row, const AirDropReward& reward) {
    if (Image* icon = row._iconRes) {
        // The row is made visible only through its icon; a row without one still gets its amount
        // text.
        icon->_emoji = reward.Icon;
        SceneObject* parent = icon->Object().Parent();
        if (SceneObject* shown = parent ? parent->Parent() : nullptr) shown->SetActive(true);
    }
    if (Text* amount = row._txtAmount) amount->SetText(std::to_string(reward.Amount));
}

}  // namespace

void AirDropUICanvas::SetVisualRes(const std::vector<AirDropReward>& rewards) {
    const auto food = std::find_if(rewards.begin(), rewards.end(),
                                   [](const AirDropReward& reward) { return reward.Type == ResourceType::Food; });
    if (food != rewards.end()) Fill(_foodAirCanvas, *food);
    // Rows go by list position, so food leaves a gap: Tree, Food, Iron fill rows 0 and 2. Rewards
    // beyond the last row are not shown.
    for (std::size_t i = 0; i < rewards.size() && i < airDropUICanvasarrays.size(); ++i) {
        if (rewards[i].Type != ResourceType::Food) Fill(airDropUICanvasarrays[i], rewards[i]);
    }
}

void AirDropUICanvas::TurnOn(AirDropUiType mode) {
    Show(_foodPanel, Prefs::GetInt(kFoodStorageLevelKey, 0) != 0);
    // Shows one pair and leaves the other alone, so a switch of mode relies on TurnOff having
    // hidden the previous pair.
    if (mode == AirDropUiType::Plane) {
        Show(_btnPlane, true);
        Show(_btnPlaneFood, true);
    } else {
        Show(_btnAdButton, true);
        Show(_btnAdButtonFood, true);
    }
    // Comes after the storage check so that it overrides it.
    if (_DONTSHOWFOOD) Show(_foodPanel, false);
    if (OpenCloseSelf* window = _openClose) window->Open();
    TryTicketUi();
}

void AirDropUICanvas::TryTicketUi() {
    for (const Ref<SceneObject>& mark : _ticketUi) Show(mark, false);
    for (const Ref<SceneObject>& mark : _youTube) Show(mark, false);
}

void AirDropUICanvas::TurnOff() {
    for (const Ref<SceneObject>* button : {&_btnPlane, &_btnPlaneFood, &_btnAdButton, &_btnAdButtonFood}) {
        Show(*button, false);
    }
    if (OpenCloseSelf* window = _openClose) window->Close();
}
