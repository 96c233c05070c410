/*
 * Drives CraftEffect through a whole small scene and compares the save, the event counts, the
 * storages, the roster and the buttons with what a finished craft should leave behind. A Colony
 * builds and wires that scene; the fixture owns one at a time, and replaces it to stand for a quit
 * and a new start on the same save. Finish writes the saved levels and then applies the effect as
 * in play, while LoadAll applies every craft in load mode. Saved keys outlive a Colony, its
 * objects and counters do not, so a test has to write whatever start-up should see before it calls
 * Restart.
 */
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/CharacterPool.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/SpawnPortal.h"
#include "economy/BuildingBase.h"
#include "economy/CraftEffect.h"
#include "economy/CraftManager.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "economy/TaskSystemBase.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "frame/OpenCloseSelf.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "services/TutorList.h"
#include "support/CraftNames.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

// A craft's position in this list is its id: it numbers the sites, indexes Colony::sites and forms
// the numbered level key.
const auto& kCrafts = kCraftNames;

// Searches the list from the front. An unknown name records a test failure but still returns 0, so
// the caller carries on with the first craft's id and its later failures are only a consequence.
int IdOf(const std::string& name) {
    for (std::size_t id = 0; id < kCrafts.size(); ++id)
        if (kCrafts[id] == name) return static_cast<int>(id);
    ADD_FAILURE() << "no craft " << name;
    return 0;
}

// These go into the effect's fields and are also what the tests expect in the save. The three
// discounts differ from one another, so an effect that reads the wrong field writes a value the
// tables reject.
constexpr int kStorageStep = 8;
constexpr float kAmountStep = 0.5f;
constexpr float kBuildingDiscount = 0.9f;
constexpr float kToolDiscount = 0.8f;
constexpr float kEquipmentDiscount = 0.75f;

/// One map scene's worth of what the effects touch: the registry and bus, the four storages, the shared stats, a
/// roster that spawns only when told, the dispatcher, the territory, the buttons and windows, and a site for every
/// craft. The craft table's manager and the sites stay hidden, so that only their fields and operations are used.
struct Colony {
    explicit Colony(SceneObject& root) : top(root.AddChild("colony")) {
        // The whole tree stays switched off until the last line of the constructor, so the
        // references, registry entries and event handlers set below are in place before it becomes
        // active. Anything added here belongs before that last line.
        top.SetActive(false);
        registry = &top.AddChild("registry").Add<InstanceCollection>();
        bus = &top.AddChild("bus").Add<EventManager>();

        ResourcesInstance& storages = top.AddChild("storages").Add<ResourcesInstance>();
        // The nested conditional picks which field receives the pointer. Iron has no test of its
        // own and takes the last branch, so a fifth type added to this list would overwrite the
        // iron storage unless it gets a branch too.
        for (ResourceType type : {ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron}) {
            ResourceStorage& storage = top.AddChild(std::string(ResourceTypeName(type))).Add<ResourceStorage>();
            storage._type = type;
            storage._idForSave = "unused";  // unlocked by the effect alone, not by a level key
            (type == ResourceType::Tree    ? storages._tree
             : type == ResourceType::Stone ? storages._stone
             : type == ResourceType::Food  ? storages._food
                                           : storages._iron) = &storage;
        }

        SceneObject& rosterObject = top.AddChild("roster");
        stats = &rosterObject.Add<CharacterStats>();
        // Fills the stats from the save as it stands at this moment, so keys changed after the
        // Colony is built do not go through this call.
        stats->LoadData();
        roster = &rosterObject.Add<CharactersContainer>();
        roster->IsTest = true;
        rosterObject.AddChild("ParticleHandler");
        SceneObject& portalObject = rosterObject.AddChild("portal");
        SpawnPortal& portal = portalObject.Add<SpawnPortal>();
        portal._defaultPortal = Effect(portalObject, "default portal");
        portal._shopPortal = Effect(portalObject, "shop portal");
        portal._defaultSpawnPoint = portalObject.AddChild("default spawn", Vec3{0, 0, 8});
        portal._shopSpawnPoint = portalObject.AddChild("shop spawn", Vec3{-10, 0, 8});
        roster->_regularPool = rosterObject.AddChild("regular pool").Add<RegularCharacterPool>();
        roster->_rewardedPool = rosterObject.AddChild("rewarded pool").Add<RewardedCharacterPool>();
        roster->_regularTemplates = {WorkerTemplate(0), WorkerTemplate(1)};
        roster->_rewardedTemplates = {WorkerTemplate(6)};
        roster->_startSpawnPoint = top.AddChild("start", Vec3{20, 0, 0});
        roster->_finalPortal = top.AddChild("final portal", Vec3{0, 0, -20});
        roster->_noResourcePhrases = {"a"};

        SceneObject& hidden = top.AddChild("hidden");
        hidden.SetActive(false);
        dispatcher = &hidden.AddChild("dispatcher").Add<TaskSystemBase>();
        crafts = &hidden.AddChild("crafts").Add<CraftManager>();
        // Sites are created in id order, which lets Finish find one by index and lets LoadAll walk
        // them in table order.
        for (std::size_t id = 0; id < kCrafts.size(); ++id) {
            BuildingBase& site = hidden.AddChild("site " + kCrafts[id]).Add<BuildingBase>();
            site.BuildingID = static_cast<int>(id);
            site.BuildingName = kCrafts[id];
            sites.emplace_back(site);
        }

        territory = &top.AddChild("territory").Add<FadingManager>();
        // One level that takes 100 crafts: a single finish moves the saved progress by 1/100, the
        // 0.01 that the big table test expects.
        territory->levelsRequirements = {LevelRequirement{1, 100, 0}};
        tutorial = &top.AddChild("tutorial").Add<TutorList>();

        SceneObject& window = top.AddChild("portal window");
        portalWindow = &window.Add<OpenCloseSelf>();
        portalWindow->_obj = window.AddChild("panel");
        portalWindow->_obj->SetActive(false);
        portalWindow->_ignoreUiOpen = true;

        effect = &top.AddChild("effect").Add<CraftEffect>();
        effect->_craftManager = crafts;
        effect->_fadingManager = territory;
        effect->_openClosePortalEndGameWindow = portalWindow;
        effect->_plusStoragePlace = kStorageStep;
        effect->_multiResFromToos = kAmountStep;
        effect->_discountBuildingPrice = kBuildingDiscount;
        effect->_discountToolsPrice = kToolDiscount;
        effect->_discountEquipmentPrice = kEquipmentDiscount;
        effect->_shopBtn = &AddButton("shop");
        effect->_boostBtn = &AddButton("boost");
        effect->_bntCharacterUpgrades = &AddButton("upgrades");
        effect->_airdropBtn = top.AddChild("plane button");
        effect->_bntSummonCharacter = top.AddChild("summon button");
        effect->_bntX2Speed = top.AddChild("double speed button");
        // These buttons start hidden, so one that shows after a load was shown by that load. The
        // upgrades button is judged by whether it can be pressed instead, so below it only starts
        // as not interactable.
        for (SceneObject* button :
             {effect->_airdropBtn.Get(), effect->_bntSummonCharacter.Get(), effect->_bntX2Speed.Get(),
              &effect->_shopBtn->Object(), &effect->_boostBtn->Object()})
            button->SetActive(false);
        effect->_bntCharacterUpgrades->SetInteractable(false);

        // The registry gets the same objects the effect and the tests hold, so a change made
        // through either route is seen by both.
        registry->_craftManager = crafts;
        registry->_craftEffect = effect;
        registry->_taskSystem = dispatcher;
        registry->_characterStats = stats;
        registry->_charactersContainer = roster;
        registry->_fadingManager = territory;
        registry->TutorList = tutorial;

        // The handlers capture this, so a Colony has to stay at one address while its bus can
        // fire. The fixture keeps it behind a unique_ptr for its whole life and does not copy it.
        bus->OnToolsComplete.Bind(*bus, [this] { ++toolEvents; });
        bus->OnBuildingComplete.Bind(*bus, [this] { ++buildEvents; });
        bus->OnTreeStoragedBuilt.Bind(*bus, [this] { ++treeStorageEvents; });
        top.SetActive(true);
    }

    ParticleEffect& Effect(SceneObject& parent, const char* name) {
        SceneObject& object = parent.AddChild(name, Vec3{0, 0, 12});
        object.SetActive(false);
        return object.Add<ParticleEffect>(ParticleSettings::Sparks());
    }

    Button& AddButton(const char* name) { return top.AddChild(std::string(name) + " button").Add<Button>(); }

    /// A level of `name` as its site leaves it when it turns Built: both level keys and the finished count are up,
    /// and the dispatcher still names the site.
    void Finish(const std::string& name, int level) {
        // ApplyCraftEffect takes no arguments: the craft and its level reach it only through the
        // saved keys and the dispatcher's building, so all of them must be set before the call.
        const int id = IdOf(name);
        Prefs::SetInt("craft_lvl_" + std::to_string(id), level);
        Prefs::SetInt("craft_lvl_" + name, level);
        // Counts finishes, not different crafts: finishing one craft at levels 1 to 8 raises it by
        // 8.
        Prefs::SetInt(BuildingBase::kCraftsDoneAmountKey, Prefs::GetInt(BuildingBase::kCraftsDoneAmountKey) + 1);
        dispatcher->building = sites[static_cast<std::size_t>(id)];
        effect->ApplyCraftEffect();
    }

    /// What the craft table does at start-up: every craft in table order, in load mode.
    void LoadAll() {
        for (const Ref<BuildingBase>& site : sites) effect->LoadCraftEffects(*site);
    }

    bool Unlocked(ResourceType type) const {
        // Asks the shared instance rather than a member of Colony, so the answer is about the
        // scene that is live now.
        return ResourcesInstance::Instance->GetConcreteStorage(type)->IsUnlocked();
    }

    // The scene owns this object and everything under it. Destroying a Colony alone leaves them
    // standing, which is why Restart destroys top itself; the pointers below are good only as long
    // as top lives.
    SceneObject& top;
    InstanceCollection* registry = nullptr;
    EventManager* bus = nullptr;
    CharacterStats* stats = nullptr;
    CharactersContainer* roster = nullptr;
    TaskSystemBase* dispatcher = nullptr;
    CraftManager* crafts = nullptr;
    FadingManager* territory = nullptr;
    TutorList* tutorial = nullptr;
    OpenCloseSelf* portalWindow = nullptr;
    CraftEffect* effect = nullptr;
    std::vector<Ref<BuildingBase>> sites;
    // The counters start at zero in each Colony, so after a Restart they hold only the events of
    // the new scene.
    int toolEvents = 0;
    int buildEvents = 0;
    int treeStorageEvents = 0;
};

class CraftEffectTest : public EngineTest {
protected:
    // The order matters: the ground and the saved key come first, then the colony that starts on
    // them, then one frame so that its start-up has run before a test body begins.
    CraftEffectTest() {
        BuildFlatGround();
        // Prefs::DeleteAll removes this key as well, so the tests that clear the save and then
        // count characters set it again before they restart.
        Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
        colony = std::make_unique<Colony>(Root());
        Step();
    }

    /// Quits and starts again on the same save: the scene goes and a new one is assembled and started.
    void Restart() {
        // The step after Destroy lets the old scene go before the new one is built, so the two do
        // not compete for shared instances. The old Colony struct is freed only once its successor
        // exists, but its objects are gone by then. The save is left alone, which is what makes
        // this a restart and not a new game.
        colony->top.Destroy();
        Step();
        colony = std::make_unique<Colony>(Root());
        Step();
    }

    std::unique_ptr<Colony> colony;
};

/// The keys that differ between two saves, with their new values (absent keys left out).
PrefTable Changed(const PrefTable& before, const PrefTable& after) {
    // A key that was deleted in between does not appear in the result, so a caller that cares
    // about deletions must also compare the sizes. Values differ by type as well as by number: an
    // int 1 replaced by a float 1 counts as changed.
    PrefTable changed;
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != value) changed.emplace(key, value);
    }
    return changed;
}

// Makes two tables comparable as text, so a failure prints the keys and values. An int 2 reads "2"
// and a float 2 reads "2.000000", so a wrong type shows; floats that differ only beyond six
// decimals read the same. A value that is neither int nor float leaves nothing after the equals
// sign.
std::string Describe(const PrefTable& table) {
    std::string text;
    for (const auto& [key, value] : table) {
        text += key + "=";
        if (const int* i = std::get_if<int>(&value)) text += std::to_string(*i);
        if (const float* f = std::get_if<float>(&value)) text += std::to_string(*f);
        text += " ";
    }
    return text;
}

// Each value is a bit of its own, so a row can combine several buttons with | and the test can
// check each with &.
enum Shown { kNone = 0, kSummon = 1, kDoubleSpeed = 2, kPlane = 4, kUpgrades = 8 };

// The rows fill this by position and leave off trailing fields that keep their defaults. A new
// field belongs at the end, or the values in the existing rows shift into the wrong places.
struct EffectRow {
    std::string name;
    int level;
    /// The saved keys the finish writes besides the territory's progress.
    PrefTable keys;
    int toolEvents = 0;
    int buildEvents = 0;
    int treeStorageEvents = 0;
    // Left empty, it equals no resource type, so the test then expects all four storages to be
    // locked.
    std::optional<ResourceType> storage;  // unlocked, its base capacity one step up
    int arrivals = 0;                     // characters through the portal 5 s later
    bool portalWindow = false;
    int shownAfterLoad = kNone;  // besides the shop button, which always shows
};

// Runs each craft twice on a save of its own: once finished in play, where the save may change
// only by the listed keys, and once re-applied after a restart, where it may not change at all.
TEST_F(CraftEffectTest, EveryCraftChangesWhatItsNameSaysWhenFinishedAndRestoresOnlyTheSceneOnLoad) {
    const float fade = 0.01f;  // one craft of a level that takes 100
    // The levelled tools and the workbench are finished at level 2, where their gains begin. For
    // example, tool_ore_pickaxe expects a gather count of 2, a multiplier of 1 + 0.5 = 1.5 and two
    // tool events from a single finish.
    const std::vector<EffectRow> rows{
        {"workbench",
         2,
         {{"price_discount_Building", kBuildingDiscount},
          {"price_discount_Tool", kToolDiscount},
          {"price_discount_Equipment", kEquipmentDiscount}}},
        {"tool_axe", 2, {{"GATHER_BY_ONE_TIME_Tree", 2}}, 1, 0, 0, {}, 0, false, kDoubleSpeed},
        {"tool_pickaxe",
         2,
         {{"GATHER_BY_ONE_TIME_Stone", 2}, {"give_free_character_1", 1}, {"Characters Count", 2}},
         1,
         0,
         0,
         {},
         1},
        {"tree_storage",
         1,
         {{"saved_storage_max_amount_Tree", kStorageStep}},
         0,
         1,
         1,
         ResourceType::Tree,
         0,
         false,
         kSummon},
        {"food_storage",
         1,
         {{"saved_storage_max_amount_Food", kStorageStep}},
         0,
         1,
         0,
         ResourceType::Food,
         0,
         false,
         kUpgrades},
        {"equipment_backpack", 1, {{"Backpack Capacity", 3}, {"Backpack Capacity LVL", 2}}, 1},
        {"stone_storage", 1, {{"saved_storage_max_amount_Stone", kStorageStep}}, 0, 1, 0, ResourceType::Stone},
        {"weapon_club", 1, {{"Damage", 2}, {"unlock_save_character_0", 1}, {"CAN_SAVE_CHARACTER_0", 1}}, 1},
        {"far_tower_0", 1, {{"can_upgrade_crafts", 1}}, 0, 0, 0, {}, 0, false, kPlane},
        {"tool_strong_axe", 2, {{"GATHERING_Tree_AMOUNT_MULT", 1 + kAmountStep}}, 1},
        {"tool_strong_pickaxe", 2, {{"GATHERING_Stone_AMOUNT_MULT", 1 + kAmountStep}}, 1},
        {"pier", 1, {{"give_free_character_2", 1}, {"Characters Count", 2}}, 0, 0, 0, {}, 1},
        {"tool_rod", 1, {}},
        {"jacket", 1, {{"Health", 12}, {"unlock_save_character_1", 1}, {"CAN_SAVE_CHARACTER_1", 1}}, 1},
        {"far_tower_1", 1, {}},
        {"tool_ore_pickaxe", 2, {{"GATHER_BY_ONE_TIME_Iron", 2}, {"GATHERING_Iron_AMOUNT_MULT", 1 + kAmountStep}}, 2},
        {"iron_storage", 1, {{"saved_storage_max_amount_Iron", kStorageStep}}, 0, 1, 0, ResourceType::Iron},
        {"farm", 1, {}},
        {"bridge", 1, {{"advise_after_craft_7", 1}}},
        {"weapon_sword", 1, {{"Damage", 2}, {"unlock_save_character_2", 1}, {"CAN_SAVE_CHARACTER_2", 1}}, 1},
        {"far_tower_2", 1, {}},
        {"end_portal", 1, {}, 0, 0, 0, {}, 0, true},
        {"unique_forester", 1, {}},
        {"unique_copter", 1, {}},
        {"unique_lighthouse", 1, {}},
        {"unique_pyramid", 1, {}},
    };
    // Stops the test when a craft is added without a row. An unknown name in a row is reported by
    // IdOf.
    ASSERT_EQ(rows.size(), kCrafts.size());

    for (const EffectRow& row : rows) {
        SCOPED_TRACE(row.name);
        Prefs::DeleteAll();
        Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
        Restart();
        const std::size_t charactersBefore = colony->roster->Characters().size();

        // Finished during play.
        const PrefTable before = Prefs::All();
        colony->Finish(row.name, row.level);
        // The complete difference is compared, so a key written by mistake fails as surely as a
        // missing one. For tool_axe, with id 1, that is five keys: the gather count 2, the
        // progress 0.01, craft_lvl_1 and craft_lvl_tool_axe both 2, and the finished count 1.
        PrefTable expected = row.keys;
        expected.emplace(FadingManager::kProgressKey, fade);
        expected.emplace("craft_lvl_" + std::to_string(IdOf(row.name)), row.level);
        expected.emplace("craft_lvl_" + row.name, row.level);
        expected.emplace(BuildingBase::kCraftsDoneAmountKey, 1);
        EXPECT_EQ(Describe(Changed(before, Prefs::All())), Describe(expected));
        EXPECT_EQ(colony->toolEvents, row.toolEvents);
        EXPECT_EQ(colony->buildEvents, row.buildEvents);
        EXPECT_EQ(colony->treeStorageEvents, row.treeStorageEvents);
        EXPECT_EQ(colony->portalWindow->IsWindowOpen(), row.portalWindow);
        for (ResourceType type : {ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron}) {
            EXPECT_EQ(colony->Unlocked(type), row.storage == type) << ResourceTypeName(type);
        }
        EXPECT_EQ(colony->roster->Characters().size(), charactersBefore) << "the arrival waits";
        // Just past the five-second wait, so an arrival due at five seconds has come.
        RunFor(5.1f);
        EXPECT_EQ(colony->roster->Characters().size(), charactersBefore + static_cast<std::size_t>(row.arrivals));

        // Re-applied on load: the scene is back, the save is left as it was.
        Restart();
        // Taken after the restart and before the load, so keys that start-up itself writes are not
        // blamed on the load.
        const PrefTable started = Prefs::All();
        colony->LoadAll();
        // Longer than the arrival's wait, so a gift wrongly given again by the load would have
        // written its keys and appeared before the checks below.
        RunFor(6);
        EXPECT_EQ(Describe(Changed(started, Prefs::All())), "");
        // Catches deleted keys, which Changed leaves out.
        EXPECT_EQ(Prefs::All().size(), started.size());
        for (const auto& [key, value] : row.keys) EXPECT_TRUE(Prefs::All().at(key) == value) << key;
        // The counters only go up, so a sum of zero means that each of them is zero.
        EXPECT_EQ(colony->toolEvents + colony->buildEvents + colony->treeStorageEvents, 0);
        EXPECT_FALSE(colony->portalWindow->IsWindowOpen());
        EXPECT_TRUE(colony->roster->Characters().empty());
        for (ResourceType type : {ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron}) {
            EXPECT_EQ(colony->Unlocked(type), row.storage == type) << ResourceTypeName(type);
        }
        const CraftEffect& effect = *colony->effect;
        EXPECT_TRUE(effect._shopBtn->Object().IsActiveSelf() && effect._shopBtn->IsInteractable());
        EXPECT_EQ(effect._bntSummonCharacter->IsActiveSelf(), (row.shownAfterLoad & kSummon) != 0);
        EXPECT_EQ(effect._bntX2Speed->IsActiveSelf(), (row.shownAfterLoad & kDoubleSpeed) != 0);
        EXPECT_EQ(effect._airdropBtn->IsActiveSelf(), (row.shownAfterLoad & kPlane) != 0);
        EXPECT_EQ(effect._bntCharacterUpgrades->IsInteractable(), (row.shownAfterLoad & kUpgrades) != 0);
        EXPECT_EQ(effect.CurrentTutor(), -1) << "a load brings up no hint";
    }
}

// Takes the gift through three moments: a quit during the wait, the load that follows, and a
// second finish of the same craft. The count has to be right at each, whether or not the character
// has appeared.
TEST_F(CraftEffectTest, AFreeCharacterIsCountedWithItsGiftSoAQuitBeforeItArrivesKeepsIt) {
    for (const std::string name : {"tool_pickaxe", "pier"}) {
        SCOPED_TRACE(name);
        Prefs::DeleteAll();
        Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
        Restart();
        colony->Finish(name, 1);
        EXPECT_EQ(Prefs::GetInt(CharacterStats::kCharactersCountKey), 2) << "counted in the frame of the gift";
        // Stops short of the five seconds, so the character is already counted but has not
        // arrived.
        RunFor(2);
        EXPECT_TRUE(colony->roster->Characters().empty());

        // A quit within the five seconds: the next start's roster spawns it from the count, and nothing comes later.
        Restart();
        // The new stats took the count from the save, which shows that the gift outlived the scene
        // that gave it.
        EXPECT_EQ(colony->stats->CurrentCharactersCount, 2);
        colony->LoadAll();
        RunFor(6);
        EXPECT_TRUE(colony->roster->Characters().empty());

        // The gift is once a location, also when the craft is finished again.
        colony->Finish(name, 2);
        RunFor(6);
        // One character to begin with and one gift make 2; a second gift would make 3.
        EXPECT_EQ(Prefs::GetInt(CharacterStats::kCharactersCountKey), 2);
        EXPECT_TRUE(colony->roster->Characters().empty());
    }
}

TEST_F(CraftEffectTest, RescuesAndAdvicesHappenOnceALocation) {
    colony->Finish("weapon_club", 1);
    // The first finish set this key to 1. With 0 in its place, an offer repeated at level 2 would
    // show as a 1.
    Prefs::SetInt("CAN_SAVE_CHARACTER_0", 0);  // the captive has been rescued
    colony->Finish("weapon_club", 2);
    EXPECT_EQ(Prefs::GetInt("CAN_SAVE_CHARACTER_0"), 0) << "a rescued captive is not offered again";
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kDamageKey), 3) << "the damage grows with every level";

    colony->Finish("bridge", 1);
    Prefs::SetInt("advise_after_craft_7", 5);  // a mark that a second showing would overwrite
    colony->Finish("bridge", 2);
    EXPECT_EQ(Prefs::GetInt("advise_after_craft_7"), 5);
}

// Finishes each craft at levels 1, 2 and 3 on one save, so the value at level 3 has to build on
// the one saved at level 2.
TEST_F(CraftEffectTest, ToolAndWorkbenchStepsBeginAtLevelTwoAndCompound) {
    struct Case {
        std::string craft;
        std::string key;
        std::array<std::optional<PrefValue>, 3> afterLevel;  // 1, 2, 3; empty: still absent
    };
    // Amounts grow by adding and prices fall by multiplying: the stone multiplier goes 1.5, then 1
    // + 2 * 0.5 = 2, while the tool price goes 0.8, then 0.8 * 0.8 = 0.64.
    const std::vector<Case> cases{
        {"tool_axe", "GATHER_BY_ONE_TIME_Tree", {std::nullopt, PrefValue{2}, PrefValue{3}}},
        {"tool_strong_pickaxe",
         "GATHERING_Stone_AMOUNT_MULT",
         {std::nullopt, PrefValue{1 + kAmountStep}, PrefValue{1 + 2 * kAmountStep}}},
        {"tool_ore_pickaxe", "GATHER_BY_ONE_TIME_Iron", {std::nullopt, PrefValue{2}, PrefValue{3}}},
        {"workbench",
         "price_discount_Tool",
         {std::nullopt, PrefValue{kToolDiscount}, PrefValue{kToolDiscount * kToolDiscount}}},
        {"workbench",
         "price_discount_Equipment",
         {std::nullopt, PrefValue{kEquipmentDiscount}, PrefValue{kEquipmentDiscount * kEquipmentDiscount}}},
    };
    for (const Case& c : cases) {
        // Only the save is cleared here; the same colony serves every case. Its event count
        // therefore runs on from case to case, and the check below compares it with the count just
        // before each finish.
        Prefs::DeleteAll();
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(c.craft + " level " + std::to_string(level));
            const int toolEvents = colony->toolEvents;
            colony->Finish(c.craft, level);
            const auto& expected = c.afterLevel[static_cast<std::size_t>(level - 1)];
            if (expected) {
                ASSERT_TRUE(Prefs::HasKey(c.key));
                // An exact comparison of type and value with no tolerance, so the effect has to
                // arrive at the same float as the product or sum in the table.
                EXPECT_TRUE(Prefs::All().at(c.key) == *expected);
            } else {
                EXPECT_FALSE(Prefs::HasKey(c.key));
            }
            // The workbench raises no tool event, as its row in the big table shows.
            if (c.craft != "workbench") {
                EXPECT_GT(colony->toolEvents, toolEvents) << "the event comes at every level";
            }
        }
    }
}

TEST_F(CraftEffectTest, ButtonsOfUnbuiltCraftsShowOnlyOnTheSecondMapAndTheBoostButtonWaitsForTheNinthCraft) {
    struct Case {
        int map;
        bool debugPrices;
        bool summonBefore;  // shown before the load
        bool summonAfter;
    };
    // Map 1 hides a button that was showing and map 2 shows one that was hidden. With debug prices
    // on map 1 the button stays as it was, which takes two cases to prove, one from each starting
    // state.
    for (const Case c : {Case{1, false, true, false}, Case{2, false, false, true}, Case{1, true, true, true},
                         Case{1, true, false, false}}) {
        SCOPED_TRACE("map " + std::to_string(c.map) + (c.debugPrices ? " debug prices" : ""));
        Prefs::DeleteAll();
        // Written before the restart so that the new scene starts on this map. The testing flag
        // and the button state below belong to the new colony's objects, so they can only be set
        // after it.
        Prefs::SetInt(LoadNextLocation::kCurrentMapKey, c.map);
        Restart();
        colony->crafts->_testing = c.debugPrices;
        colony->effect->_bntSummonCharacter->SetActive(c.summonBefore);
        colony->LoadAll();
        EXPECT_EQ(colony->effect->_bntSummonCharacter->IsActiveSelf(), c.summonAfter);
        // The plane button starts hidden in each case, so on map 1 it has to stay hidden with or
        // without debug prices.
        EXPECT_EQ(colony->effect->_airdropBtn->IsActiveSelf(), c.map > 1);
    }

    Prefs::DeleteAll();
    Restart();
    // Refers to the button of the present scene; after the restart below, the button has to be
    // fetched again from the new colony.
    Button& boost = *colony->effect->_boostBtn;
    // Eight finishes of one craft bring the count to 8, one short of what the button needs. The
    // farm then makes nine, although only two different crafts are finished.
    for (int craft = 1; craft <= 8; ++craft) colony->Finish("tool_rod", craft);
    EXPECT_FALSE(boost.Object().IsActiveSelf() || boost.IsInteractable());
    colony->Finish("farm", 1);
    EXPECT_TRUE(boost.Object().IsActiveSelf() && boost.IsInteractable());
    Restart();
    EXPECT_TRUE(colony->effect->_boostBtn->Object().IsActiveSelf()) << "from the finished count at the first frame";
}

TEST_F(CraftEffectTest, AFinishedCraftBringsUpTheHintOfATutorialStepAboutCraftsOnALaterFrame) {
    struct Case {
        int step;
        int buildingActive;
        int hinted;  // the step remembered, -1 for none
    };
    // Steps 12 and 0 bring up a hint and step 13 does not. The last case repeats step 12 with a
    // building active, which holds the hint back.
    for (const Case c : {Case{12, 0, 12}, Case{13, 0, -1}, Case{0, 0, 0}, Case{12, 1, -1}}) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        Prefs::DeleteAll();
        Restart();
        // Set after the restart and before the finish, so a remembered step comes from the finish
        // and not from the scene's start-up.
        Prefs::SetInt(TutorList::kCurrentStepKey, c.step);
        Prefs::SetInt(BuildingBase::kBuildingActiveKey, c.buildingActive);
        colony->Finish("tool_rod", 1);
        EXPECT_EQ(colony->effect->CurrentTutor(), -1) << "not within the finish";
        Step();
        EXPECT_EQ(colony->effect->CurrentTutor(), c.hinted);
    }
}

TEST_F(CraftEffectTest, CraftsAreFoundByNameAndUpgradesAskForALevelAbove) {
    // Only this test fills the manager's own table, because the lookup by name searches it. The
    // names take rows 0 to 25 in id order, and the second tool_axe lands in row 26.
    for (const std::string& name : kCrafts) colony->crafts->_craftType.push_back(CraftType{.Name = name});
    colony->crafts->_craftType.push_back(CraftType{.Name = "tool_axe"});
    EXPECT_EQ(colony->effect->GetCraftIDByName("tool_axe"), 1) << "the first row wins";
    EXPECT_EQ(colony->effect->GetCraftIDByName("unique_pyramid"), 25);
    // An unknown name gives 0, which is also the id of the first craft, so a caller cannot tell
    // the two apart from the result.
    EXPECT_EQ(colony->effect->GetCraftIDByName("no_such_craft"), 0);

    // Only the key by name is written, so that is the one CanUpgrade must read. The saved level
    // has to be strictly above the one asked for: 2 passes against 1 but not against 2, and
    // far_tower_2, with no key, fails even against 0.
    Prefs::SetInt("craft_lvl_far_tower_1", 2);
    EXPECT_TRUE(colony->effect->CanUpgrade("far_tower_1", 1));
    EXPECT_FALSE(colony->effect->CanUpgrade("far_tower_1", 2));
    EXPECT_FALSE(colony->effect->CanUpgrade("far_tower_2", 0));
}

}  // namespace
