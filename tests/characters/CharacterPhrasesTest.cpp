/*
 * Tests the small behaviours that give characters a voice and expression: picking phrase keys,
 * handing out emoji effects and the opening walk to the crystal. Phrase tests draw many times and
 * compare the set of keys. The emoji test lets scene time pass between requests, and the walk test
 * calls the state behaviours by hand on a real animator. Greetings are remembered in Prefs, which
 * lies outside the component.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "characters/AnimationBehaviours.h"
#include "characters/ArrivalBehaviours.h"
#include "characters/CharacterEmotions.h"
#include "characters/RandomPhrase.h"
#include "characters/UpgradePanelPhrases.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class CharacterPhrases : public EngineTest {};

TEST_F(CharacterPhrases, NumberedKeysStayBelowTheVariantCount) {
    std::set<std::string> keys;
    // With even draws, 200 of them miss one of five numbers with a chance of about 1 in 10^19, so
    // comparing whole sets is steady.
    for (int i = 0; i < 200; ++i) keys.insert(RandomPhrase::NumberedKey("Phrases/enterChar_{0}", 5));
    EXPECT_EQ(keys, (std::set<std::string>{"Phrases/enterChar_0", "Phrases/enterChar_1", "Phrases/enterChar_2",
                                           "Phrases/enterChar_3", "Phrases/enterChar_4"}));
    EXPECT_EQ(RandomPhrase::NumberedKey("Phrases/rescue_{0}", 0), "Phrases/rescue_0") << "an empty list gives 0";
}

TEST_F(CharacterPhrases, TheWindowGreetsACharacterOnceAndThenRemarks) {
    UpgradePanelPhrases& phrases = Root().AddChild("phrases").Add<UpgradePanelPhrases>();
    phrases._randomPhrases = {"a", "b", "c"};
    EXPECT_EQ(phrases.NextPhraseKey(3), "Characters/loc_char3_hello");
    EXPECT_EQ(Prefs::GetInt("FirstPhraseShowed_3"), 1);
    std::set<std::string> remarks;
    // Three phrases give the numbers 0 to 2. The greeting must not turn up again among the
    // hundred.
    for (int i = 0; i < 100; ++i) remarks.insert(phrases.NextPhraseKey(3));
    EXPECT_EQ(remarks,
              (std::set<std::string>{"Characters/loc_char3_d0", "Characters/loc_char3_d1", "Characters/loc_char3_d2"}));
    EXPECT_EQ(phrases.NextPhraseKey(4), "Characters/loc_char4_hello") << "each character is greeted";
}

TEST_F(CharacterPhrases, AnUpgradeEmojiIsHandedOutAgainFor2Seconds) {
    CharacterEmotions& emotions = Root().AddChild("emotions").Add<CharacterEmotions>();
    ASSERT_EQ(emotions._typeSettings.size(), 9u);
    const Template<ParticleEffect> emoji = [](SceneObject& parent) -> ParticleEffect& {
        return parent.AddHiddenChild("emoji").Add<ParticleEffect>(ParticleSettings::Hit());
    };
    emotions._emojis.push_back({emoji, EmotionType::Upgrade});
    // Starts at -1 so that the 0 expected below shows that the call wrote it.
    int chance = -1;
    EXPECT_FALSE(emotions.GetParticle(EmotionType::Win, chance)) << "a kind without rows gives none";
    EXPECT_EQ(chance, 0);

    const Template<ParticleEffect> first = emotions.GetUpgradeParticle();
    ASSERT_TRUE(first);
    RunFor(1);
    EXPECT_TRUE(emotions.GetUpgradeParticle()) << "still held a second later";
    // The request at 1 s began a new hold of 2 s, which ends at 3 s. This point is at 3.1 s.
    RunFor(2.1f);
    // With the table emptied, only an effect still being held could come back.
    emotions._emojis.clear();
    EXPECT_FALSE(emotions.GetUpgradeParticle()) << "dropped 2 s after the last ask, taken from the table again";
}

TEST_F(CharacterPhrases, TheOpeningWalkWakesTheCrystalWithinReachAndClearsTheStartFlags) {
    RegisterAnimationBehaviours();
    InstanceCollection& registry = Root().AddChild("registry").Add<InstanceCollection>();
    registry._fadingManager = Root().AddHiddenChild("crystal", Vec3{0, 0, 5}).Add<FadingManager>();
    SceneObject& walker = Root().AddChild("walker");
    Animator& animator = walker.Add<Animator>(Controllers::Get("worker"));
    // With root motion off, the walker is moved only by the positions set below.
    animator.SetApplyRootMotion(false);
    Step();

    WalkToActivate walk;
    walk.OnStateEnter(animator);
    RunFor(1.1f);
    EXPECT_GT(Dot(walker.Forward(), Vec3{0, 0, 1}), 0.99f) << "turned to the crystal";
    // The crystal stands at z 5, so these are 2 and 1.35 away, and 3.75 is 1.25 away. The reach
    // lies between the last two.
    for (const float z : {3.f, 3.65f}) {
        walker.SetPosition(Vec3{0, 0, z});
        walk.OnStateUpdate(animator);
        EXPECT_FALSE(animator.IsTriggerSet("ActivateZone")) << z;
    }
    walker.SetPosition(Vec3{0, 0, 3.75f});
    walk.OnStateUpdate(animator);
    EXPECT_TRUE(animator.IsTriggerSet("ActivateZone"));

    animator.SetBool("PlayStartAnimation", true);
    // The trigger is still set from the walk above, so leaving the state has to clear both it and
    // the flag.
    ActivateZone{}.OnStateExit(animator);
    EXPECT_FALSE(animator.GetBool("PlayStartAnimation"));
    EXPECT_FALSE(animator.IsTriggerSet("ActivateZone"));
}

}  // namespace
