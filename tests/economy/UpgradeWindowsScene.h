/*
 * Builds the upgrade windows on a 540 by 1080 screen and keeps pointers to the wallet, stats and
 * food storage behind them, so a test can change a balance and look at the rows. A test sets
 * moveSpeedPrice and any saves first, calls Build, and only then uses the accessors, since they
 * dereference the windows pointer that Build fills. The services, wallet, stats and storages are
 * added hidden, wired to each other through the registry, and switched on together once the
 * windows exist.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/CharacterStats.h"
#include "economy/BuffBlock.h"
#include "economy/BuffWindow.h"
#include "economy/BuffsForGems.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "economy/UpgradeByFoodButtons.h"
#include "economy/UpgradeFoodStatsView.h"
#include "economy/Wallet.h"
#include "frame/AllAnalytics.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/UpgradeWindows.h"
#include "services/DiscountByAds.h"
#include "support/EngineTest.h"

/// Both windows as the map puts them, over a registry, a bus, the wallet, the shared stats and a food storage whose
/// save holds `Food` of `FoodCapacity`. The test sets the save first, then calls `Build`.
class UpgradeWindowsScene : public EngineTest {
protected:
    static constexpr int kFoodCapacity = 100;

    void Build(int foodAmount = 0) {
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        Prefs::SetInt(std::string(ResourceStorage::kAmountKeyPrefix) + "Food", foodAmount);
        Prefs::SetInt(std::string(ResourceStorage::kMaxAmountKeyPrefix) + "Food", kFoodCapacity);
        SceneObject& services = Root().AddHiddenChild("services");
        services.Add<EventManager>();
        registry = &services.Add<InstanceCollection>();
        Root().AddChild("analytics").Add<AllAnalytics>();
        wallet = &Root().AddHiddenChild("wallet").Add<Wallet>();
        registry->_wallet = wallet;
        wallet->_gemIcon = "💎";
        wallet->_adsIcon = "🎬";

        SceneObject& statsObject = Root().AddHiddenChild("stats");
        stats = &statsObject.Add<CharacterStats>();
        // The price is copied before LoadData runs, so a test that changes moveSpeedPrice after
        // Build leaves the stats at the old price.
        stats->_baseMoveSpeedPrice = moveSpeedPrice;
        stats->LoadData();
        registry->_characterStats = stats;

        SceneObject& storages = Root().AddHiddenChild("storages");
        ResourcesInstance& instance = storages.Add<ResourcesInstance>();
        SceneObject& foodObject = storages.AddChild("food");
        food = &foodObject.Add<ResourceStorage>();
        food->_type = ResourceType::Food;
        food->_icon = "🍎";
        instance._food = food;

        SceneObject& canvas = Root().AddChild("canvas");
        canvas.Add<UiRect>().Stretch();
        canvas.Add<Canvas>();
        hud.canvas = &canvas;
        hud.root = &Filled(canvas, "hud");
        SceneAssembly assembly{Root()};
        UpgradeWindows built = PutUpgradeWindows(assembly, hud, *registry);
        windows = std::make_unique<UpgradeWindows>(built);
        // Services come first in the list, so the bus and the registry are active before the
        // wallet, stats and storages. The Step that follows gives them all one frame before the
        // test looks.
        for (SceneObject* hidden : {&services, &wallet->Object(), &statsObject, &storages}) hidden->SetActive(true);
        Step();
    }

    BuffsForGems& Buffs() const { return windows->buffs; }
    /// The rows in the order of the list, the buff-price row last.
    std::vector<BuffBlock*> Rows() const {
        return windows->buffRows._blocksContainer->FindAllInChildren<BuffBlock>(true);
    }
    // Rows are found by id and not by their place in the list. An unknown id throws with its
    // number, so the test fails there instead of going on with a wrong row.
    BuffBlock& Row(int id) const {
        for (BuffBlock* row : Rows()) {
            if (row->Id() == id) return *row;
        }
        throw std::runtime_error("no buff row " + std::to_string(id));
    }
    BuffBlock& PriceRow() const { return Row(7); }
    static const std::string& TextOf(const Ref<Text>& text) { return text->Value(); }
    // The argument is a pointer to member that picks one view out of the upgrades, so one helper
    // serves each of them.
    UpgradeFoodStatsView& View(Ref<UpgradeFoodStatsView> UpgradeByFoodButtons::*view) const {
        return *(windows->upgrades.*view);
    }
    // The wallet is given the difference, not the target: with 30 gems held, SetGems(10) passes
    // -20 to AddAmount.
    void SetGems(int gems) { wallet->AddAmount(TypeCurrency::Gems, gems - wallet->GetAmount(TypeCurrency::Gems)); }

    /// The price of the first move-speed upgrade; the other stats cost 1.
    int moveSpeedPrice = 1;
    InstanceCollection* registry = nullptr;
    Wallet* wallet = nullptr;
    CharacterStats* stats = nullptr;
    ResourceStorage* food = nullptr;
    Hud hud;
    std::unique_ptr<UpgradeWindows> windows;
};
