/*
 * Carries chosen saved values across a wipe of the preferences. A reset for a new location has
 * three steps: SaveBeforeReload reads each key of KeepList into a SavingPrefs record,
 * Prefs::DeleteAll empties the store, and Load writes the records back and drops them. Between the
 * last two steps the kept values exist in savingPrefs alone, so the order can't change.
 * FullGameReset takes no snapshot.
 */
#include "frame/ClearPrefs.h"

#include <string_view>

#include "characters/CharactersContainer.h"
#include "economy/Tickets.h"
#include "events/PlaneBtn.h"
#include "frame/ComicsAnimation.h"
#include "frame/DayNightModel.h"
#include "frame/LoadNextLocation.h"
#include "frame/UserConsentManager.h"
#include "platform/clients/CrashReports.h"
#include "platform/core/Format.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "services/AchiveListModel.h"
#include "services/AchiveModel.h"
#include "services/AllAds.h"
#include "services/BtnAchiveVisible.h"
#include "services/RewardManager.h"
#include "services/RewarderForNewWorld.h"
#include "services/TutorList.h"

namespace {

// The loading scene's build index.
constexpr int kLoadingScene = 0;
constexpr int kAchievementCount = AchiveListModel::kCount;
constexpr int kAdviceCount = 11;
constexpr int kPetSlots = 4;
constexpr int kShopCharacters = 8;
// The key under which the text layer keeps the chosen language.
constexpr const char* kLanguageKey = "language";

}  // namespace

// The value is read here, at construction, so the record must be made before the store is wiped.
// Reads go through titlePrefs because key has already been moved from.
SavingPrefs::SavingPrefs(std::string key, PrefsType kind) : titlePrefs(std::move(key)), prefsType(kind) {
    if (prefsType == PrefsType::Int) {
        intValue = Prefs::GetInt(titlePrefs, 0);
    } else {
        stringValue = Prefs::GetString(titlePrefs, "");
    }
}

void SavingPrefs::Load() const {
    if (prefsType == PrefsType::Int) {
        Prefs::SetInt(titlePrefs, intValue);
    } else {
        Prefs::SetString(titlePrefs, stringValue);
    }
}

// A key left out of this list is lost at a location change. Int is the default kind, so a text key
// must pass PrefsType::String. Achievement ids run from 1, while advice, pet and shop ids run from
// 0: four pet slots give ids 0 to 3 and sixteen keys.
std::vector<std::pair<std::string, PrefsType>> ClearPrefs::KeepList() {
    std::vector<std::pair<std::string, PrefsType>> keys;
    // emplace_back builds an owned string from the view, so the temporaries passed in may die
    // after the call.
    const auto add = [&](std::string_view key, PrefsType kind = PrefsType::Int) { keys.emplace_back(key, kind); };
    for (int id = 1; id <= kAchievementCount; ++id) {
        for (const char* prefix : AchiveModel::kKeyPrefixes) add(Format("{0}{1}", prefix, id));
    }
    for (const char* key : {"GEMS_AMOUNT", "CurrencyLoot_Rune", "CurrencyLoot_Potion", "CurrencyLoot_Pills",
                            "CurrencyLoot_Scroll", "KEYS_AMOUNT", "energy_amount", Tickets::kTicketsKey}) {
        add(key);
    }
    for (std::string_view key : {TutorList::kCurrentStepKey, TutorList::kTutorialDoneKey}) add(key);
    for (const char* key : {"SHOWEDHINT", "ShowedHint_Resource", "Advice_Hint_Showed", "SHOWEDHINT_ENERGY",
                            PlaneBtn::kHintShownKey, "FIRST_VIEW_newchar", "HintShowDailyChest"}) {
        add(key);
    }
    add(BtnAchiveVisible::kAchievementsButtonKey);
    add(Format("{0}{1}", BtnAchiveVisible::kAchievementsButtonKey, BtnAchiveVisible::kBalanceSuffix));
    add("can_upgrade_crafts");
    for (int id = 0; id < kAdviceCount; ++id) add("PrefAdviceHint_" + std::to_string(id));
    for (std::string_view key :
         {std::string_view{LoadNextLocation::kCurrentMapKey}, std::string_view{RewarderForNewWorld::kMultiplierKey},
          std::string_view{RewarderForNewWorld::kRewardGivenKey}, ComicsAnimation::kComicsForMap1,
          std::string_view{AllAds::kAdsWatchedKey}, std::string_view{"FIRST_VIEW_x2speed"},
          std::string_view{RewardManager::kFreeX2SpeedKey}, std::string_view{RewardManager::kFreeSummonKey},
          std::string_view{CharactersContainer::kIsLevelFirstSpawnKey}, std::string_view{"NOTIFICATIONSENDED"},
          std::string_view{DayNightModel::kDaysCounterKey}}) {
        add(key);
    }
    // What the platform keeps for itself.
    add(kLanguageKey, PrefsType::String);
    add(CrashReports::kMachineIdKey, PrefsType::String);
    for (std::string_view key : {UserConsentManager::ConsentKey, std::string_view{"first_pet_spawn"}}) add(key);
    for (int slot = 0; slot < kPetSlots; ++slot) {
        const std::string id = std::to_string(slot);
        add("CAGE_" + id + "_OPENED");
        add("PetExp_Id_" + id);
        add("PetShop_" + id);
        add("current_pet_first_spawn_" + id);
    }
    for (int id = 0; id < kShopCharacters; ++id) add(CharactersContainer::kShopCharacterBoughtKey + std::to_string(id));
    return keys;
}

void ClearPrefs::ClearPrefsForRestartLvl() {
    SaveBeforeReload();
    Prefs::DeleteAll();
    Load();
}

// Appends without clearing: a second call before Load adds a later record for each key, and as
// Load writes in order, the later one wins. KeepList's result lives for the whole loop, so its
// keys can be moved out.
void ClearPrefs::SaveBeforeReload() {
    for (auto& [key, kind] : KeepList()) savingPrefs.emplace_back(std::move(key), kind);
}

void ClearPrefs::Load() {
    for (const SavingPrefs& kept : savingPrefs) kept.Load();
    savingPrefs.clear();
}

// Nothing of the keep-list survives here, not even the language.
void FullGameReset::GameReset() {
    Prefs::DeleteAll();
    Scenes::Load(kLoadingScene);
}
