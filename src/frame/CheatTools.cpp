/*
 * Changes the running game directly from cheat buttons and keys: raids, bosses, day time,
 * currencies, prices, speed and building models. The handlers reach the game's systems through
 * Registry(), and raid and boss are shared functions, so a button and its key have the same
 * effect. Some switches are written to the preferences, others flip flags on live objects.
 * BuildingEnable keeps separate counters for its three ways of revealing models, and HideAll
 * resets them together.
 */
#include "frame/CheatTools.h"

#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "combat/BossesContainer.h"
#include "combat/EnemyContainer.h"
#include "combat/SpawnGroup.h"
#include "combat/SpellAction.h"
#include "combat/TowerAttackable.h"
#include "economy/CraftManager.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "events/SavingCharacterHandler.h"
#include "events/SavingCharactersContainer.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"

namespace {

// The move speed the speed button switches to, and the value below which it does.
constexpr int kCheatSpeed = 5;
constexpr int kCheatSpeedFrom = 4;

struct CurrencyKey {
    const char* key;
    TypeCurrency currency;
};
// OnUpdate loops over this table, so a new row is enough to bind another key. A currency whose
// change must be announced also needs a line in AddCurrency.
constexpr CurrencyKey kCurrencyKeys[] = {{"F1", TypeCurrency::Gems},      {"F2", TypeCurrency::Keys},
                                         {"F3", TypeCurrency::Res_Pills}, {"F4", TypeCurrency::Res_Potion},
                                         {"F5", TypeCurrency::Res_Rune},  {"F6", TypeCurrency::Res_Scroll}};

// Dereferences without a test, so the registry must exist; BuildingEnable::OnUpdate checks that
// before it looks at the keys.
InstanceCollection& Registry() { return *InstanceCollection::Instance; }

void PauseClock() {
    if (DayNightModel* clock = Registry().DayNightModel().Get()) clock->PauseTime();
}

/// The building's light: "BuildingLight" under "Misc" of the model's third ancestor, shown with its effect played.
void ShowLight(SceneObject& model) {
    SceneObject* ancestor = &model;
    // Three steps lead from the model to its parent, grandparent and great-grandparent. A shorter
    // chain ends in null, which passes through the next two lookups and makes the function return
    // without a light.
    for (int i = 0; i < 3 && ancestor; ++i) ancestor = ancestor->Parent();
    SceneObject* misc = ancestor ? ancestor->FindDescendant("Misc") : nullptr;
    SceneObject* light = misc ? misc->FindDescendant("BuildingLight") : nullptr;
    if (!light) return;
    light->SetActive(true);
    if (ParticleEffect* effect = light->Find<ParticleEffect>()) effect->Play();
}

void ShowModel(SceneObject* model) {
    // Level lists may hold empty links, so callers pass what they find and the test is made here.
    if (!model) return;
    model->SetActive(true);
    ShowLight(*model);
}

// The screen keeps the controls: the safe-zone object hidden and the hide mode.
void CheatRaid() {
    Registry().EnemyContainer()->StartRaid();
    if (TowerAttackable* crystal = Registry().TowerCrystal().Get()) crystal->EnableEventTower();
    PauseClock();
    Registry().CanvasUIScreens()->DisableUIKeepControl();
}

// The safe-zone object hidden, the hide mode and the control-blocked icon shown.
void CheatBoss() {
    // Passes false, so the followed group is not limited to regular characters.
    Registry().CameraController()->TurnOnFollowCamera(false);
    Registry().EnemyContainer()->ActivateBoss();
    Prefs::SetInt(BossesContainer::kBossAliveKey, 1);
    PauseClock();
    Registry().CanvasUIScreens()->DisableNormalUI();
}

}  // namespace

// The window.

void CheatWindow::BtnNoUI() {
    // Reads the state from the object rather than from a flag of its own, so a press still flips
    // it after other code has changed it.
    if (SceneObject* root = safeArea.Get()) root->SetActive(!root->IsActive());
}

void CheatWindow::BtnPlusChar() { Registry().CharactersContainer()->SpawnCharacter(1, false, false); }

void CheatWindow::BtnCraftNoUI() {
    CraftManager& crafts = *Registry().CraftManager();
    crafts.creativeBuildingUIOff = !crafts.creativeBuildingUIOff;
}

void CheatWindow::BtnAutoCraft() {
    CraftManager& crafts = *Registry().CraftManager();
    crafts.creativeModOn = !crafts.creativeModOn;
}

void CheatWindow::BtnSpeed() {
    const int speed = Prefs::GetInt(CharacterStats::kBoostSpeedKey, 1);
    // Saved values below 4 become 5, and 4 or more go back to 1. Starting from 1, repeated presses
    // give 5, 1, 5.
    Prefs::SetInt(CharacterStats::kBoostSpeedKey, speed < kCheatSpeedFrom ? kCheatSpeed : 1);
    Registry().CharacterStats()->X2BoostEnableDisable();
}

// The two price buttons write 1 and 0 under the same key, so pressing one twice changes nothing
// more.
void CheatWindow::BtnLowCraftPrices() { Prefs::SetInt(CraftManager::kCheatCraftPriceKey, 1); }

void CheatWindow::BtnOkCraftPrices() { Prefs::SetInt(CraftManager::kCheatCraftPriceKey, 0); }

// The buttons.

void CheatBtns::CallRaid() { CheatRaid(); }

void CheatBtns::CallBoss() { CheatBoss(); }

void CheatBtns::FinishCurrentDayTime() { Registry().DayNightModel()->FinishCurrentDayTime(); }

void CheatBtns::GoToNextDay() { Registry().DayNightModel()->GoToNextDay(); }

// The horde.

void EnemyControllerForCreo::OnStart() {
    InstanceCollection& registry = Registry();
    if (SavingCharactersContainer* rescues = registry.SavingCharactersContainer().Get()) {
        const auto& sites = rescues->SavingCharacterHandlers();
        // Only the first rescue site supplies the zone; the list must be tested for entries before
        // front() is called.
        if (!sites.empty() && sites.front()) notWalkableZone = sites.front()->NotWalkableZone();
    }
    regularSpawnGroups = registry.EnemyContainer()->SpawnGroups();
    creoSpawnGroup = Object().FindInChildren<SpawnGroup>(true);
}

// Prepares the field before the horde appears: zone damage is overridden, the blocked area and the
// regular groups are switched off, and the characters are set to fight or to stand by.
void EnemyControllerForCreo::ActivateCreoEnemyGroup() {
    if (FadingObject* zone = Registry().FadingManager()->fadingObject.Get()) {
        zone->damage = saveZoneDamage;
        zone->hitDelay = static_cast<float>(saveZoneAttackSpeed);
    }
    if (notWalkableZone) notWalkableZone->SetActive(false);
    for (const Ref<SceneObject>& group : regularSpawnGroups) {
        if (group) group->SetActive(false);
    }
    // The count and the fighting choice are handed over before the group is activated below, so it
    // starts with them in place.
    creoSpawnGroup->SetForCreo(disableFighting, enemiesCount);
    for (Character* character : Registry().CharactersContainer()->GetActiveCharacters(SpellAction::Null, false)) {
        // One setting drives both flags: with disableFighting on, the characters count as not
        // alive and do not search; with it off, both flags become true.
        character->IsAlive = !disableFighting;
        character->EnableToSearch = !disableFighting;
    }
    creoSpawnGroup->Object().SetActive(true);
}

// The keys.

void BuildingEnable::OptionOne() {
    // Each press shows one level and hides the one before it; a building's last level stays
    // visible. With buildings of 2 and 3 levels, five presses show levels 0 and 1 of the first,
    // then 0, 1 and 2 of the second, and the sixth does nothing.
    if (opt1k >= static_cast<int>(buildings.size())) return;
    const std::vector<Ref<SceneObject>>& levels = buildings[opt1k].LvlBuild;
    if (opt1i < static_cast<int>(levels.size())) ShowModel(levels[opt1i].Get());
    if (opt1i > 0 && opt1i <= static_cast<int>(levels.size())) {
        if (SceneObject* previous = levels[opt1i - 1].Get()) previous->SetActive(false);
    }
    ++opt1i;
    // Also true at once for a building with no levels, which uses up one press and shows nothing.
    if (opt1i >= static_cast<int>(levels.size())) {
        ++opt1k;
        opt1i = 0;
    }
}

void BuildingEnable::OptionTwo() {
    if (opt2k >= static_cast<int>(buildings.size())) return;
    const std::vector<Ref<SceneObject>>& levels = buildings[opt2k].LvlBuild;
    // back() needs an entry, so a building without levels is passed over, though it still uses up
    // the press.
    if (!levels.empty()) ShowModel(levels.back().Get());
    ++opt2k;
}

void BuildingEnable::OptionThree() {
    for (const BuildCreative& building : buildings) {
        // Shows the same level index on all buildings at once. At index 2, a building with two
        // levels is skipped while one with three shows its last.
        if (curLvlOpt3 < static_cast<int>(building.LvlBuild.size())) ShowModel(building.LvlBuild[curLvlOpt3].Get());
    }
    ++curLvlOpt3;
}

void BuildingEnable::HideAll() {
    for (const BuildCreative& building : buildings) {
        for (const Ref<SceneObject>& model : building.LvlBuild) {
            if (SceneObject* object = model.Get()) object->SetActive(false);
        }
    }
    // All counters restart with the models hidden, so each option begins again from the first
    // building or level.
    opt1k = opt1i = opt2k = curLvlOpt3 = 0;
}

void BuildingEnable::AddCurrency(TypeCurrency type) const {
    // The wallet changes before the events go out, so a listener that reads it finds the new
    // amount. The gem event carries the amount, the key event only tells of a change, and the
    // other currencies raise no event here.
    Registry().Wallet()->AddAmount(type, kCurrencyStep);
    if (type == TypeCurrency::Gems) EventManager::Instance->GemCollected(kCurrencyStep);
    if (type == TypeCurrency::Keys) EventManager::Instance->KeyAmountChanged();
}

void BuildingEnable::OnUpdate() {
    if (!InstanceCollection::Instance) return;
    if (Input::KeyDown("U")) OptionOne();
    if (Input::KeyDown("I")) OptionTwo();
    if (Input::KeyDown("O")) OptionThree();
    if (Input::KeyDown("P")) HideAll();
    // The zone link is optional, so without it the key does nothing.
    if (Input::KeyDown("Q") && saveZone) saveZone->SetActive(!saveZone->IsActive());
    if (Input::KeyDown("W")) Registry().CameraController()->TurnOnTestMode();
    if (Input::KeyDown("Y")) Registry().FadingManager()->AddProgress(1);
    // The keyboard's raid and boss change the screen just as the buttons do.
    if (Input::KeyDown("R")) CheatRaid();
    if (Input::KeyDown("B")) CheatBoss();
    if (Input::KeyDown("J")) Registry().DayNightModel()->FinishCurrentDayTime();
    if (Input::KeyDown("D")) Registry().DayNightModel()->GoToNextDay();
    // Every row is tested, so two of these keys pressed in the same frame both pay out.
    for (const auto& [key, currency] : kCurrencyKeys) {
        if (Input::KeyDown(key)) AddCurrency(currency);
    }
}
