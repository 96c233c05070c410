// The developers' test scene: its colonists land as test characters with their setters' values, its creatures wake
// where they stand and fight them, the form does its sums, the test build shows its objects and the test sound plays
// while its model shows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "combat/Enemy.h"
#include "frame/AudioManager.h"
#include "frame/TestTools.h"
#include "platform/core/Content.h"
#include "platform/render/ModelRenderer.h"
#include "platform/ui/Text.h"
#include "support/GameSceneTest.h"

namespace {

class TestSceneTest : public GameSceneTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the
    // activator without checking it again.
    void SetUp() override {
        Load("test");
        activator = Root().FindInChildren<TestCharacterActivator>();
        ASSERT_NE(activator, nullptr);
    }

    // The expected counts and values are read from the content file, so the tests hold no copies
    // of its numbers.
    const Data& Scene() const { return Content::Load("test_scene.yaml"); }

    // Each lookup starts inside the previous result, so the "value" found belongs to the named
    // line and not to the other line of the form.
    Text& Line(const std::string& name) {
        return *Root()
                    .FindDescendant("test form")
                    ->FindDescendant(name)
                    ->FindDescendant("value")
                    ->FindInChildren<Text>();
    }

    bool TestSoundPlays() const { return AudioManager::instance->IsPlaying(testsound::kSound); }

    TestCharacterActivator* activator = nullptr;
};

TEST_F(TestSceneTest, LandsEveryColonistAsATestCharacterThatTakesItsSettersValuesASecondLater) {
    const std::vector<Data>& people = Scene().Items("people");
    // The loops below pair colonist and entry by index, so the sizes must agree before either list
    // is indexed.
    ASSERT_EQ(activator->Characters().size(), people.size());
    EXPECT_TRUE(Root().FindInChildren<CharactersContainer>()->IsTest);
    for (std::size_t i = 0; i < people.size(); ++i) {
        const Character& character = *activator->Characters()[i];
        EXPECT_TRUE(character.IsTest);
        EXPECT_EQ(character.ID(), people[i]["id"].Int());
        EXPECT_NE(character.State, CharacterState::OnPortal) << "landed at once";
        EXPECT_NE(character.CurrentState(), nullptr);
    }
    // A little over the second that the setters take, which is why damage and health are compared
    // only now and not in the first loop.
    RunFor(1.1f);
    for (std::size_t i = 0; i < people.size(); ++i) {
        const Character& character = *activator->Characters()[i];
        EXPECT_EQ(character.Damage, people[i]["damage"].Int());
        EXPECT_EQ(character.DefaultHealth, people[i]["health"].Int());
    }
}

TEST_F(TestSceneTest, WakesEveryCreatureWhereItStandsAsATestEnemyThatFightsTheColonists) {
    const std::vector<Data>& enemies = Scene().Items("enemies");
    ASSERT_EQ(activator->Enemies().size(), enemies.size());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const Enemy& enemy = *activator->Enemies()[i];
        const Vec2 at = enemies[i]["at"].Vector2();
        EXPECT_TRUE(enemy.IsTest);
        EXPECT_TRUE(enemy.IsAlive);
        EXPECT_TRUE(enemy.Object().IsActive());
        EXPECT_EQ(enemy.EnemiesPool(), nullptr);
        // The file gives a flat position: its x stays x, its y becomes the world's z, and the
        // height is 0. An entry at (3, 7) is expected at (3, 0, 7).
        EXPECT_EQ(enemy.SpawnPoint(), (Vec3{at.x, 0, at.y}));
        EXPECT_NE(enemy.State, EnemyState::Dead);
        EXPECT_NE(enemy.CurrentState(), nullptr) << "in its idle state, or already fighting from there";
    }
    RunFor(40, 0.05f);
    int dead = 0;
    // The whole && expression is the condition of the ?:, so an empty reference adds 0 instead of
    // being dereferenced, and only creatures that are still present in the Dead state count.
    for (const Ref<Enemy>& enemy : activator->Enemies()) dead += enemy && enemy->State == EnemyState::Dead ? 1 : 0;
    EXPECT_GT(dead, 0) << "the colonists beat a creature that came for them";
}

TEST_F(TestSceneTest, TheFormShowsItsFirstSumAtOnceAndItsSecondAfterTheButton) {
    const Data& form = Scene()["form"];
    const int multi = form["multi"].Int();
    // The factor applies to the whole sum: with multi 2, x 3 and y 4 the line reads 14, not 10.
    const std::string first = std::to_string(multi * (form["x"].Int() + form["y"].Int()));
    const std::string second = std::to_string(multi * (form["a"].Int() + form["b"].Int() + form["c"].Int()));
    EXPECT_EQ(Line("first line").Value(), first);
    // Checked before the tap, so that the match after it can only come from the button and not
    // from a line that was right all along.
    EXPECT_NE(Line("second line").Value(), second);
    TapShown("test/calculate");
    Step();
    EXPECT_EQ(Line("second line").Value(), second);
    EXPECT_EQ(Line("first line").Value(), first);
}

TEST_F(TestSceneTest, TheTestBuildShowsItsObjectsAtTheFirstFrame) {
    const BuildManager& build = *Root().FindInChildren<BuildManager>();
    // The loop below would pass on an empty list without checking anything, so the count is
    // compared with the file first.
    ASSERT_EQ(build.objectsToActivateOnTest.size(), Scene()["testBuild"].Items("objects").size());
    for (const Ref<SceneObject>& object : build.objectsToActivateOnTest) EXPECT_TRUE(object->IsActive());
}

TEST_F(TestSceneTest, TheTestSoundPlaysOnlyWhileItsModelShows) {
    ModelRenderer& model = *Root().FindInChildren<testsound>()->renderer;
    EXPECT_TRUE(TestSoundPlays());
    RunFor(5);
    EXPECT_TRUE(TestSoundPlays()) << "started again each time it ended";

    // Visibility and the enabled flag are two separate switches on the renderer. The test turns
    // each off in turn, with the model shown again in between, so each must silence the sound by
    // itself.
    model.SetVisible(false);
    RunFor(5);
    EXPECT_FALSE(TestSoundPlays());
    model.SetVisible(true);
    // One frame is enough for the sound to come back, while the silences are checked after 5 s so
    // that a late restart would be noticed.
    Step();
    EXPECT_TRUE(TestSoundPlays());

    model.SetEnabled(false);
    RunFor(5);
    EXPECT_FALSE(TestSoundPlays());
}

}  // namespace
