/*
 * Carries out what a craft brings, choosing the branch by the craft's name. A finished craft
 * enters through ApplyCraftEffect, which takes id, level and name from the dispatcher's active
 * site, runs the matching steps and then starts the tutorial hint. A craft re-applied at start-up
 * enters with _load set and its site already taken. Several steps add to or multiply saved values,
 * so running them again at start-up would count them twice; the checks of _load prevent that.
 * Levels are read from two kinds of key with one prefix: by id for the current craft, by name for
 * the rules about buttons and upgrades.
 */
#include "economy/CraftEffect.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "combat/TowerAttackable.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableResource.h"
#include "economy/CraftManager.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "economy/TaskSystemBase.h"
#include "frame/AllAnalytics.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "services/DialogCraft.h"
#include "services/RateUs.h"
#include "services/TutorList.h"

namespace {

/// The first far tower's craft: it opens the shop and the supply plane.
std::string FirstTower() { return TowerAttackable::CraftName(0); }

// The tutorial steps whose hint a finished craft brings up; every other step waits for its own feature.
constexpr std::array kHintStepsAfterCraft{0, 2, 4, 7, 9, 10, 12, 17, 19, 21, 24};

// The rescues unlocked by the weapons and the jacket, the free characters of the pickaxe and the pier, and the
// bridge's advice.
constexpr int kClubRescue = 0;
// These ids become part of saved keys, so renumbering them would detach existing saves: the
// jacket's 1 gives "unlock_save_character_1".
constexpr int kJacketRescue = 1;
constexpr int kSwordRescue = 2;
constexpr int kPickaxeFreeCharacter = 1;
constexpr int kPierFreeCharacter = 2;
constexpr int kBridgeAdvice = 7;

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

// The registry's entries that the effects use; each may be absent from a small scene.
CharacterStats* Stats() { return Registry() ? Registry()->CharacterStats().Get() : nullptr; }
CharactersContainer* Roster() { return Registry() ? Registry()->CharactersContainer().Get() : nullptr; }
DialogCraft* Advice() { return Registry() ? Registry()->DialogCraft().Get() : nullptr; }
TutorList* Tutorial() { return Registry() ? Registry()->TutorManager().Get() : nullptr; }
// Null both without a dispatcher and when the dispatcher has no site; ApplyCraftEffect then keeps
// the craft it took last.
BuildingBase* ActiveSite() {
    TaskSystemBase* dispatcher = Registry() ? Registry()->TaskSystem().Get() : nullptr;
    return dispatcher ? dispatcher->building.Get() : nullptr;
}

std::string TypedKey(const char* pattern, ResourceType type) { return Format(pattern, ResourceTypeName(type)); }

// Switches visibility only; a Button goes to the overload below, which also switches whether it
// can be pressed. Null is ignored in both, so a scene may leave these references unset.
void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(Button* btn, bool shown) {
    if (!btn) return;
    btn->SetInteractable(shown);
    btn->Object().SetActive(shown);
}

// A saved map of 1 gives false, 2 or more gives true.
bool OnSecondMap() { return Prefs::GetInt(LoadNextLocation::kCurrentMapKey) > 1; }

}  // namespace

// Works from saved counts and levels alone, so the result does not depend on whether CraftManager
// has already re-applied the crafts.
void CraftEffect::OnStart() {
    ActivateBtnsAfterTutor();
    ShowBtnAfterCraftNmb(_boostBtn, _showBoostBtnAfterCraftNmb);
    ShowAirdropBtn();
}

// The level is looked up by id, so the site's BuildingID must be set first; at start-up
// CraftManager::SetBuildingParameters does so before any effect is applied. The three fields are a
// snapshot, and a level saved later is not seen until the next call.
void CraftEffect::TakeCurrentBuildingParameters(BuildingBase& buildingBase) {
    _buildingID = buildingBase.BuildingID;
    _buildingLvl = Prefs::GetInt(CraftManager::kCraftLevelKeyPrefix + std::to_string(_buildingID));
    _buildingName = buildingBase.BuildingName;
}

// The flag goes up before the apply, which lowers it again at its end, so each craft restored
// needs a call of its own.
void CraftEffect::LoadCraftEffects(BuildingBase& building) {
    _load = true;
    TakeCurrentBuildingParameters(building);
    ApplyCraftEffect();
}

void CraftEffect::ApplyCraftEffect() {
    if (!_load) {
        // The site has just turned Built, so its level key already holds the new level.
        if (BuildingBase* site = ActiveSite()) TakeCurrentBuildingParameters(*site);
        if (_fadingManager) _fadingManager->AddProgress(_multiTerritoryBuilding);
        // The finished count already includes this craft.
        ShowBtnAfterCraftNmb(_boostBtn, _showBoostBtnAfterCraftNmb);
    }
    ApplyByName();
    if (!_load) StartRoutine(ShowTutorialHint());
    // Cleared last because the steps called from ApplyByName test the flag themselves. Left set,
    // it would make the next finished craft skip its lasting effects.
    _load = false;
}

// Steps under `finished` change saved values or announce the craft. Whatever stands outside it
// runs in both modes and must bear repetition. For example, "tree_storage" at level 2 in load mode
// skips the capacity step and the events, but still unlocks the resource and sets its button.
void CraftEffect::ApplyByName() {
    const std::string& name = _buildingName;
    const bool finished = !_load;
    const int level = _buildingLvl;

    if (name == "tree_storage") {
        if (finished) {
            // The upgrade and the unlock are requested before the events go out, so listeners run
            // after both.
            StorageStep(ResourceType::Tree);
            BuildComplete();
            if (EventManager* bus = EventManager::Instance) bus->TreeStoragedBuilt();
        }
        // Load mode depends on this call, since StorageStep is skipped there. After a finished
        // craft it is a second request for the same type, so UnlockNewRes has to accept repeats.
        if (level > 0) UnlockStorage(ResourceType::Tree);
        ButtonRule(_bntSummonCharacter, name);
    } else if (name == "stone_storage") {
        if (finished) {
            StorageStep(ResourceType::Stone);
            BuildComplete();
        }
        if (level > 0) UnlockStorage(ResourceType::Stone);
    } else if (name == "food_storage") {
        if (finished) {
            StorageStep(ResourceType::Food);
            BuildComplete();
        }
        FoodUpgradesButton();
        if (level > 0) UnlockStorage(ResourceType::Food);
    } else if (name == "iron_storage") {
        if (finished) {
            StorageStep(ResourceType::Iron);
            BuildComplete();
        }
        if (level > 0) UnlockStorage(ResourceType::Iron);
    } else if (name == "workbench") {
        // Load mode has nothing to restore here: the discounts are read back from their keys
        // whenever a price is computed.
        if (finished) DiscountStep();
    } else if (name == "tool_axe") {
        if (finished) {
            GatherStep(ResourceType::Tree);
            ToolComplete();
        }
        ButtonRule(_bntX2Speed, name);
    } else if (name == "tool_pickaxe") {
        if (finished) {
            GatherStep(ResourceType::Stone);
            ToolComplete();
            GiveFreeCharacter(kPickaxeFreeCharacter);
        }
    } else if (name == "tool_strong_axe") {
        if (finished) {
            AmountStep(ResourceType::Tree);
            ToolComplete();
        }
    } else if (name == "tool_strong_pickaxe") {
        if (finished) {
            AmountStep(ResourceType::Stone);
            ToolComplete();
        }
    } else if (name == "tool_ore_pickaxe") {
        if (finished) {
            // Iron has one tool for both gains, while wood and stone split them between a plain
            // and a strong tool. From level 2 on, each level raises the units per stroke and the
            // amount multiplier together.
            GatherStep(ResourceType::Iron);
            ToolComplete();
            AmountStep(ResourceType::Iron);
            ToolComplete();
        }
    } else if (name == "weapon_club") {
        if (finished) {
            if (CharacterStats* stats = Stats()) stats->ChangeCharacterDamage();
            ToolComplete();
            UnlockRescue(kClubRescue);
        }
    } else if (name == "weapon_sword") {
        if (finished) {
            UnlockRescue(kSwordRescue);
            if (CharacterStats* stats = Stats()) stats->ChangeCharacterDamage();
            ToolComplete();
            ShowRateUs(1);
        }
    } else if (name == "jacket") {
        if (finished) {
            UnlockRescue(kJacketRescue);
            if (CharacterStats* stats = Stats()) stats->ChangeHealth();
            ToolComplete();
            ShowRateUs(1);
        }
    } else if (name == "equipment_backpack") {
        if (finished) {
            if (CharacterStats* stats = Stats()) stats->ChangeBackpackCapacity();
            ToolComplete();
        }
    } else if (name == "pier") {
        if (finished) {
            GiveFreeCharacter(kPierFreeCharacter);
            ShowRateUs(1);
        }
    } else if (name == "bridge") {
        if (finished) ShowAdvise(kBridgeAdvice);
    } else if (name == FirstTower()) {
        if (finished) CanUpgradeCrafts();
        // The buttons belong to the running scene and are set in both modes; the permission to
        // upgrade is saved, so it is granted only when the tower is finished.
        SetShown(_shopBtn.Get(), true);
        ShowAirdropBtn();
    } else if (name == "end_portal") {
        if (finished && _openClosePortalEndGameWindow) _openClosePortalEndGameWindow->Open();
    }
    // Every other craft (the later towers, the rod, the unique stations) is answered by its own components.
}

void CraftEffect::ActivateBtnsAfterTutor() { SetShown(_shopBtn.Get(), true); }

// The threshold itself counts: with 9 needed, 8 finished crafts hide the button and 9 show it.
void CraftEffect::ShowBtnAfterCraftNmb(Button* btn, int neededCraftNmb) {
    SetShown(btn, Prefs::GetInt(BuildingBase::kCraftsDoneAmountKey) >= neededCraftNmb);
}

void CraftEffect::ShowAirdropBtn() { SetShown(_airdropBtn.Get(), LevelByName(FirstTower()) > 0 || OnSecondMap()); }

void CraftEffect::CanUpgradeCrafts() {
    if (_load) return;
    // The key outlasts this session: at later starts CheckAllBtnAvailable(true) finds it at 1 and
    // returns without touching the buttons. The call below covers the blocks that exist now.
    Prefs::SetInt(CraftManager::kCanUpgradeCraftsKey, 1);
    if (_craftManager) _craftManager->CheckAllBtnAvailable(false);
}

// The comparison is strict: with 0 a craft at level 1 passes, with 1 it must have reached level 2.
bool CraftEffect::CanUpgrade(const std::string& craftName, int moreThenLvl) const {
    return LevelByName(craftName) > moreThenLvl;
}

// The result is the row's index, which is also the craft id. Since 0 is a real id too, callers
// cannot tell an unknown name from the first craft.
int CraftEffect::GetCraftIDByName(const std::string& craftName) const {
    if (!_craftManager) return 0;
    const auto& table = _craftManager->CraftType();
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const ::CraftType& c) { return c.Name == craftName; });
    return row == table.end() ? 0 : static_cast<int>(row - table.begin());
}

void CraftEffect::ShowRateUs(int showNmb) {
    if (_load || !_rateUs) return;
    _rateUs->ShowRateUs(showNmb);
}

void CraftEffect::StorageStep(ResourceType type) {
    ResourcesInstance* storages = ResourcesInstance::Instance;
    if (ResourceStorage* storage = storages ? storages->GetConcreteStorage(type) : nullptr)
        storage->UpgradeStorage(_plusStoragePlace, _buildingLvl);
    if (_buildingLvl > 0) UnlockStorage(type);
}

void CraftEffect::UnlockStorage(ResourceType type) const {
    if (ResourcesInstance* storages = ResourcesInstance::Instance) storages->UnlockNewRes(type);
}

void CraftEffect::GatherStep(ResourceType type) const {
    // Level 1 hands the tool out; each later level takes one unit more per stroke.
    if (_buildingLvl < 2) return;
    const std::string key = TypedKey(kGatherByOneTimeKey, type);
    // Adds to the saved value instead of deriving it from the level, so it must run exactly once
    // per level: level 2 turns the default 1 into 2, level 3 turns that into 3.
    Prefs::SetInt(key, Prefs::GetInt(key, 1) + 1);
}

void CraftEffect::AmountStep(ResourceType type) const {
    if (_buildingLvl < 2) return;
    const std::string key = TypedKey(CollectableResource::kGatheringMultiplierKey, type);
    // Accumulates in the same way: with a step of 0.5, level 2 saves 1.5 and level 3 saves 2.
    Prefs::SetFloat(key, Prefs::GetFloat(key, 1.f) + _multiResFromToos);
}

void CraftEffect::DiscountStep() const {
    if (_buildingLvl < 2) return;
    const std::array<std::pair<CraftGroup, float>, 3> factors{{{CraftGroup::Building, _discountBuildingPrice},
                                                               {CraftGroup::Tool, _discountToolsPrice},
                                                               {CraftGroup::Equipment, _discountEquipmentPrice}}};
    for (const auto& [group, factor] : factors) {
        const std::string key = std::string(CraftManager::kDiscountKeyPrefix).append(CraftGroupName(group));
        // The factors compound: 0.9 leaves 0.9 at level 2 and 0.81 at level 3. Saving must come
        // before ReInitAllPrices, which reads the discount back from this very key.
        Prefs::SetFloat(key, Prefs::GetFloat(key, 1.f) * factor);
        if (_craftManager) _craftManager->ReInitAllPrices(group);
    }
}

void CraftEffect::ButtonRule(SceneObject* btn, const std::string& craftName) const {
    // In debug price mode the button keeps whatever state it already has.
    if (DebugPrices()) return;
    // Before its craft is built a button shows only on the second map; nothing here hides it once built.
    SetShown(btn, LevelByName(craftName) > 0 || OnSecondMap());
}

// Changes only whether the button can be pressed; its visibility is left alone.
void CraftEffect::FoodUpgradesButton() const {
    if (DebugPrices() || !_bntCharacterUpgrades) return;
    _bntCharacterUpgrades->SetInteractable(LevelByName("food_storage") > 0);
}

void CraftEffect::UnlockRescue(int id) const {
    if (_load) return;
    const std::string unlocked = Format(kUnlockSaveCharacterKey, id);
    // This marker is separate from the can-save key because the rescue sets that one back to 0.
    // Without the marker, a later level of the same craft would offer the captive again.
    if (Prefs::GetInt(unlocked) != 0) return;
    Prefs::SetInt(unlocked, 1);
    Prefs::SetInt(Format(kCanSaveCharacterKey, id), 1);
}

void CraftEffect::GiveFreeCharacter(int id) {
    if (_load) return;
    const std::string given = kGiveFreeCharacterKey + std::to_string(id);
    if (Prefs::GetInt(given) != 0) return;
    // The gift and the saved count are stored in the same frame, so a quit before the arrival cannot lose the
    // character: the roster spawns it from the count at the next start. Only its walk out of the portal waits.
    Prefs::SetInt(given, 1);
    if (CharacterStats* stats = Stats()) stats->ChangeCharactersCount();
    StartRoutine(FreeCharacterArrives());
}

Routine CraftEffect::FreeCharacterArrives() {
    co_await Seconds{kFreeCharacterDelay};
    // The roster is looked up after the wait, so no pointer to it is held across the delay.
    if (CharactersContainer* roster = Roster()) roster->SpawnCharacter(1, false, true);
}

void CraftEffect::ShowAdvise(int id) const {
    if (_load) return;
    const std::string shown = kAdviseAfterCraftKey + std::to_string(id);
    if (Prefs::GetInt(shown) != 0) return;
    // Marked as shown before the pop-up is requested, and also when the scene has no dialog, so
    // each advice gets a single attempt.
    Prefs::SetInt(shown, 1);
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->SendAdvise(id);
    if (DialogCraft* dialog = Advice()) dialog->ShowPopUp(id, nullptr);
}

void CraftEffect::ToolComplete() const {
    if (EventManager* bus = EventManager::Instance) bus->ToolComplete();
}

void CraftEffect::BuildComplete() const {
    if (EventManager* bus = EventManager::Instance) bus->BuildComplete();
}

// The step is read after the wait, not when the craft is applied. A hint is skipped while the
// building-active key is nonzero or when the step is not in the list.
Routine CraftEffect::ShowTutorialHint() {
    co_await Seconds{0};
    const int step = Prefs::GetInt(TutorList::kCurrentStepKey, 0);
    if (step == _currentTutor || Prefs::GetInt(BuildingBase::kBuildingActiveKey) != 0) co_return;
    if (std::find(kHintStepsAfterCraft.begin(), kHintStepsAfterCraft.end(), step) == kHintStepsAfterCraft.end())
        co_return;
    if (TutorList* tutorial = Tutorial()) tutorial->ShowNextHint();
    // Remembers the step so that two crafts finished during step 4 bring up one hint. The field is
    // not saved, so a new component starts again from -1.
    _currentTutor = step;
}

// Without a craft manager the normal button rules apply.
bool CraftEffect::DebugPrices() const { return _craftManager && _craftManager->Testing(); }

// Reads the key by name, such as "craft_lvl_bridge", not the key by id that
// TakeCurrentBuildingParameters and CraftManager::SavedLevel use. A saved level has to be written
// under both for the two readings to agree.
int CraftEffect::LevelByName(const std::string& craftName) {
    return Prefs::GetInt(CraftManager::kCraftLevelKeyPrefix + craftName);
}
