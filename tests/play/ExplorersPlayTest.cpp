// Whole-game stories of the explorer outings: each site tapped as a player taps it, run to its end, and a sweep over
// seeds and territory levels with the mist's creatures about.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "characters/BuildState.h"
#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/CollectState.h"
#include "characters/HealOnBonfireState.h"
#include "characters/IdleState.h"
#include "characters/UnloadingState.h"
#include "economy/Wallet.h"
#include "events/ExploredObjectView.h"
#include "events/ExploredSaving.h"
#include "events/ExplorerEventState.h"
#include "events/ExplorerObjectModel.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DayNightModel.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/camera/TouchCamera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// Plays the explorer outings by touch in the whole game and checks that the colony gets everything
// back afterwards. Island writes a save for day kToday and starts the map on it. RunOuting then
// taps a site and learns the outcome from the analytics events, and ExpectTheColonyBack inspects
// the screen, the camera, the clock and the workers. Asking for events uses them up, so old ones
// are thrown away before a tap and an outcome is kept as soon as it is seen.
constexpr int kToday = 5;

struct Site {
    const char* tap;
    // Used twice: matched against the model's _id, and appended to the NextDayRelease prefix to
    // name the site's key in the save.
    const char* id;
    // Days from the outing until the site opens again, counted from the day the band left.
    int period;
};
// The tap path and the id are separate because one can't be derived from the other: the
// excavation's id is "ruins". The cave stays first, since the hint bubble test takes it as
// kSites[0].
constexpr std::array<Site, 3> kSites{
    {{"world/cave", "cave", 2}, {"world/party", "party", 3}, {"world/excavation", "ruins", 3}}};

class Outings : public WholeGame {
protected:
    /// The island after the tutorial on day 5 at that level, every site open and a band of four.
    Playtest& Island(int level, std::uint64_t seed) {
        Playtest& game = ReturningPlayer(30, seed);
        // The keys go in before Start, so the map loads with the tutorial behind it instead of
        // having its state changed while it runs.
        game.Set(TutorList::kTutorialDoneKey, 1);
        game.Set(DayNightModel::kDaysCounterKey, kToday);
        game.Set(CharacterStats::kCharactersCountKey, 4);
        game.Set(FadingManager::kLevelKey, level);
        game.Start("map_1");
        game.Wait(3);
        return game;
    }

    // Searches the running scene on each call, so it can be called again after a restart to get
    // the new map's model. An unknown id throws with its name rather than handing back null.
    static ExplorerObjectModel& SiteOf(const Site& site) {
        for (ExplorerObjectModel* model : Scenes::FindAll<ExplorerObjectModel>()) {
            if (model->_id == site.id) return *model;
        }
        throw std::logic_error(std::string("no site ") + site.id);
    }

    // A worker without a current state counts as not in an outing, because dynamic_cast of a null
    // pointer gives null.
    static bool InOuting(const Character& worker) {
        return dynamic_cast<const ExplorerEventState*>(worker.CurrentState()) != nullptr;
    }

    // Compares the current state by identity with the worker's own state objects. The two flags
    // must hold as well: a dead worker, or one barred from going on with its task, is not at work
    // whatever its state.
    static bool AtWork(const Character& worker) {
        const BaseState* state = worker.CurrentState();
        return worker.IsEnableToContinueTask && worker.IsAlive &&
               (state == worker.GetState(KindOf<CollectState>()) ||
                state == worker.GetState(KindOf<UnloadingState>()) || state == worker.GetState(KindOf<BuildState>()) ||
                state == worker.GetState(KindOf<IdleState>()) ||
                state == worker.GetState(KindOf<HealOnBonfireState>()));
    }

    /// The analytics steps of the outings since the last ask: "tap", "start", "done" or "fail".
    static std::vector<std::string> Steps(Playtest& game) {
        std::vector<std::string> steps;
        // Asking empties the list, so events of other names read here are gone for later callers
        // too.
        for (const AnalyticsEvent& event : game.Events()) {
            // The step is expected as the first parameter and as a string; std::get throws on
            // another type.
            if (event.name == "new_day_events") steps.push_back(std::get<std::string>(event.params.begin()->second));
        }
        return steps;
    }

    /// The outing at `site` has ended: the screen, the camera, the touch camera and the clock are back, and every
    /// worker is back at work (or healing, after a beating).
    static void ExpectTheColonyBack(Playtest& game) {
        InstanceCollection& registry = *InstanceCollection::Instance;
        EXPECT_EQ(registry.CanvasUIScreens()->GetCanvasMode(), CanvasMode::NormalMode);
        EXPECT_TRUE(Scenes::Root().FindDescendant("hud")->IsActive());
        EXPECT_EQ(registry.CameraController()->State(), CameraState::Normal);
        EXPECT_TRUE(registry.DragPinchInput()->IsEnabled()) << "the player may drag again";
        // Compared below for a difference, not for growth, so the check also holds if a new day
        // begins within the three seconds and the timer starts again from a lower value.
        const int before = registry.DayNightModel()->LocalTimer();
        game.Wait(3);
        EXPECT_NE(registry.DayNightModel()->LocalTimer(), before) << "the clock runs again";
        const std::vector<Ref<Character>> band = Band(*registry.CharactersContainer());
        // The band must be at work all together in one check; a worker that came back early and
        // left again makes the wait go on.
        const bool back = game.WaitUntil(
            [&] {
                for (const Ref<Character>& worker : band)
                    if (!AtWork(*worker)) return false;
                return true;
            },
            60);
        EXPECT_TRUE(back) << "every worker goes back to work";
        // The wait above tells that someone is missing; this names the worker still held by the
        // outing.
        for (const Ref<Character>& worker : band) EXPECT_FALSE(InOuting(*worker)) << worker->Object().Name();
    }

    /// Taps the site and waits until its outing is over, done or failed; the outcome.
    static std::string RunOuting(Playtest& game, const Site& site) {
        ExplorerObjectModel& model = SiteOf(site);
        EXPECT_TRUE(model.IsOpen());
        // Drops events left from before the tap, so the "done" of an earlier site can't pass for
        // the end of this one.
        game.Events();
        game.Tap(site.tap);
        EXPECT_FALSE(model.IsOpen()) << "the band sets off";
        std::string outcome;
        const bool ended = game.WaitUntil(
            [&] {
                // The first gems bring their advice, which holds the game until it is read.
                ReadAnyAdvice(game);
                // Each check uses up the events it reads, so the outcome is stored outside the
                // lambda. "tap" and "start" leave it empty and the wait goes on; after a timeout
                // the caller gets an empty string.
                for (const std::string& step : Steps(game))
                    if (step == "done" || step == "fail") outcome = step;
                return !outcome.empty();
            },
            300);
        EXPECT_TRUE(ended) << "the outing ends";
        return outcome;
    }
};

TEST_F(Outings, EachSiteTappedRunsItsShowAndClosesUntilItsDayComes) {
    Playtest& game = Island(1, 3);
    for (const Site& site : kSites) {
        SCOPED_TRACE(site.tap);
        const int gems = SavedInt(game, Wallet::kGemsKey);
        EXPECT_EQ(RunOuting(game, site), "done");
        ExpectTheColonyBack(game);
        // For the cave this reads the key ending in "cave" and expects 5 + 2 = 7; for the other
        // two, 5 + 3 = 8.
        EXPECT_EQ(SavedInt(game, std::string(ExploredSaving::NextDayRelease) + site.id), kToday + site.period);
        EXPECT_FALSE(SiteOf(site).IsOpen());
        // The model is closed at once, but the site is looked for on the screen after twelve more
        // seconds, which leaves its view time to go.
        game.Wait(12);
        EXPECT_FALSE(Shows(game, site.tap)) << "closed until its day";
        if (std::string_view(site.id) == "cave") {
            EXPECT_GT(SavedInt(game, Wallet::kGemsKey), gems) << "the cave's gems";
        }
    }
    // From here the closed sites can come from the save alone, as the models that ran the outings
    // went with the old run.
    game.Restart();
    game.Wait(3);
    for (const Site& site : kSites) EXPECT_FALSE(SiteOf(site).IsOpen()) << site.tap << " stays closed after a restart";
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(Outings, TheOpenSitesHintBubbleSetsTheBandOffUnlessAnEventHidesTheScreen) {
    Playtest& game = Island(1, 5);
    const Site& cave = kSites[0];
    CanvasUIScreens& screens = *InstanceCollection::Instance->CanvasUIScreens();
    // The bubble hangs over the site, far to the west of the camp; pressed as a finger would.
    Button& bubble = SiteOf(cave)._view->_toolTip->Get<Button>();
    ASSERT_TRUE(bubble.Object().IsActive()) << "the open site shows its hint";
    // The mode is set directly, with no raid running, so the screen mode is the one thing that can
    // hold the band back.
    screens.TurnOnRaidMode();
    bubble.Click();
    EXPECT_TRUE(SiteOf(cave).IsOpen()) << "no outing while a raid holds the screen";
    screens.TurnOnNormalMode();
    game.Wait(1);
    // Clears the list so that the exact comparison below sees this press alone. No game time
    // passes between the click and the check, so "tap" is the one step expected.
    game.Events();
    bubble.Click();
    EXPECT_FALSE(SiteOf(cave).IsOpen());
    EXPECT_EQ(Steps(game), std::vector<std::string>{"tap"});
}

TEST_F(Outings, OverSeedsAndLevelsWithEnemiesAboutEveryOutingEndsAndGivesTheColonyBack) {
    const char* longForm = std::getenv("QUILLMERE_LONG");
    // The null test comes first because a string_view must not be built from a null pointer. The
    // long form plays 12 seeds on 3 levels, 36 islands; the short one plays 6.
    const bool all = longForm && std::string_view(longForm) == "1";
    const int seeds = all ? 12 : 2;
    for (int level : {1, 4, 8}) {
        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE("territory level " + std::to_string(level) + ", seed " + std::to_string(seed));
            // No two rounds share a seed: the levels differ by less than 11, so level 1 gives 12,
            // 23 and so on, while level 8 gives 19, 30 and so on.
            Playtest& game = Island(level, static_cast<std::uint64_t>(seed * 11 + level));
            for (const Site& site : kSites) {
                SCOPED_TRACE(site.tap);
                const std::string outcome = RunOuting(game, site);
                // A beaten band is a fair result here, unlike in the test of single sites; the
                // empty string of a timeout is not.
                EXPECT_TRUE(outcome == "done" || outcome == "fail") << outcome;
                ExpectTheColonyBack(game);
                if (HasFatalFailure()) return;
            }
            EXPECT_TRUE(game.Stats().errors.empty());
            // The rounds share one save folder. Without this the next island would start on day 5
            // with sites saved as closed until day 7 or 8, and RunOuting expects them open.
            ForgetTheSave();
        }
    }
}

}  // namespace
