// Whole-game stories of the tutorial: a new player follows its hints from an empty save to its end, by touches alone.
// Pictures of every step go to the folder in QUILLMERE_PICTURES when it is set.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "platform/core/Format.h"
#include "platform/scene/Scenes.h"
#include "services/RewarderForNewWorld.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// Seconds of play in which a new player gets through the tutorial, and the slice of play between two looks.
constexpr float kMostSeconds = 900;
constexpr float kSlice = 0.2f;

const std::string kStepKey{TutorList::kCurrentStepKey};
const std::string kDoneKey{TutorList::kTutorialDoneKey};

const TutorList* Tutorial() {
    const InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->TutorManager().Get() : nullptr;
}

int StepInMemory() { return Tutorial() ? Tutorial()->CurrentStep() : -1; }

bool PicturesWanted() { return std::getenv("QUILLMERE_PICTURES") != nullptr; }

/// A picture of the step's hint as a player sees it: once the step has been shown, the first one once the opening has
/// brought up the HUD, step 7's once its pause is over.
void TakePicture(Playtest& game, const std::string& language, int step) {
    game.WaitUntil([step] { return Tutorial() && Tutorial()->LastShownStep() == step; }, 120);
    if (step == 0) WaitToSee(game, "hud/craft", 60);
    game.Wait(step == 7 ? 11.5f : 1.f);
    game.Shot(Format("tutorial_{0}_step_{1}.png", language, step));
}

class TutorialStory : public WholeGame, public testing::WithParamInterface<const char*> {};

// From an empty folder the player answers the consent, pages through the comic and then taps only what the hints point
// at, and whatever else a sensible player taps, until the tutorial is done; every step is shown on the way, in order.
TEST_P(TutorialStory, ANewPlayerFinishesTheTutorialByFollowingItsHints) {
    const std::string language = GetParam();
    Playtest& game = Game();
    if (language != "en") game.Set("language", language);
    game.Start();
    std::vector<int> shown;
    double played = 0;
    while (SavedInt(game, kDoneKey) != 1 && played < kMostSeconds) {
        const int step = StepInMemory();
        if (step >= 0 && (shown.empty() || shown.back() != step)) {
            shown.push_back(step);
            if (PicturesWanted()) TakePicture(game, language, step);
        }
        game.Autoplay(kSlice);
        played += kSlice;
    }
    ASSERT_EQ(SavedInt(game, kDoneKey), 1) << "still at step " << StepInMemory();
    std::vector<int> every(TutorList::kFinishStep + 1);
    for (int step = 0; step <= TutorList::kFinishStep; ++step) every[step] = step;
    EXPECT_EQ(shown, every);
    // The closing hint on the craft button.
    game.Wait(6);
    if (PicturesWanted()) game.Shot(Format("tutorial_{0}_after.png", language));
    const std::vector<AnalyticsEvent> events = game.Events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const AnalyticsEvent& event) { return event.name == "tutorial_completed"; }),
              1);
    EXPECT_TRUE(game.Stats().errors.empty());
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, TutorialStory, testing::Values("en", "es"));

// A player who quits at every change of the saved step and comes back still gets through: each start shows the saved
// step's hint, and the hints lead on from there.
TEST_F(WholeGame, ThePlayerWhoQuitsAtEverySavedStepStillFinishesTheTutorial) {
    Playtest& game = Game();
    game.Start();
    std::vector<int> restartedAt;
    int saved = 0;
    double played = 0;
    while (SavedInt(game, kDoneKey) != 1 && played < kMostSeconds) {
        game.Autoplay(kSlice);
        played += kSlice;
        const int now = std::max(SavedInt(game, kStepKey), 0);
        if (now == saved) continue;
        saved = now;
        restartedAt.push_back(saved);
        game.Restart();
        ASSERT_TRUE(WaitForScene(game, kFirstMap));
        game.Wait(1);
        EXPECT_GE(StepInMemory(), saved) << "a start goes on from the saved step";
    }
    EXPECT_EQ(SavedInt(game, kDoneKey), 1)
        << "still at step " << StepInMemory() << " after restarts at " << testing::PrintToString(restartedAt);
    EXPECT_GE(restartedAt.size(), 15u);
    EXPECT_TRUE(game.Stats().errors.empty());
}

// The colony left by the portal arrives in the second world, which offers its gift once: claimed by touch, it pays in
// full although the location change wrote its multiplier back as 0.
TEST_F(WholeGame, TheSecondWorldOffersItsGiftOnceOnArrival) {
    Playtest& game = ReturningPlayer();
    game.Set(kDoneKey, 1);
    game.Set(kStepKey, TutorList::kLastStep);
    game.Start();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    game.Wait(1);
    EXPECT_FALSE(Shows(game, "new_world/claim")) << "the first world has no gift";
    InstanceCollection::Instance->LoadNextLocation()->FinishThisLevel();
    ASSERT_TRUE(WaitForScene(game, kSecondMap));
    EXPECT_EQ(SavedInt(game, RewarderForNewWorld::kMultiplierKey), 0);
    ASSERT_TRUE(WaitToSee(game, "new_world/claim"));
    const int gems = SavedInt(game, Wallet::kGemsKey);
    game.Tap("new_world/claim");
    game.Wait(1);
    EXPECT_EQ(SavedInt(game, Wallet::kGemsKey), gems + 500);
    EXPECT_FALSE(Shows(game, "new_world/claim"));
    game.Restart();
    ASSERT_TRUE(WaitForScene(game, kSecondMap));
    game.Wait(1);
    EXPECT_FALSE(Shows(game, "new_world/claim")) << "claimed once";
}

}  // namespace
