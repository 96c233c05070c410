#include <gtest/gtest.h>

#include "events/CageModel.h"
#include "events/PetMoving.h"
#include "events/PetSpawnGems.h"
#include "events/PetViewShop.h"
#include "frame/DayNightModel.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Content.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "scenes/Gathering.h"
#include "scenes/Map.h"
#include "scenes/Pets.h"
#include "services/DialogCraft.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"

namespace {

/// The island with the ant-eater out of its cage for the first time, after the game's tutorial.
class FirstPet : public GameSceneTest {
protected:
    void SetUp() override {
        Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
        Prefs::SetInt(PetViewShop::TakenKey(0), 1);
        Prefs::SetInt(CageModel::OpenedKey(0), 1);
        Load("map_1");
        registry = InstanceCollection::Instance;
        advice = registry->DialogCraft().Get();
        clock = registry->DayNightModel().Get();
        SceneObject* pet = Root().FindDescendant("pet 0");
        ASSERT_NE(pet, nullptr);
        moving = &pet->Get<PetMoving>();
        gems = &pet->Get<PetSpawnGems>();
        agent = &pet->Get<NavAgent>();
    }
    /// Closes the advice as the player does, once its text is out.
    void CloseAdvice() {
        for (int frame = 0; frame < 600 && advice->IsTypeWriting(); ++frame) Step();
        advice->ClosePopUp();
    }

    InstanceCollection* registry = nullptr;
    DialogCraft* advice = nullptr;
    DayNightModel* clock = nullptr;
    PetMoving* moving = nullptr;
    PetSpawnGems* gems = nullptr;
    NavAgent* agent = nullptr;
};

// Catches a tutorial that lets the clock run before the tap, opens no offer at its first way point, forgets to mark
// itself done, or starts the walk on game time, which the pet's own advice holds at 0.
TEST_F(FirstPet, TheTutorialHoldsTheClockUntilTheTapAndTheWalkWaitsRealTimeAfterTheSecondAdvice) {
    RunFor(1.2f);
    ASSERT_TRUE(advice->IsShowing()) << "advice 0 comes a second after the pet";
    const int held = clock->LocalTimer();
    CloseAdvice();
    EXPECT_EQ(Time::Scale(), 1);

    // The pet walks to its first way point, where the offer opens at once.
    for (int frame = 0; frame < 1200 && !gems->EnableToCollect(); ++frame) Step();
    ASSERT_TRUE(gems->EnableToCollect());
    EXPECT_EQ(clock->LocalTimer(), held) << "the clock stands still until the tap";

    gems->Click();
    EXPECT_EQ(Prefs::GetInt(PetMoving::IsFirstSpawn), 1);
    EXPECT_EQ(Prefs::GetInt(PetMoving::FirstSpawnKey(0)), 1);
    RunFor(1.2f);
    ASSERT_TRUE(advice->IsShowing()) << "the ant-eater's own advice";
    EXPECT_EQ(Time::Scale(), 0);
    const Vec3 standing = agent->Destination();

    // Game time stands still under the advice; the walk starts on real time all the same.
    RunFor(2.5f);
    EXPECT_EQ(agent->Destination(), standing);
    RunFor(1);
    EXPECT_NE(agent->Destination(), standing) << "three seconds of real time later the pet walks on";
    CloseAdvice();
    RunFor(3);
    EXPECT_NE(clock->LocalTimer(), held) << "the clock runs again";
}

// Scenery strewn thick over a cage's shore leaves room round the cage and round each of the pet's way points, so that
// a rock never stands where the pet walks to.
TEST(PetGrounds, TheScatteredSceneryKeepsOffTheCagesAndTheWayPoints) {
    const Data& pets = Content::Parse(R"(
- {id: 0, cage: [0, 0], yaw: 0, wayPoints: [[5, 1], [6.5, -4]]}
)",
                                      "pets.yaml");
    const Data& rocks = Content::Parse(R"(
name: rocks
seed: 7
tries: 3000
area: {min: [-10, -10], max: [10, 10]}
clearRadius: 0
shore: {slope: 0, offset: -100}
models: {rock: 1}
)",
                                       "scatter.yaml");
    const Data& obstacles = Content::Parse("{rock: 0.5}", "obstacles.yaml");
    Footprints footprints;
    KeepCagesClear(pets, footprints);
    SceneObject root{"island"};
    Scatter(root, rocks, obstacles, footprints);

    const auto nearest = [&root](Vec2 at) {
        float nearest = 1e6f;
        for (const auto& rock : root.Children().front()->Children())
            nearest = std::min(nearest, Distance(Vec2{rock->Position().x, rock->Position().z}, at));
        return nearest;
    };
    ASSERT_GT(root.Children().front()->Children().size(), 1000u) << "the rocks fill the ground";
    EXPECT_GE(nearest({0, 0}), 2.2f + 0.5f) << "the cage";
    EXPECT_GE(nearest({5, 1}), 1 + 0.5f) << "the first way point";
    EXPECT_GE(nearest({6.5f, -4}), 1 + 0.5f) << "the second way point";
}

}  // namespace
