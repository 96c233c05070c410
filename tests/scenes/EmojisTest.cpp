/*
 * Checks that emoji pops for the colonists and the foreman can be found for the kinds the tests
 * walk through, carry a valid chance, and play out and vanish on their own. The tests fill an
 * emotion table, build a speech bubble on a bare unit, and hand the pop to one shared helper that
 * follows its life by the clock. Other tests look at which canvas a pop uses and at how the table
 * is weighted.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterEmotions.h"
#include "characters/ForemanEmotions.h"
#include "frame/DialogueUI.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRect.h"
#include "scenes/Emojis.h"
#include "scenes/Interface.h"
#include "support/EngineTest.h"

namespace {

// Runs on a bare scene; the helper below makes an instance of the pop itself, so callers pass the
// template and the parent.
class Emojis : public EngineTest {
protected:
    /// Plays a pop as a speech bubble does and follows it to its end: it swells in, rises, fades and is gone within
    /// the two seconds a bubble shows it, without a report.
    void ExpectPopsAndGoes(const Template<ParticleEffect>& pop, SceneObject& parent) {
        ParticleEffect& made = Instantiate(pop, parent);
        made.Play();
        // A Ref, because the pop deletes its own object: it can be tested after that, while the
        // plain references to the effect and the glyph can no longer be used.
        const Ref<SceneObject> object = &made.Object();
        SceneObject* glyphObject = object->FindDescendant("glyph");
        ASSERT_NE(glyphObject, nullptr);
        UiRect* glyph = &glyphObject->Get<UiRect>();
        const Image* image = glyph->Object().Find<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->_emoji.empty());
        EXPECT_FALSE(made.Particles().empty()) << "a few sparks burst as it is played";
        // Taken before time moves on, as the starting height for the rise.
        const float foot = glyph->AnchoredPosition().y;

        RunFor(0.4f);
        ASSERT_TRUE(object);
        EXPECT_NEAR(glyph->Scale(), 1, 0.02f) << "swollen in";
        EXPECT_GT(glyph->AnchoredPosition().y, foot) << "floating up";
        EXPECT_EQ(glyph->Object().Get<Group>()._alpha, 1);
        // 1.5 seconds in: the object must still exist but be well on its way to transparent.
        RunFor(1.1f);
        ASSERT_TRUE(object);
        EXPECT_LT(glyph->Object().Get<Group>()._alpha, 0.6f) << "fading";
        // 1.9 seconds in, which leaves a little room under the two seconds of the bubble.
        RunFor(0.4f);
        EXPECT_FALSE(object) << "it removes itself";
    }
};

TEST_F(Emojis, EveryKindOfTheColonistsHasEmojiThatPopAndRemoveThemselves) {
    CharacterEmotions& emotions = Root().AddChild("roster").Add<CharacterEmotions>();
    FillCharacterEmotions(emotions);
    SceneObject& unit = Root().AddChild("unit");
    DialogueUI& bubble = BuildSpeechBubble(unit, 2.7f);
    Step();
    // The last kind serves as the bound, so a kind added after it would not be covered until this
    // line changes.
    for (int kind = 0; kind <= static_cast<int>(EmotionType::Excavation); ++kind) {
        SCOPED_TRACE(kind);
        // Starts outside the valid range of 0 to 100, so a lookup that leaves it unwritten fails
        // below.
        int chance = -1;
        const auto type = static_cast<EmotionType>(kind);
        const Template<ParticleEffect> pop = emotions.GetParticle(type, chance);
        ASSERT_TRUE(pop);
        EXPECT_GE(chance, 0);
        EXPECT_LE(chance, 100);
        ExpectPopsAndGoes(pop, *bubble._emotionSpawnPoint);
    }
    EXPECT_TRUE(emotions.GetUpgradeParticle());
}

TEST_F(Emojis, EveryKindOfTheForemanHasEmojiThatPopAndRemoveThemselves) {
    ForemanEmotions& emotions = Root().AddChild("foreman").Add<ForemanEmotions>();
    FillForemanEmotions(emotions);
    SceneObject& unit = Root().AddChild("unit");
    DialogueUI& bubble = BuildSpeechBubble(unit, 2.7f);
    Step();
    for (int kind = 0; kind <= static_cast<int>(ForemanEmotionType::Raid); ++kind) {
        SCOPED_TRACE(kind);
        int chance = -1;
        const Template<ParticleEffect>* pop = emotions.GetParticle(static_cast<ForemanEmotionType>(kind), chance);
        // This lookup returns a pointer, unlike the colonists' one, so a missing kind shows as
        // null and must stop the test before it is followed.
        ASSERT_NE(pop, nullptr);
        EXPECT_GE(chance, 0);
        EXPECT_LE(chance, 100);
        ExpectPopsAndGoes(*pop, *bubble._emotionSpawnPoint);
    }
}

// In a bubble the glyph joins the bubble's canvas, as a second canvas there would be laid out twice; the sparks burst
// where the bubble hangs, not at the unit's feet. Anywhere else it brings a canvas of its own.
TEST_F(Emojis, AnEmojiJoinsABubblesCanvasOrBringsItsOwn) {
    const Template<ParticleEffect> pop = EmojiPop("😊", Color::Hex(0xFFE673));
    SceneObject& unit = Root().AddChild("unit", Vec3{3, 0, 4});
    DialogueUI& bubble = BuildSpeechBubble(unit, 2.7f);
    Step();
    ParticleEffect& inBubble = Instantiate(pop, *bubble._emotionSpawnPoint);
    EXPECT_EQ(inBubble.Object().FindInChildren<Canvas>(), nullptr);
    // The unit stands at height 0 and its bubble at 2.7, so the pop belongs at (3, 2.7, 4).
    EXPECT_LT(Distance(inBubble.Object().Position(), Vec3{3, 2.7f, 4}), 1e-4f);

    // A parent without a bubble: here the pop has to bring a world-space canvas.
    ParticleEffect& alone = Instantiate(pop, Root().AddChild("cave", Vec3{-5, 0, 2}));
    const Canvas* own = alone.Object().FindInChildren<Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->_worldSpace);
    ExpectPopsAndGoes(pop, Root().AddChild("excavation"));
}

TEST_F(Emojis, TheTablesOfferSeveralEmojiForSomeKinds) {
    CharacterEmotions& emotions = Root().AddChild("roster").Add<CharacterEmotions>();
    FillCharacterEmotions(emotions);
    std::vector<int> rows(9, 0);
    // Counts table rows per kind. at() throws for a kind outside the nine slots instead of writing
    // past the vector.
    for (const EmojiSetting& row : emotions._emojis) ++rows.at(static_cast<std::size_t>(row.EmotionType));
    for (int kind = 0; kind < 9; ++kind) EXPECT_GE(rows[static_cast<std::size_t>(kind)], 1) << kind;
    EXPECT_GE(rows[static_cast<int>(EmotionType::Collecting)], 3);
    // A trip's end is the commonest moment: it shows less often than a win.
    int collecting = 0;
    int win = 0;
    // Called for the chance it writes; the returned pop is not needed.
    emotions.GetParticle(EmotionType::Collecting, collecting);
    emotions.GetParticle(EmotionType::Win, win);
    EXPECT_LT(collecting, win);
}

}  // namespace
