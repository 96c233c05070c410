#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterStats.h"
#include "combat/BossesContainer.h"
#include "combat/Enemy.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "services/JusTimer.h"
#include "support/EngineTest.h"

namespace {

class TimedEvents : public EngineTest {
protected:
    TimedEvents() {
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        chooser = &Root().AddChild("chooser").Add<EventsAccessable>();
        model = &Root().AddChild("scheduler").Add<GameEventsByTimerModel>();
        model->_eventsAccessable = chooser;
        registry->_gameEvents = model;
        Step();
    }

    EventList Choose() { return chooser->CallRandomEvent()->CurrentEvent; }

    InstanceCollection* registry = nullptr;
    EventsAccessable* chooser = nullptr;
    GameEventsByTimerModel* model = nullptr;
};

TEST_F(TimedEvents, TheChooserPutsARescueFirstBringsASurvivingBossBackAndAlternatesRaidAndBoss) {
    EXPECT_EQ(Prefs::GetInt(BossesContainer::kBossAliveKey, -1), 0);  // cleared at the start

    // A slot whose captive is already saved is not open; an open one wins over everything.
    Prefs::SetInt("CAN_SAVE_CHARACTER_1", 1);
    Prefs::SetInt("IsCharacterSavedId_1", 1);
    Prefs::SetInt(BossesContainer::kBossAliveKey, 1);
    EXPECT_EQ(Choose(), EventList::Boss);
    Prefs::SetInt("CAN_SAVE_CHARACTER_2", 1);
    EXPECT_EQ(Choose(), EventList::Rescue);
    Prefs::SetInt("IsCharacterSavedId_2", 1);

    // A surviving boss comes back whatever came before.
    EXPECT_EQ(Choose(), EventList::Boss);
    EXPECT_EQ(Choose(), EventList::Boss);
    // After a boss a raid, after a raid a boss.
    Prefs::SetInt(BossesContainer::kBossAliveKey, 0);
    EXPECT_EQ(Choose(), EventList::Raid);
    EXPECT_EQ(Choose(), EventList::Boss);
    EXPECT_EQ(Choose(), EventList::Raid);

    // After a rescue, either, by a fair draw.
    std::set<EventList> seen;
    int raids = 0;
    for (int draw = 0; draw < 400; ++draw) {
        Prefs::SetInt("IsCharacterSavedId_2", 0);
        ASSERT_EQ(Choose(), EventList::Rescue);
        Prefs::SetInt("IsCharacterSavedId_2", 1);
        const EventList kind = Choose();
        seen.insert(kind);
        if (kind == EventList::Raid) ++raids;
    }
    EXPECT_EQ(seen, (std::set<EventList>{EventList::Raid, EventList::Boss}));
    EXPECT_GT(raids, 140);
    EXPECT_LT(raids, 260);
}

TEST_F(TimedEvents, TheCountdownShowsTheTitleInTheLastTwoMinutesAndDropsItOutsideThem) {
    SceneObject& panel = Root().AddChild("countdown panel");
    Text& text = panel.AddChild("label").Add<Text>();
    SceneObject& viewObject = Root().AddChild("countdown");
    viewObject.SetActive(false);
    GameEventsByTimerView& view = viewObject.Add<GameEventsByTimerView>();
    view._timer = &text;
    view._timerModel = model;
    viewObject.SetActive(true);
    Step();

    model->EventShowTimer();  // nothing defined yet: no title
    model->ChangeTimerView(60);
    EXPECT_EQ(text.Value(), "");

    Prefs::SetInt(BossesContainer::kBossAliveKey, 1);
    model->DefineNextEvent();
    model->EventShowTimer();
    struct Case {
        float seconds;
        const char* shown;  // null: hidden, and the title dropped
    };
    const Case cases[] = {{120.4f, "Next: a boss 02:00"},
                          {62.5f, "Next: a boss 01:02"},
                          {1, "Next: a boss 00:01"},
                          {0, nullptr},
                          {30, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds));
        model->ChangeTimerView(c.seconds);
        EXPECT_EQ(panel.IsActiveSelf(), c.shown != nullptr);
        EXPECT_EQ(text.Value(), c.shown ? c.shown : "");
    }
    // A lead above two minutes: the title is dropped at once and no countdown shows that day.
    model->EventShowTimer();
    model->ChangeTimerView(121);
    model->ChangeTimerView(100);
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(TimedEvents, ABossEventWithNobodyToFightGivesTheScreenBackAndHidesTheBoss) {
    CanvasUIScreens& screens = Root().AddChild("screens").Add<CanvasUIScreens>();
    registry->_canvasUIScreens = &screens;
    model->_canvasUIScreens = &screens;
    SceneObject& bossesObject = Root().AddChild("bosses");
    bossesObject.SetActive(false);
    BossesContainer& bosses = bossesObject.Add<BossesContainer>();
    BossElement element;
    element.Name = "Boss";
    element.Boss = &Root().AddChild("boss").Add<Enemy>();
    bosses._bosses = {element};
    bosses._properties = {{1, 10, 100}};
    bossesObject.SetActive(true);
    model->_bossesContainer = &bosses;
    Step();

    Prefs::SetInt(BossesContainer::kBossAliveKey, 1);
    model->DefineNextEvent();
    ASSERT_EQ(model->CurrentEvent()->CurrentEvent, EventList::Boss);
    // The boss container's start comes from the enemy population; here it is started by hand as that would.
    bosses.ActivateEvent(InteractiveEvent::Boss, 1, false);
    ASSERT_FALSE(bosses.HasParticipants());
    model->RunTimerForEvent();
    EXPECT_EQ(screens.GetCanvasMode(), CanvasMode::NormalMode);
    EXPECT_EQ(bosses.CurrentBoss(), nullptr);
    EXPECT_FALSE(element.Boss->Object().IsActive());
    EXPECT_EQ(Prefs::GetInt("UI_IS_OPEN", -1), 0);
}

// A map with no boss, or an element whose boss is missing, starts an event with nobody, which the scheduler then ends.
TEST_F(TimedEvents, ABossEventWithoutABossStartsWithNobody) {
    for (bool withElement : {false, true}) {
        SCOPED_TRACE(withElement);
        SceneObject& bossesObject = Root().AddChild("bosses");
        BossesContainer& bosses = bossesObject.Add<BossesContainer>();
        if (withElement) bosses._bosses = {BossElement{"Boss", nullptr, nullptr, nullptr}};
        Step();
        bosses.ActivateEvent(InteractiveEvent::Boss, 1, false);
        EXPECT_FALSE(bosses.HasParticipants());
        EXPECT_EQ(bosses.CurrentBoss(), nullptr);
        EXPECT_EQ(bosses.CurrentEvent(), InteractiveEvent::Boss);
    }
}

// An event holds the boost back, and at its end the boost whose countdown still runs gives its own factor back: also a
// turbo, and also a boost bought while the event ran.
TEST_F(TimedEvents, AnEventsEndGivesBackTheFactorOfTheBoostThatStillRuns) {
    JusTimer& x2 = Root().AddChild("double speed").Add<JusTimer>();
    JusTimer& turbo = Root().AddChild("turbo").Add<JusTimer>();
    model->_jusTimerX2 = x2;
    model->_jusTimerTurbo = turbo;
    Step();
    struct Case {
        const char* story;
        int before;
        JusTimer* startedBefore;
        JusTimer* startedDuring;
        int after;
    };
    const Case cases[] = {
        {"no boost", 1, nullptr, nullptr, 1},
        {"double speed through the event", 2, &x2, nullptr, 2},
        {"a turbo through the event", 3, &turbo, nullptr, 3},
        {"double speed bought during the event", 1, nullptr, &x2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        Prefs::SetInt(CharacterStats::kBoostSpeedKey, c.before);
        if (c.startedBefore) c.startedBefore->StartTimer();
        model->DisableSpeedForEvent();
        EXPECT_EQ(Prefs::GetInt(CharacterStats::kBoostSpeedKey, 0), 1);
        if (c.startedDuring) c.startedDuring->StartTimer();
        model->EnableSpeedAfter();
        EXPECT_EQ(Prefs::GetInt(CharacterStats::kBoostSpeedKey, 0), c.after);
        x2.FinishTimer();
        turbo.FinishTimer();
    }
}

}  // namespace
