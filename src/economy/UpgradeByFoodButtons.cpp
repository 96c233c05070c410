/*
 * Drives the food upgrades from one table, in which a row ties a view to the stat's price getter,
 * its level getter and its purchase method. At start each button is bound to a handler that reads
 * the two getters and calls the row's purchase method. The purchase methods differ only in the
 * stat they raise, and all go through Buy, which takes the food, raises the stat, redraws the
 * views and tells the bus. The move speed purchase also moves the tutorial on.
 */
#include "economy/UpgradeByFoodButtons.h"

#include "characters/CharacterStats.h"
#include "economy/UpgradeFoodStatsView.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "services/TutorList.h"

namespace {

using Purchase = void (UpgradeByFoodButtons::*)(UpgradeFoodStatsView&, int, int);
using PriceOf = int (CharacterStats::*)() const;

// The fields are member pointers, so the table holds no objects and can be constexpr; they are
// applied to this component and to the shared stats at the time of use.
struct Row {
    Ref<UpgradeFoodStatsView> UpgradeByFoodButtons::*view;
    PriceOf price;
    PriceOf level;
    Purchase buy;
};

// Each view with the stat's price and level that it shows and the purchase that its button makes.
constexpr Row kRows[] = {
    {&UpgradeByFoodButtons::MoveSpeed, &CharacterStats::CurrentMoveSpeedPrice, &CharacterStats::MoveSpeedLvl,
     &UpgradeByFoodButtons::BuyUpgradeBuildingMoveSpeed},
    {&UpgradeByFoodButtons::BuildingSpeed, &CharacterStats::CurrentBuildingSpeedPrice,
     &CharacterStats::BuildingSpeedLvl, &UpgradeByFoodButtons::BuyUpgradeBuildingSpeed},
    {&UpgradeByFoodButtons::WoodGatheringSpeed, &CharacterStats::CurrentWoodGatheringDurationPrice,
     &CharacterStats::WoodGatheringSpeedlvl, &UpgradeByFoodButtons::BuyUpgradeGatheringWood},
    {&UpgradeByFoodButtons::StoneGatherinSpeed, &CharacterStats::CurrentStoneGatheringDurationPrice,
     &CharacterStats::StoneGatheringSpeedlvl, &UpgradeByFoodButtons::BuyUpgradeGatheringStone},
    {&UpgradeByFoodButtons::FoodGatherinSpeed, &CharacterStats::CurrentFoodGatheringDurationPrice,
     &CharacterStats::FoodGatheringSpeedlvl, &UpgradeByFoodButtons::BuyUpgradeGatgeringFood},
    {&UpgradeByFoodButtons::IronGatherinSpeed, &CharacterStats::CurrentIronGatheringDurationPrice,
     &CharacterStats::IronGatheringSpeedlvl, &UpgradeByFoodButtons::BuyUpgradeGatheringIron},
};

}  // namespace

void UpgradeByFoodButtons::OnStart() {
    if (const InstanceCollection* registry = InstanceCollection::Instance) _stats = registry->CharacterStats();
    for (const Row& row : kRows) {
        UpgradeFoodStatsView* view = this->*row.view;
        Button* button = view ? view->GetButton() : nullptr;
        if (!button) continue;
        // The row is copied and the view held as a Ref, since both loop variables are gone when
        // the press comes. Price and level are read at the press, not at binding, so a second
        // press pays the price that the first upgrade left behind.
        button->_onClick.Bind(*this, [this, row, view = Ref<UpgradeFoodStatsView>(*view)] {
            const CharacterStats* stats = _stats;
            // Either one may be missing by the time of the press, and then the press does nothing.
            if (!stats || !view) return;
            (this->*row.buy)(*view, (stats->*row.price)(), (stats->*row.level)());
        });
    }
    UpgradeView();
}

void UpgradeByFoodButtons::UpgradeView() {
    const CharacterStats* stats = _stats;
    if (!stats) return;
    for (const Row& row : kRows) {
        if (UpgradeFoodStatsView* view = this->*row.view)
            view->UpdateView((stats->*row.price)(), (stats->*row.level)());
    }
}

// Returns true only when the food was taken and the stat raised; the order matters, since `price`
// and `level` describe the stat before the upgrade.
bool UpgradeByFoodButtons::Buy(UpgradeFoodStatsView& view, int price, int level, void (CharacterStats::*upgrade)()) {
    CharacterStats* stats = _stats;
    // BuyUpdate has already taken the food when it returns true, so the stats are checked before
    // it; otherwise food could be spent with no stat to raise.
    if (!stats || !view.BuyUpdate(price, level)) return false;
    (stats->*upgrade)();
    // BuyUpdate drew the bought view with the old price and level, so a redraw from the raised
    // stats has to follow.
    UpgradeView();
    if (EventManager* bus = EventManager::Instance) bus->StatsUpdraded();
    return true;
}

void UpgradeByFoodButtons::BuyUpgradeBuildingMoveSpeed(UpgradeFoodStatsView& view, int price, int level) {
    // A refused purchase must not advance the tutorial, hence the test of the result.
    if (Buy(view, price, level, &CharacterStats::ChangeMoveSpeed)) TrySCloseHint();
}

void UpgradeByFoodButtons::BuyUpgradeBuildingSpeed(UpgradeFoodStatsView& view, int price, int level) {
    Buy(view, price, level, &CharacterStats::ChangeBuildingSpeed);
}

void UpgradeByFoodButtons::BuyUpgradeGatheringWood(UpgradeFoodStatsView& view, int price, int level) {
    Buy(view, price, level, &CharacterStats::ChangeGatheringWood);
}

void UpgradeByFoodButtons::BuyUpgradeGatheringStone(UpgradeFoodStatsView& view, int price, int level) {
    Buy(view, price, level, &CharacterStats::ChangeGatheringStone);
}

void UpgradeByFoodButtons::BuyUpgradeGatgeringFood(UpgradeFoodStatsView& view, int price, int level) {
    Buy(view, price, level, &CharacterStats::ChangeGatheringFood);
}

void UpgradeByFoodButtons::BuyUpgradeGatheringIron(UpgradeFoodStatsView& view, int price, int level) {
    Buy(view, price, level, &CharacterStats::ChangeGatheringIron);
}

void UpgradeByFoodButtons::TrySCloseHint() {
    // An unsaved step reads 0 and so does not match; a move speed purchase at another step leaves
    // the tutorial alone.
    if (Prefs::GetInt(TutorList::kCurrentStepKey, 0) != UpgradeFoodStatsView::kTutorialStep) return;
    // The step in memory is one ahead of the saved one once the food button's hint has closed; saving moves on from
    // the step in memory. The tutorial shows nothing once it is over.
    const InstanceCollection* registry = InstanceCollection::Instance;
    if (TutorList* tutorial = registry ? registry->TutorManager().Get() : nullptr) {
        tutorial->SaveCurrentProgress();
        tutorial->ShowNextHint();
    }
}
