// The explorer outings on flat ground: the band's walk, the site's show, its end and the faults around them.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/FightState.h"
#include "characters/HealOnBonfireState.h"
#include "characters/IdleState.h"
#include "combat/GuardBaseState.h"
#include "economy/CollectableResource.h"
#include "events/CaveExplorer.h"
#include "events/CaveState.h"
#include "events/ExcavationExplorer.h"
#include "events/ExcavationsState.h"
#include "events/ExploredObjectView.h"
#include "events/ExploredSaving.h"
#include "events/ExplorerObjectModel.h"
#include "events/InteractiveEventsContainer.h"
#include "events/PartyExplorer.h"
#include "events/PartyState.h"
#include "frame/AllAnalytics.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/clients/Analytics.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

constexpr Vec3 kSite{0, 0, 24};

/// Counts the finds that the participants drop, and where.
template <class Show>
class Counting : public Show {
public:
    // Replaces the show's own spawning, so a find leaves just its position here, in the order of
    // the drops.
    void SpawnGem(Vec3 position) override { finds.push_back(position); }
    std::vector<Vec3> finds;
};

/// A roster of workers on flat ground with three raid idle points, the explorer container, the screens and the bus,
/// and one site of the kind asked for, 24 m north, with its start and assemble points in front of it.
class ExplorerOuting : public EngineTest {
protected:
    ExplorerOuting() {
        BuildFlatGround();
        SceneObject& frame = Root().AddChild("frame");
        // The frame is inactive while its parts are added, so the registry already knows the
        // screens when they all wake together.
        frame.SetActive(false);
        registry = &frame.Add<InstanceCollection>();
        bus = &frame.Add<EventManager>();
        screens = &frame.Add<CanvasUIScreens>();
        registry->_canvasUIScreens = screens;
        frame.Add<AllAnalytics>();
        frame.SetActive(true);

        SceneObject& rosterObject = Root().AddChild("roster");
        rosterObject.SetActive(false);
        rosterObject.Add<CharacterStats>();
        roster = &rosterObject.Add<CharactersContainer>();
        roster->IsTest = true;
        registry->_charactersContainer = roster;
        rosterObject.AddChild("ParticleHandler");
        roster->_regularPool = rosterObject.AddChild("regular pool").Add<RegularCharacterPool>();
        roster->_rewardedPool = rosterObject.AddChild("rewarded pool").Add<RewardedCharacterPool>();
        roster->_regularTemplates = {WorkerTemplate(0)};
        for (int i = 0; i < 3; ++i) {
            // The points lie at x -4, 0 and 4 with z -2. They are also where a band gathers before
            // it walks to the site, one point for each worker.
            roster->_raidIdlePoints.emplace_back(Root().AddChild("raid idle", Vec3{-4.f + 4.f * i, 0, -2}));
        }
        rosterObject.SetActive(true);

        container = &Root().AddChild("explorers").Add<InteractiveEventsContainer>();
        registry->_interactiveEventsContainer = container;
        Step();
        // Throws away what the set-up logged, so OutingSteps starts with the site's own events.
        Analytics::TakeEvents();
    }

    /// The site, its show of type `Show` and its points: `starts` in a row 2 m before it, `assembles` 6 m before it.
    template <class Show>
    Show& MakeSite(InteractiveEvent kind, int starts = 2, int assembles = 2) {
        SceneObject& object = Root().AddChild("site", kSite);
        // Inactive until each field is set, so the site first wakes with its show, sign and points
        // in place.
        object.SetActive(false);
        site = &object.Add<ExplorerObjectModel>();
        site->_id = "test";
        site->_firstDay = 1;
        // Together with the first day this sets when a site reopens: an outing held on day 4 moves
        // the next opening to day 6.
        site->_periodDay = 2;
        site->_saving = object.Add<ExploredSaving>();
        collider = &object.Add<BoxCollider>(Vec3{4});
        site->_cliclableCollider = collider;
        SceneObject& sign = object.AddChild("sign");
        view = &sign.Add<ExploredObjectView>();
        view->_numDay = sign.AddChild("day").Add<Text>();
        view->_counter = sign.AddChild("counter");
        view->_toolTip = sign.AddChild("tooltip");
        site->_view = view;
        for (int i = 0; i < starts; ++i) {
            // The offsets are local to the site, so the start points lie at x -3, 0, 3 and world z
            // 22, and the assemble points below at world z 18.
            Point& point = object.AddChild("start", Vec3{-3.f + 3.f * i, 0, -2}).Add<Point>();
            point._lookAtPoint = &object;
            site->_startEventPoints.emplace_back(&point);
        }
        for (int i = 0; i < assembles; ++i) {
            Point& point = object.AddChild("assemble", Vec3{-2.f + 4.f * i, 0, -6}).Add<Point>();
            point._lookAtPoint = &object;
            site->_assembleEventPoints.emplace_back(&point);
        }
        Show& show = object.Add<Show>();
        show.EventType = kind;
        site->_explorer = show;
        object.SetActive(true);
        // One frame for the site to wake and settle whether it is open, so a test can click it
        // right away.
        Step();
        return show;
    }

    CaveExplorer& MakeCave() {
        CaveExplorer& cave = MakeSite<CaveExplorer>(InteractiveEvent::Cave);
        // Added dark after the site has started, so a torch found burning was lit by the show.
        torch = &cave.Object().AddChild("torch");
        torch->SetActive(false);
        cave._torchLights.emplace_back(torch);
        return cave;
    }

    /// Workers of the scene taken into the roster, idle and able to work, each at `at`.
    void Adopt(int count, Vec3 at = Vec3{0, 0, -4}) {
        for (int i = 0; i < count; ++i) {
            // Ids go on from the workers already there, so two calls of Adopt(1) give ids 0 and 1
            // and can place each worker somewhere else.
            const int id = static_cast<int>(workers.size());
            Character& character = AddWorkerParts(Root().AddChild("worker " + std::to_string(id), at), id);
            roster->InitSceneCharacter(character, false);
            // Set after the roster has taken the worker in, so these values are the ones that
            // stand when the test begins. The full health of 100 is also what Beat takes off in
            // one blow.
            character.State = CharacterState::Idle;
            character.IsEnableToContinueTask = true;
            character.IsAlive = true;
            character.DefaultHealth = character.CurrentHealth = 100;
            workers.push_back(&character);
        }
        Step();
    }

    /// Runs until `done`, for at most `seconds`; whether it came.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is asked before each frame, so one that already holds costs no time, and
        // once more at the end, so one that comes true in the last frame is not missed.
        for (float passed = 0; passed < seconds; passed += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Compares with the character's own state object of that kind, so it asks for exactly this
    // state. InOuting is wider and accepts whichever outing state is derived from
    // ExplorerEventState.
    template <class State>
    static bool Is(const Character& character) {
        return character.CurrentState() == character.GetState(KindOf<State>());
    }
    static bool InOuting(const Character& character) {
        return dynamic_cast<ExplorerEventState*>(character.CurrentState()) != nullptr;
    }
    // The cast is unchecked, so the character must be in an outing when this is called; InOuting
    // tells whether it is.
    static ExplorerEventState::EventState Phase(const Character& character) {
        return static_cast<ExplorerEventState*>(character.CurrentState())->Phase();
    }
    /// A worker drawn into a fight with `foe`; the foe then gets away.
    static void FightAndEscape(Character& worker, Fighter& foe) {
        worker.OnActivateFightState.Raise();
        worker.OnDetectTarget.Raise(&foe, false);
        // A failed assertion leaves just this helper and the calling test goes on, so callers
        // check the worker's state again afterwards.
        ASSERT_TRUE(Is<FightState>(worker));
        worker.OnExitFromTargetDetectionCollider.Raise();
    }
    /// A worker beaten in a fight with `foe`.
    static void Beat(Character& worker, Fighter& foe) {
        worker.OnActivateFightState.Raise();
        worker.OnDetectTarget.Raise(&foe, false);
        // The damage equals the full health, so one blow is enough whatever health the worker has
        // left.
        worker.OnTakeDamage.Raise(worker.DefaultHealth, true);
    }
    // Reads the events by taking them, so a second call returns just what was logged since the
    // first. It keeps the first parameter of each new_day_events entry, which has to be a string
    // or std::get throws.
    std::vector<std::string> OutingSteps() {
        std::vector<std::string> steps;
        for (const AnalyticsEvent& event : Analytics::TakeEvents()) {
            if (event.name == "new_day_events") steps.push_back(std::get<std::string>(event.params.begin()->second));
        }
        return steps;
    }

    InstanceCollection* registry = nullptr;
    EventManager* bus = nullptr;
    CanvasUIScreens* screens = nullptr;
    CharactersContainer* roster = nullptr;
    InteractiveEventsContainer* container = nullptr;
    ExplorerObjectModel* site = nullptr;
    ExploredObjectView* view = nullptr;
    Collider* collider = nullptr;
    SceneObject* torch = nullptr;
    std::vector<Character*> workers;
};

TEST_F(ExplorerOuting, TheBandGathersRunsTheShowAndGoesBackToWork) {
    // Day 4 is past the first day, so the site is open. The next opening becomes 4 + 2 = 6.
    Prefs::SetInt(DayNightModel::kDaysCounterKey, 4);
    CaveExplorer& cave = MakeCave();
    Adopt(3);
    ASSERT_TRUE(site->IsOpen());
    site->Click();
    // No frame has run since the tap: closing the site, switching off its collider, hiding the
    // screens and sending the band all happen within Click.
    EXPECT_FALSE(site->IsOpen());
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_EQ(screens->GetCanvasMode(), CanvasMode::HideMode);
    // Three participants and two start points: 0, 1, 0.
    for (std::size_t i = 0; i < workers.size(); ++i) {
        ASSERT_TRUE(Is<CaveState>(*workers[i]));
        EXPECT_EQ(workers[i]->StateOf<CaveState>()->TargetPosition, site->_startEventPoints[i % 2]->Position());
    }

    RunFor(20);
    EXPECT_TRUE(cave.IsWorking()) << "the last one at its start point began the show";
    EXPECT_TRUE(torch->IsActive()) << "the torches are lit once the band has assembled";
    EXPECT_EQ(Prefs::GetInt(std::string(ExploredSaving::NextDayRelease) + "test"), 6) << "closed from the start";
    for (Character* worker : workers) {
        EXPECT_EQ(Phase(*worker), ExplorerEventState::EventState::RunToFinishEventPoint);
        EXPECT_FALSE(worker->IsAlive) << "no fight target at the site";
    }

    RunFor(30);
    EXPECT_FALSE(torch->IsActive()) << "out after the last wave";
    EXPECT_EQ(screens->GetCanvasMode(), CanvasMode::NormalMode);
    for (Character* worker : workers) {
        EXPECT_FALSE(InOuting(*worker)) << worker->Object().Name();
        EXPECT_TRUE(worker->IsAlive);
        // Finished workers must have unsubscribed; a listener left here would be called by the
        // next outing.
        EXPECT_EQ(container->OnEventComplete.Count(), 0);
    }
    EXPECT_EQ(OutingSteps(), (std::vector<std::string>{"tap", "start", "done"}));
    // A failed outing reopens its site in about this time. After a finished one the wait changes
    // nothing, because the day has not moved on.
    RunFor(10);
    EXPECT_FALSE(site->IsOpen()) << "it reopens on day 6";
    EXPECT_TRUE(view->_counter->IsActive());
}

TEST_F(ExplorerOuting, ATapWhenNobodyCanGoIsRefusedAndChangesNothing) {
    MakeCave();
    Adopt(1);
    workers[0]->IsTemporary = true;  // the only one is a summoned helper, who never goes on outings
    site->Click();
    EXPECT_TRUE(site->IsOpen());
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_FALSE(view->_counter->IsActive());
    EXPECT_EQ(screens->GetCanvasMode(), CanvasMode::NormalMode);
    EXPECT_FALSE(container->IsRunning());
    // Not even the tap is logged when it is refused.
    EXPECT_TRUE(OutingSteps().empty());
    EXPECT_TRUE(Is<IdleState>(*workers[0]));
}

TEST_F(ExplorerOuting, TheWholeBandAtTheBonfireIsHealedAndGoes) {
    CaveExplorer& cave = MakeCave();
    Adopt(2);
    for (Character* worker : workers) {
        worker->CurrentHealth = 30;
        worker->GoHealing();
        // Makes sure of the starting point: a healing worker is not free for tasks, so without the
        // healing done by the tap there would be nobody to send.
        ASSERT_FALSE(worker->IsEnableToContinueTask);
    }
    site->Click();
    EXPECT_FALSE(site->IsOpen());
    for (Character* worker : workers) {
        EXPECT_TRUE(Is<CaveState>(*worker)) << worker->Object().Name();
        // Checked without running a frame, so the health is restored at the tap and not by waiting
        // at the bonfire.
        EXPECT_EQ(worker->CurrentHealth, worker->DefaultHealth);
    }
    EXPECT_TRUE(RunUntil([&] { return cave.IsWorking(); }, 60)) << "the healed band reached the site";
}

TEST_F(ExplorerOuting, OneSentBackByAFightAsTheGroupMovesOnStillAssembles) {
    CaveExplorer& cave = MakeCave();
    Fighter& foe = Root().AddChild("foe", Vec3{-4, 0, -1}).Add<Fighter>();
    // The first waits by its base wait point; the second starts 20 m away from its own.
    Adopt(1, Vec3{-4, 0, -2.5f});
    // From z -22 to its wait point at z -2 is 20 m, while the first worker has half a metre to go.
    // That leaves the first one waiting long enough to be disturbed.
    Adopt(1, Vec3{0, 0, -22});
    site->Click();
    Character& first = *workers[0];
    const Vec3 secondWaitPoint = roster->_raidIdlePoints[1]->Position();
    // Stops when the second worker is less than 2 m from its point, the last moment before its
    // arrival moves the group on.
    ASSERT_TRUE(RunUntil([&] { return Distance(workers[1]->Position(), secondWaitPoint) < 2; }, 30));
    ASSERT_EQ(Phase(first), ExplorerEventState::EventState::RunToEventWaitPoint) << "it has reported";

    // Just before the other arrives, a fight takes the first away from its wait point, and it walks back when the
    // fight ends; the group moves on while it is still on its way.
    first.Object().SetPosition(Vec3{-16, 0, -12});
    FightAndEscape(first, foe);
    ASSERT_TRUE(Is<CaveState>(first));
    EXPECT_TRUE(RunUntil([&] { return cave.IsWorking(); }, 60)) << "counted once at the wait point, it assembled";
    RunFor(40);
    for (Character* worker : workers) EXPECT_FALSE(InOuting(*worker)) << worker->Object().Name();
    // One start and one done: reporting a second time at the wait point must not begin or end the
    // outing twice.
    EXPECT_EQ(OutingSteps(), (std::vector<std::string>{"tap", "start", "done"}));
}

TEST_F(ExplorerOuting, OneTakenByARaidOnItsWayBackEndsItsOutingAlive) {
    MakeCave();
    Adopt(2);
    site->Click();
    Character& worker = *workers[0];
    // InOuting is asked first so that the cave state is read only while the worker is in it.
    // During the show a worker is no fight target, and the raid comes before its outing has fully
    // ended.
    ASSERT_TRUE(RunUntil([&] { return InOuting(worker) && worker.StateOf<CaveState>()->IsWalkingOff(); }, 60));
    SceneObject& guardPoint = Root().AddChild("guard point", Vec3{2, 0, 0});
    worker.PrepareForRaid(guardPoint);
    EXPECT_TRUE(Is<GuardBaseState>(worker));
    EXPECT_TRUE(worker.IsAlive) << "a fight target again";
    EXPECT_EQ(worker.StateOf<CaveState>()->EventContainer, nullptr) << "the outing let go of it";
    // With no earlier outing remembered, ContinuePreviousTask below has nothing of the site to
    // return to.
    EXPECT_EQ(worker.PreviousEventState(), nullptr);
    worker.ContinuePreviousTask();  // the raid is over
    RunFor(10);
    EXPECT_FALSE(InOuting(worker));
    EXPECT_FALSE(Is<GuardBaseState>(worker));
}

TEST_F(ExplorerOuting, ABandLostOnTheWayFailsTheOutingAndTheSiteReopens) {
    MakeCave();
    Fighter& foe = Root().AddChild("foe", Vec3{0, 0, 10}).Add<Fighter>();
    Adopt(2);
    site->Click();
    // After one second the band is still on its way, so the outing fails before its show could
    // begin.
    RunFor(1);
    for (Character* worker : workers) Beat(*worker, foe);
    for (Character* worker : workers) EXPECT_TRUE(Is<HealOnBonfireState>(*worker));
    EXPECT_FALSE(torch->IsActive()) << "no band assembled: no torches";
    EXPECT_EQ(screens->GetCanvasMode(), CanvasMode::NormalMode);
    // No start between tap and fail. The next opening day is moved when the show starts, so here
    // it keeps its old value.
    EXPECT_EQ(OutingSteps(), (std::vector<std::string>{"tap", "fail"}));
    EXPECT_FALSE(site->IsOpen());
    // The site does not reopen in the frame of the failure; the test allows it a little over 10 s,
    // without a change of day.
    RunFor(10.5f);
    EXPECT_TRUE(site->IsOpen()) << "the day to open on stays, so it opens again";
    EXPECT_TRUE(collider->IsEnabled());
}

TEST_F(ExplorerOuting, ASiteOpensOnItsDayAndShowsTheDayUntilThen) {
    Prefs::SetInt(DayNightModel::kDaysCounterKey, 1);
    SceneObject& object = Root().AddChild("late site");
    object.SetActive(false);
    // Built by hand without points or a collider, since this site is never clicked; the test needs
    // just its sign, its saving and an explorer.
    ExplorerObjectModel& late = object.Add<ExplorerObjectModel>();
    late._id = "late";
    late._firstDay = 3;
    late._saving = object.Add<ExploredSaving>();
    ExploredObjectView& sign = object.Add<ExploredObjectView>();
    Text& day = object.AddChild("day").Add<Text>();
    sign._numDay = day;
    late._view = sign;
    late._explorer = object.Add<CaveExplorer>();
    object.SetActive(true);
    Step();
    EXPECT_FALSE(late.IsOpen());
    // Looks at the last character alone, so the words around the day number may change.
    EXPECT_EQ(day.Value().back(), '3') << "the day it opens on: " << day.Value();
    EXPECT_EQ(Prefs::GetInt(std::string(ExploredSaving::NextDayRelease) + "late"), 3);
    for (int today : {2, 3}) {
        // The counter is written before the event is raised, so a listener that reads the day
        // finds the new one. Day 2 must leave the site closed and day 3 opens it.
        Prefs::SetInt(DayNightModel::kDaysCounterKey, today);
        bus->DayFinished();
        EXPECT_EQ(late.IsOpen(), today == 3) << "day " << today;
    }
}

TEST_F(ExplorerOuting, ADancerDropsFindsFromItsOwnArrivalUntilThePartyEnds) {
    Counting<PartyExplorer>& party = MakeSite<Counting<PartyExplorer>>(InteractiveEvent::Party);
    party._rewardPartyRows = {{1, 2, 1, 2}};  // a find every 2 to 3 s
    // The second dancer's start point lies far off: the first dances long before the show.
    site->_startEventPoints[1]->Object().SetLocalPosition(Vec3{20, 0, 20});
    Adopt(2);
    site->Click();
    ASSERT_TRUE(RunUntil([&] { return !party.finds.empty(); }, 60));
    EXPECT_FALSE(party.IsPlaying()) << "a find before the show began";
    ASSERT_TRUE(RunUntil([&] { return party.IsPlaying(); }, 60));
    RunUntil([&] { return !party.IsPlaying(); }, 20);
    // Taken as soon as the party is over. The 10 s that follow are several times the gap between
    // finds, so a dancer that went on would add at least one.
    const std::size_t atTheEnd = party.finds.size();
    RunFor(10);
    EXPECT_EQ(party.finds.size(), atTheEnd) << "the finds stop when the party ends";
    for (Character* worker : workers) EXPECT_FALSE(InOuting(*worker));
}

TEST_F(ExplorerOuting, ADiggerMovesFromStartPointToStartPointInTurn) {
    Counting<ExcavationExplorer>& dig = MakeSite<Counting<ExcavationExplorer>>(InteractiveEvent::Excavations, 3);
    // Equal ends take the chance out of both timers: the digger moves on after 3 s and drops a
    // find after 1 s.
    dig._mixMaxTimeAction = {3, 3};
    dig._mixMaxTimeSpawnGem = {1, 1};
    // Long enough for four digs of 3 s and the walks between them, so the turn comes round to the
    // first point again.
    site->_durationEvent = 30;
    Adopt(1);
    site->Click();
    ASSERT_TRUE(RunUntil([&] { return dig.finds.size() >= 4; }, 80));
    // The finds come 3 m over the digger at its dig, through start points 0, 1, 2, 0.
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 point = site->_startEventPoints[i % 3]->Position();
        // The start points are 3 m apart, so a tolerance of 0.7 m allows for where the digger
        // stands but cannot take one point for its neighbour.
        EXPECT_LT(Distance(dig.finds[i], point + Vec3{0, 3, 0}), 0.7f) << "find " << i;
    }
    RunFor(40);
    EXPECT_FALSE(InOuting(*workers[0]));
}

TEST_F(ExplorerOuting, TheSavedLevelPicksTheRowAndThePartyTimerStartsASecondAboveItsLowerEnd) {
    // The last two numbers of a row bound the timer. For 2 and 6 the draw runs from 3 to 6; for 4
    // and 4 the raised lower end is 5, above the upper one, so the draw falls between 4 and 5.
    const std::vector<RewardPartyRow> rows{{1, 2, 2, 6}, {3, 5, 4, 4}};
    struct Case {
        int level;
        float low, high;
    };
    for (const Case& c : {Case{1, 3, 6}, Case{2, 4, 5}, Case{9, 4, 5}, Case{0, 3, 6}}) {
        Prefs::SetInt(FadingManager::kLevelKey, c.level);
        // The level counts rows: 1 takes the first and 2 the second, although that row begins with
        // 3. Levels outside the table go to the nearest end, 0 to the first row and 9 to the last.
        EXPECT_EQ(Explorer::CurrentRow(rows), &rows[c.level == 1 || c.level == 0 ? 0 : 1]) << "level " << c.level;
        PartyExplorer& party = Root().AddChild("party").Add<PartyExplorer>();
        party._rewardPartyRows = rows;
        // The timer is random, so it is drawn 50 times to give a value outside the range a chance
        // to show.
        for (int draw = 0; draw < 50; ++draw) {
            const float timer = party.GetRandomTime();
            EXPECT_GE(timer, c.low);
            EXPECT_LE(timer, c.high);
        }
    }
}

}  // namespace
