// The earnings of the time away and their screen.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "economy/BuffsForGems.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "events/GenerateTableDrop.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/DateTime.h"
#include "platform/ui/Text.h"
#include "services/OfflineReward.h"
#include "services/OfflneUIScreen.h"
#include "support/EngineTest.h"

namespace {

const DateTime kNoon = *DateTime::Parse("2026-03-05 12:00:00");
// Storage() finds a storage by the numeric value of its type, while Build() fills the array in
// this order, so the order here has to match the enum.
constexpr std::array<ResourceType, 4> kTypes{ResourceType::Tree, ResourceType::Stone, ResourceType::Food,
                                             ResourceType::Iron};

/// The four storages as the save holds them, the buffs, a crate table of exactly 20 units, and the earnings with a
/// screen whose rows are plain objects.
class OfflineRewardTest : public EngineTest {
protected:
    OfflineRewardTest() {
        // The source reads the member at each call, so a test moves the device clock by assigning
        // to now.
        DeviceClock::SetSource([this] { return now; });
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        buffs = &Root().AddChild("buffs").Add<BuffsForGems>();
        registry->_buffsForGems = buffs;
    }
    // The source holds a pointer to this fixture and has to be removed before the fixture is gone.
    ~OfflineRewardTest() override { DeviceClock::SetSource({}); }

    // Writes to Prefs alone. A storage that is already showing does not take it up, so call this
    // before Build() or before adding the storage that should read it.
    static void Save(ResourceType type, int held, int capacity) {
        const std::string name{ResourceTypeName(type)};
        Prefs::SetInt(ResourceStorage::kAmountKeyPrefix + name, held);
        Prefs::SetInt(ResourceStorage::kMaxAmountKeyPrefix + name, capacity);
    }

    /// Builds what the save holds and lets it start.
    void Build() {
        // Hidden while it is set up: a storage reads the save of its type when it is shown.
        SceneObject& holder = Root().AddHiddenChild("storages");
        ResourcesInstance& all = holder.Add<ResourcesInstance>();
        // Pointers to the four references, in the order of kTypes, so one loop can fill both the
        // registry of storages and the test's own array.
        std::array<Ref<ResourceStorage>*, 4> slots{&all._tree, &all._stone, &all._food, &all._iron};
        for (std::size_t i = 0; i < kTypes.size(); ++i) {
            ResourceStorage& storage = holder.AddChild(std::string(ResourceTypeName(kTypes[i]))).Add<ResourceStorage>();
            storage._type = kTypes[i];
            storage.Unlock();
            *slots[i] = storage;
            storages[i] = &storage;
        }
        // The types are set by now, so each storage reads the save that belongs to it.
        holder.SetActive(true);
        SceneObject& object = Root().AddChild("offline");
        offline = &object.Add<OfflineReward>();
        GenerateTableDrop& table = object.Add<GenerateTableDrop>();
        table.TableRewards = {{1, 20, 20}};
        offline->_generateTable = table;
        SceneObject& screenHolder = Root().AddChild("screen");
        OpenCloseSelf& window = screenHolder.Add<OpenCloseSelf>();
        window._obj = &screenHolder.AddHiddenChild("window");
        screen = &screenHolder.Add<OfflneUIScreen>();
        screen->_window = window;
        for (std::size_t i = 0; i < kTypes.size(); ++i) {
            screen->_normalRows[i] = Row(*window._obj, "normal " + std::to_string(i));
            screen->_extraRows[i] = Row(*window._obj, "extra " + std::to_string(i));
        }
        offline->_offlineUI = screen;
        Step();
    }
    static OfflineRow Row(SceneObject& parent, const std::string& name) {
        SceneObject& row = parent.AddHiddenChild(name);
        return {&row, &row.AddChild("amount").Add<Text>()};
    }
    static std::string Shown(const OfflineRow& row) {
        // Looks at the row's own flag, not at its parents, and folds visibility and text into one
        // string, so a single comparison checks both.
        return row._row->IsActiveSelf() ? row._amount->Value() : std::string("hidden");
    }

    // Moves the saved moment back and leaves the clock alone: 90 minutes at noon saves 10:30. It
    // has no effect until the next CheckOffline().
    void AwayFor(double minutes) { Prefs::SetString(OfflineReward::LAST_SESSION, now.AddMinutes(-minutes).ToString()); }
    ResourceStorage& Storage(ResourceType type) { return *storages[static_cast<std::size_t>(type)]; }

    DateTime now = kNoon;
    InstanceCollection* registry = nullptr;
    BuffsForGems* buffs = nullptr;
    std::array<ResourceStorage*, 4> storages{};
    OfflineReward* offline = nullptr;
    OfflneUIScreen* screen = nullptr;
};

TEST_F(OfflineRewardTest, AStorageEarnsItsShareOfTheCapacityForTheTimeAwayWithinItsFreeRoom) {
    struct Case {
        double minutes;
        int capacity;
        int held;
        float sizeBuff;
        int earned;
    };
    // The expected amount is capacity x buff / 180 x minutes, with the minutes capped at 180 and
    // the result capped at the free room. 600 minutes thus earn the same 500 as 180, and 240
    // minutes with 450 of 500 held earn the 50 that still fit.
    const Case cases[] = {
        {90, 500, 100, 1, 250},  // 500 / 180 x 90
        {180, 500, 0, 1, 500},  {600, 500, 0, 1, 500},
        {240, 500, 450, 1, 50}, {90, 300, 0, 1.5f, 225},  // the buff makes 450 of the capacity
        {25, 18, 0, 1, 2},      {35, 18, 0, 1, 4},        // 2.5 and 3.5 go to the even neighbour
        {90, 500, 600, 1, 0},                             // a damaged save that holds more than the capacity
    };
    Build();
    for (const Case& c : cases) {
        // The save comes before the storage is added, because the storage reads it when it
        // appears. No type is assigned below, so this relies on Tree being the default type.
        Save(ResourceType::Tree, c.held, c.capacity);
        SceneObject& object = Root().AddChild("storage");
        ResourceStorage& storage = object.Add<ResourceStorage>();
        buffs->SetStorageSizeBuff(c.sizeBuff);
        Step();
        AwayFor(c.minutes);
        offline->CheckOffline();
        EXPECT_EQ(offline->CountOffline(storage), c.earned)
            << c.minutes << " minutes, " << c.held << " of " << c.capacity << " held, buff " << c.sizeBuff;
        // The storage is removed and a frame passes, so the next case starts with a fresh one that
        // reads its own save.
        object.Destroy();
        Step();
    }
}

TEST_F(OfflineRewardTest, OnlyAnAbsenceOfMoreThanTenMinutesShowsTheScreenAndEachAbsenceCountsOnce) {
    // A capacity of 180 earns one unit a minute, so an absence just over the limit already has
    // something to show.
    Save(ResourceType::Tree, 0, 180);
    Build();
    struct Case {
        const char* saved;  // the moment before the check; empty for none
        bool shown;
    };
    // The limit is strict: 11:50:00 is exactly ten minutes before noon and shows nothing, 11:49:30
    // is ten and a half and does.
    const Case cases[] = {{"2026-03-05 11:50:00", false},
                          {"2026-03-05 11:49:30", true},
                          {"2026-03-05 14:00:00", false},  // the clock was set back
                          {"05/03/2026 09:00", false},     // a date that cannot be read
                          {"", false}};
    for (const Case& c : cases) {
        if (*c.saved) {
            Prefs::SetString(OfflineReward::LAST_SESSION, c.saved);
        } else {
            // This wipes the storages' keys too, but they took their values in Build().
            Prefs::DeleteAll();
        }
        screen->Hide();
        offline->CheckOffline();
        EXPECT_EQ(screen->IsShown(), c.shown) << c.saved;
        // The check stores the present moment whether or not the screen appears, even over a
        // future or unreadable date. The second check below therefore sees an absence of zero
        // minutes.
        EXPECT_EQ(Prefs::GetString(OfflineReward::LAST_SESSION), kNoon.ToString()) << c.saved;
        screen->Hide();
        offline->CheckOffline();
        EXPECT_FALSE(screen->IsShown()) << "the absence after " << c.saved << " is paid twice";
    }
}

TEST_F(OfflineRewardTest, TheClaimLeavesADamagedStockAsItIs) {
    Save(ResourceType::Tree, 600, 500);
    Save(ResourceType::Stone, 0, 300);
    Build();
    AwayFor(90);
    offline->CheckOffline();
    ASSERT_TRUE(screen->IsShown());
    // Tree holds 600 of 500 and has no free room, so its row stays hidden. Stone earns 300 / 180 x
    // 90 = 150.
    EXPECT_EQ(Shown(screen->_normalRows[0]), "hidden");
    EXPECT_EQ(Shown(screen->_normalRows[1]), "150");
    offline->ClaimNormalReward();
    // The claim must not cut the stock down to the capacity of 500.
    EXPECT_EQ(Storage(ResourceType::Tree).CurrentAmount(), 600);
    EXPECT_EQ(Storage(ResourceType::Stone).CurrentAmount(), 150);
    EXPECT_FALSE(screen->IsShown());
}

TEST_F(OfflineRewardTest, ASecondScreenShowsOnlyTheRowsItPays) {
    Save(ResourceType::Tree, 100, 500);
    Save(ResourceType::Stone, 200, 300);
    Build();
    AwayFor(90);
    offline->CheckOffline();
    // Tree earns 500 / 180 x 90 = 250 and has room for 400. Stone would earn 150 but has room for
    // 100.
    EXPECT_EQ(Shown(screen->_normalRows[0]), "250");
    EXPECT_EQ(Shown(screen->_normalRows[1]), "100");
    EXPECT_EQ(Shown(screen->_extraRows[0]), "270") << "the earnings and the crate's 20";
    EXPECT_EQ(Shown(screen->_extraRows[1]), "116") << "the earnings and the crate's 16 of stone";
    offline->ClaimNormalReward();
    ASSERT_EQ(Storage(ResourceType::Stone).CurrentAmount(), 300);

    // The clock moves on instead of the saved moment moving back: the first check stored noon, so
    // this is again an absence of 90 minutes. Tree now holds 350 of 500, which cuts its 250 to
    // 150.
    now = now.AddMinutes(90);
    offline->CheckOffline();
    EXPECT_EQ(Shown(screen->_normalRows[0]), "150");
    // This row was visible on the first screen, so the second one has to hide it and not merely
    // skip it.
    EXPECT_EQ(Shown(screen->_normalRows[1]), "hidden") << "the full stone storage earns nothing this time";
    EXPECT_EQ(Shown(screen->_extraRows[1]), "16") << "the crate still brings stone";
}

}  // namespace
