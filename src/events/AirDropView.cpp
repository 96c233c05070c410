/*
 * Shows a crate's amounts and keeps them up to date. SetVisualRes writes the lines from the
 * rewards, then moves its subscription to the given piles; from there each pile's change reaches
 * UpdateAmountRes, which rewrites or hides that line. It may be called again with the same piles,
 * as happens after a merge.
 */
#include "events/AirDropView.h"

#include <algorithm>
#include <array>
#include <string>

#include "economy/CollectableResource.h"
#include "economy/ResourceType.h"
#include "events/AirDrop.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace {

constexpr std::array kShownTypes{ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron};

void ShowLine(const AirDropViewUI& line, bool shown) {
    if (line.Image) line.Image->Object().SetActive(shown);
    if (line.TxtAmount) line.TxtAmount->Object().SetActive(shown);
}

}  // namespace

void AirDropView::SetVisualRes(const std::vector<AirDropReward>& rewards,
                               const std::vector<Ref<CollectableResource>>& piles) {
    for (ResourceType type : kShownTypes) {
        const auto ofType = [type](const AirDropReward& reward) { return reward.Type == type; };
        // A type with no reward, or with several, leaves its line as it was.
        if (std::count_if(rewards.begin(), rewards.end(), ofType) != 1) continue;
        TurnOn(static_cast<int>(type), *std::find_if(rewards.begin(), rewards.end(), ofType));
    }
    // The old piles must be released before the list is replaced, since the list is the only
    // record of them. It also keeps a repeated call from subscribing twice to one pile.
    Unsubscribe();
    _resList = piles;
    SubForChanges();
}

void AirDropView::TurnOn(int index, const AirDropReward& reward) {
    if (index < 0 || index >= static_cast<int>(_airDropUI.size())) return;
    // Lines are found by index here but by their `Type` in UpdateAmountRes, so both must agree for
    // each entry.
    const AirDropViewUI& line = _airDropUI[static_cast<std::size_t>(index)];
    if (line.Image) line.Image->_emoji = reward.Icon;
    if (line.TxtAmount) line.TxtAmount->SetText(std::to_string(reward.Amount));
    ShowLine(line, true);
}

void AirDropView::UpdateAmountRes(int amount, ResourceType type) {
    const auto line = std::find_if(_airDropUI.begin(), _airDropUI.end(),
                                   [type](const AirDropViewUI& entry) { return entry.Type == type; });
    if (line == _airDropUI.end()) return;
    // At 0 the line disappears with its last number still in it; a later positive amount brings it
    // back with the new number.
    ShowLine(*line, amount > 0);
    if (amount > 0 && line->TxtAmount) line->TxtAmount->SetText(std::to_string(amount));
}

void AirDropView::SubForChanges() {
    for (const Ref<CollectableResource>& pile : _resList) {
        if (pile) pile->AmountChanged.Add(this, &AirDropView::UpdateAmountRes);
    }
}

void AirDropView::Unsubscribe() {
    for (const Ref<CollectableResource>& pile : _resList) {
        if (pile) pile->AmountChanged.Remove(this, &AirDropView::UpdateAmountRes);
    }
}

void AirDropView::OnDisable() { Unsubscribe(); }
