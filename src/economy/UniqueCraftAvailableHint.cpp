/*
 * Compares the saved day counter with the opening day of each unique craft and announces at most
 * one craft per call. The check runs once at start and again each time a day finishes. A saved
 * flag per craft keeps an announcement from being repeated in a later session.
 */
#include "economy/UniqueCraftAvailableHint.h"

#include <string>

#include "economy/CraftBlock.h"
#include "economy/CraftManager.h"
#include "frame/ActionMessage.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"

namespace {

/// The banner messages of the first four unique crafts, from this one on: forester, copter, lighthouse, pyramid.
constexpr int kFirstMessage = static_cast<int>(ActionType::LumberEnableToCraft);
constexpr int kMessages = 4;

std::string LabelKey(std::size_t index) { return CraftBlock::kUniqueLabelShowedKeyPrefix + std::to_string(index); }

const std::vector<int>* OpeningDays() {
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    if (!registry || !registry->CraftManager()) return nullptr;
    return &registry->CraftManager()->UniqueCraftDayBlock();
}

}  // namespace

void UniqueCraftAvailableHint::OnStart() {
    const std::vector<int>* days = OpeningDays();
    // The empty list has to be ruled out first, because size() - 1 is unsigned and would wrap to a
    // huge index in the next line.
    if (!days || days->empty()) return;
    if (Prefs::GetInt(LabelKey(days->size() - 1)) == 1) return;
    ShowLabel();
    if (EventManager::Instance) EventManager::Instance->OnDayFinished.Add(this, &UniqueCraftAvailableHint::ShowLabel);
}

void UniqueCraftAvailableHint::ShowLabel() {
    const std::vector<int>* days = OpeningDays();
    if (!days) return;
    const int today = Prefs::GetInt(DayNightModel::kDaysCounterKey, 1);
    for (std::size_t index = 0; index < days->size(); ++index) {
        // With opening days 3 and 5, day 6 and no flags set, this call takes index 0 and the next
        // call takes index 1.
        if (today < (*days)[index] || Prefs::GetInt(LabelKey(index)) == 1) continue;
        Prefs::SetInt(LabelKey(index), 1);
        if (_lable) _lable->SetActive(true);
        InstanceCollection* registry = InstanceCollection::Instance.Get();
        // Crafts from index 4 on have no banner and get the label only.
        if (static_cast<int>(index) < kMessages && registry && registry->ActionMessage())
            registry->ActionMessage()->ShowMessage(static_cast<ActionType>(kFirstMessage + static_cast<int>(index)));
        return;
    }
}

void UniqueCraftAvailableHint::HideHint() {
    if (_lable) _lable->SetActive(false);
}
