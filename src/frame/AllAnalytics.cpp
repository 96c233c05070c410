/*
 * Turns game events into calls of Analytics::ReportEvent. Most methods hand an event name, one
 * parameter key and one value to Send, which wraps them in a one-entry parameter list;
 * RateUsReport needs two entries and builds its own list. Numbers mostly travel as decimal text,
 * but SendAdvise, SendMobsKilled and the rate in RateUsReport keep them numeric. OnCreate claims
 * the shared instance pointer that callers go through, and OnQuit flushes.
 */
#include "frame/AllAnalytics.h"

#include "frame/DayNightModel.h"
#include "platform/clients/Analytics.h"
#include "platform/storage/Prefs.h"

namespace {

// The key is a run-time string because several callers pass a name as the key.
// CurrentCraftCompleted("axe", 3), for example, reports "crafts" with the single parameter "axe"
// set to the text "3".
void Send(const char* name, const std::string& key, AnalyticsValue value) {
    Analytics::ReportEvent(name, AnalyticsParams{{key, std::move(value)}});
}

// Makes the value text, so 3 is reported as "3". Passing the int straight to Send would report a
// number instead.
std::string Decimal(int value) { return std::to_string(value); }

const char* PetName(int petID) {
    switch (petID) {
        case 0: return "ant_eater";
        case 1: return "crocodile";
        case 2: return "penguin";
        case 3: return "panda";
        // Negative ids land here as well, so levels of all unlisted pets are reported under one
        // shared key.
        default: return "pet";
    }
}

}  // namespace

void AllAnalytics::OnCreate() {
    // The first test lets the first object through while the pointer is still empty. A later
    // object destroys itself and returns before it can replace the pointer.
    if (instance && instance.Get() != this) {
        Object().Destroy();
        return;
    }
    instance = this;
}

void AllAnalytics::OnQuit() { Analytics::Flush(); }

void AllAnalytics::CraftDoneNmb(int value) { Send("crafts_done_nmb", "nmb", Decimal(value)); }
void AllAnalytics::CurrentCraftCompleted(const std::string& craftName, int craftLvl) {
    Send("crafts", craftName, Decimal(craftLvl));
}
void AllAnalytics::CurrentCharacterUpgradeCompleted(const std::string& upgradeName, int upgradeLvl) {
    Send("char_upgrades", upgradeName, Decimal(upgradeLvl));
}
void AllAnalytics::Boost(const std::string& boostName, int boostLvl) { Send("boosts", boostName, Decimal(boostLvl)); }
void AllAnalytics::Achievements(const std::string& name, int achiveLvl) {
    Send("achievements", name, Decimal(achiveLvl));
}
void AllAnalytics::KeyChest(const std::string& keys) { Send("chest_for_keys", "keys", keys); }
void AllAnalytics::DailyChest() {
    // Reads the saved counter, not the running clock; with nothing saved yet the chest is reported
    // for day "1".
    Send("chest_daily", "day", Decimal(Prefs::GetInt(DayNightModel::kDaysCounterKey, 1)));
}
void AllAnalytics::ComicsStep(int step) { Send("start_comics", "step", Decimal(step)); }
void AllAnalytics::ComicsSkipped(const std::string& result) { Send("comics_skipped", "result", result); }
void AllAnalytics::PetClicked(const std::string& result) { Send("pet_clicked", "result", result); }
void AllAnalytics::PetLeveledUp(int petID, int petLvl) { Send("pet_lvls", PetName(petID), Decimal(petLvl)); }
void AllAnalytics::StorePurchasing(const std::string& tab, const std::string& type) { Send("store", tab, type); }
// Here the id itself is the key: CharUpgrade(2, 150) sends "2" with the value "150".
void AllAnalytics::CharUpgrade(int id, int price) { Send("current_char_upgrade", Decimal(id), Decimal(price)); }
void AllAnalytics::StoreFreePurchasing(const std::string& tab, const std::string& type) {
    Send("store_free", tab, type);
}
void AllAnalytics::TurboActivated(const std::string& result) { Send("turbo_activated", "result", result); }
void AllAnalytics::TimerEventDetailed(const std::string& name, const std::string& trie) {
    Send("timer_events_detailed", name, trie);
}
void AllAnalytics::TimerEvent(const std::string& name) { Send("timer_events", "name", name); }
void AllAnalytics::CastSpell(const std::string& name, int cost) { Send("spells_used", name, Decimal(cost)); }
void AllAnalytics::NewDayEvent(const std::string& name, const std::string& result) {
    Send("new_day_events", name, result);
}
void AllAnalytics::TutorialStarted(const std::string& result) { Send("tutorial_started", "result", result); }
void AllAnalytics::CharFollow(const std::string& result) { Send("char_follow", "result", result); }
void AllAnalytics::TutorialCompleted(const std::string& result) { Send("tutorial_completed", "result", result); }
void AllAnalytics::SendPushReport(const std::string& result, const std::string& name) {
    // The result is the key and the name is the value, the other way round from SettingsReport and
    // NewDayEvent.
    Send("push_report", result, name);
}
void AllAnalytics::SettingsReport(const std::string& name, const std::string& result) {
    Send("settings_btns", name, result);
}
void AllAnalytics::SendRateUs(const std::string& result) { Send("rate_us_raiting", "result", result); }
void AllAnalytics::ShowRateUs(const std::string& result) { Send("rate_us_show", "result", result); }
void AllAnalytics::NewDay(int nmb) { Send("new_day", "nmb", Decimal(nmb)); }
void AllAnalytics::NewDayReward(const std::string& result) { Send("new_day_reward", "result", result); }
void AllAnalytics::NewTerrLvl(int nmb) { Send("territory_lvl_up", "nmb", Decimal(nmb)); }
void AllAnalytics::SendAdvise(int result) { Send("advise", "result", result); }
void AllAnalytics::WentThroughLink(const std::string& linkTo) { Send("went_through_link", "link_name", linkTo); }
void AllAnalytics::RateUsReport(const std::string& reason, int rate) {
    Analytics::ReportEvent("rate_us", AnalyticsParams{{"show_reason", reason}, {"rate_result", rate}});
}
// The event name is repeated as the key, and the count stays a number.
void AllAnalytics::SendMobsKilled(int mobsKilled) { Send("mobs_killed", "mobs_killed", mobsKilled); }
