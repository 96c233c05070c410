/*
 * Checks that the analytics facade turns its calls into the agreed event names and parameters, and
 * that a location reset wipes saved prefs down to a fixed keep list. The facade tests make a call
 * and then drain the Analytics queue, so each check sees only the events of its own call. The
 * reset tests fill Prefs by hand, run the reset and read Prefs back. The two halves share only the
 * engine fixture and Prefs.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "frame/AllAnalytics.h"
#include "frame/ClearPrefs.h"
#include "platform/clients/Analytics.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class AnalyticsFacade : public EngineTest {
protected:
    void SetUp() override {
        facade = &Root().AddChild("analytics").Add<AllAnalytics>();
        // Drains whatever was queued before the test body, since the first case expects exactly
        // one event.
        Analytics::TakeEvents();
    }
    AllAnalytics* facade = nullptr;
};

TEST_F(AnalyticsFacade, ReportsTheCatalogueForms) {
    struct Case {
        std::function<void(AllAnalytics&)> call;
        AnalyticsEvent expected;
    };
    // Pins the value types as well as the names: a pet level goes out as the text "4", while an
    // advice result goes out as the number 5. Pet id 1 has a name of its own; 7 and -1 both fall
    // back to "pet". An empty craft name still gives an event, with an empty key. The daily chest
    // row reads "1" because this test has not set DaysCounter yet.
    const Case cases[] = {
        {[](AllAnalytics& a) { a.PetLeveledUp(1, 4); }, {"pet_lvls", {{"crocodile", "4"}}}},
        {[](AllAnalytics& a) { a.PetLeveledUp(7, 2); }, {"pet_lvls", {{"pet", "2"}}}},
        {[](AllAnalytics& a) { a.PetLeveledUp(-1, 2); }, {"pet_lvls", {{"pet", "2"}}}},
        {[](AllAnalytics& a) { a.SendAdvise(5); }, {"advise", {{"result", 5}}}},
        {[](AllAnalytics& a) { a.NewDay(-12); }, {"new_day", {{"nmb", "-12"}}}},
        {[](AllAnalytics& a) { a.NewTerrLvl(3); }, {"territory_lvl_up", {{"nmb", "3"}}}},
        {[](AllAnalytics& a) { a.TimerEventDetailed("raid_T3", "true"); },
         {"timer_events_detailed", {{"raid_T3", "true"}}}},
        {[](AllAnalytics& a) { a.CurrentCraftCompleted("", 2); }, {"crafts", {{"", "2"}}}},
        {[](AllAnalytics& a) { a.CharUpgrade(6, 3); }, {"current_char_upgrade", {{"6", "3"}}}},
        {[](AllAnalytics& a) { a.SettingsReport("vibro", "off"); }, {"settings_btns", {{"vibro", "off"}}}},
        {[](AllAnalytics& a) { a.SendPushReport("received", "Your camp"); },
         {"push_report", {{"received", "Your camp"}}}},
        {[](AllAnalytics& a) { a.RateUsReport("menu", 4); },
         {"rate_us", {{"show_reason", "menu"}, {"rate_result", 4}}}},
        {[](AllAnalytics& a) { a.SendMobsKilled(9); }, {"mobs_killed", {{"mobs_killed", 9}}}},
        {[](AllAnalytics& a) { a.WentThroughLink("privacy"); }, {"went_through_link", {{"link_name", "privacy"}}}},
        {[](AllAnalytics& a) { a.DailyChest(); }, {"chest_daily", {{"day", "1"}}}},
    };
    for (const Case& c : cases) {
        c.call(*facade);
        // TakeEvents empties the queue, so a call that sent two events fails here and does not
        // spill into the next case.
        const std::vector<AnalyticsEvent> events = Analytics::TakeEvents();
        ASSERT_EQ(events.size(), 1u) << c.expected.name;
        EXPECT_EQ(events[0], c.expected) << c.expected.name;
    }
    // With the counter saved as 14, the same call must report "14", which shows the "1" in the
    // table was a default.
    Prefs::SetInt("DaysCounter", 14);
    facade->DailyChest();
    EXPECT_EQ(Analytics::TakeEvents().at(0), (AnalyticsEvent{"chest_daily", {{"day", "14"}}}));
}

TEST_F(AnalyticsFacade, TheFirstFacadeStaysInUse) {
    Root().AddChild("second").Add<AllAnalytics>();
    // The duplicate's whole object is gone after one step, not just its component, while the
    // static instance still points at the first facade.
    Step();
    EXPECT_EQ(AllAnalytics::instance.Get(), facade);
    EXPECT_EQ(Root().FindDescendant("second"), nullptr);
}

class LocationReset : public EngineTest {};

TEST_F(LocationReset, KeepsTheKeepListAndWipesTheRest) {
    Prefs::SetInt("GEMS_AMOUNT", 120);
    Prefs::SetInt("DaysCounter", 6);
    Prefs::SetInt("HintShowDailyChest", 3);
    Prefs::SetInt("tickets", 2);
    Prefs::SetInt("Is Level First Spawn", 1);
    Prefs::SetInt("Shop_Character_Bought_7", 1);
    Prefs::SetInt("LAST_LVL_COLLECTED_ACHIVE_19", 4);
    Prefs::SetString("language", "es");
    // The four keys from here on are not on the keep list. They cover both int and float values.
    Prefs::SetInt("Fade zone level", 4);
    Prefs::SetInt("craft_lvl_stone_storage", 2);
    Prefs::SetFloat("Distance of fading object №0", 31.5f);
    Prefs::SetInt("is_music_on", 0);

    ClearPrefs& reset = Root().AddChild("reset").Add<ClearPrefs>();
    reset.ClearPrefsForRestartLvl();

    EXPECT_EQ(Prefs::GetInt("GEMS_AMOUNT"), 120);
    EXPECT_EQ(Prefs::GetInt("DaysCounter"), 6);
    EXPECT_EQ(Prefs::GetInt("HintShowDailyChest"), 3);
    EXPECT_EQ(Prefs::GetInt("tickets"), 2);
    EXPECT_EQ(Prefs::GetInt("Is Level First Spawn"), 1);
    EXPECT_EQ(Prefs::GetInt("Shop_Character_Bought_7"), 1);
    EXPECT_EQ(Prefs::GetInt("LAST_LVL_COLLECTED_ACHIVE_19"), 4);
    EXPECT_EQ(Prefs::GetString("language"), "es");
    for (const char* wiped :
         {"Fade zone level", "craft_lvl_stone_storage", "Distance of fading object №0", "is_music_on"}) {
        EXPECT_FALSE(Prefs::HasKey(wiped)) << wiped;
    }
    // Absent kept keys come back as 0, so readers with a default of 1 read 0 from now on.
    EXPECT_TRUE(Prefs::HasKey("PrefAdviceHint_5"));
    // The default passed is 1, so reading 0 proves that the key was written by the reset.
    EXPECT_EQ(Prefs::GetInt("FIRST_VIEW_x2speed", 1), 0);
    // The buffer that carries kept values across the wipe has to end empty, or a second reset
    // could start with old entries.
    EXPECT_TRUE(reset.savingPrefs.empty());
    // Equal sizes mean that nothing beyond the kept keys is left. This relies on the list having
    // no duplicates, because a key listed twice would be stored once and the counts would differ.
    EXPECT_EQ(Prefs::All().size(), ClearPrefs::KeepList().size());
}

TEST_F(LocationReset, TheKeepListHoldsEachKeyOnce) {
    const auto keys = ClearPrefs::KeepList();
    std::set<std::string> distinct;
    // insert returns false in second when the key is already in the set, so the failing key is
    // printed by name.
    for (const auto& [key, kind] : keys) EXPECT_TRUE(distinct.insert(key).second) << key;
    EXPECT_EQ(keys.front().first, "ACHIVE_EXP_1");
    EXPECT_EQ(keys.back().first, "Shop_Character_Bought_7");
}

}  // namespace
