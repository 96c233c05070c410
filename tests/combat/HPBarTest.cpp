/*
 * Raises a fighter's health event and checks how the bar answers in visibility, colour, slider
 * value and fade. The fixture builds the fighter with its bar and runs one frame; the tests then
 * alternate events with stretches of engine time, because the colour changes at once while the
 * slider and the fade need frames. The gradient test stands apart and evaluates a gradient of its
 * own.
 */
#include <string>

#include <gtest/gtest.h>

#include "characters/Fighter.h"
#include "combat/HPBar.h"
#include "platform/ui/Group.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/HealthBars.h"
#include "support/EngineTest.h"

namespace {

/// A fighter with the bar the scenes give it.
class HPBarTest : public EngineTest {
protected:
    HPBarTest() {
        SceneObject& object = Root().AddChild("fighter");
        object.SetActive(false);
        fighter = &object.Add<Fighter>();
        bar = &BuildHealthBar(object, 2.f);
        object.SetActive(true);
        Step();
    }

    // Full health comes first, so Health(10, 6) means a share of 0.6. The bar is never called
    // directly; it has to hear the event.
    void Health(float full, float now) { fighter->OnHealthChanged.Raise(full, now); }
    float FillAlpha() const { return bar->_fill->_alpha; }
    float FrameAlpha() const { return bar->_background->_alpha; }
    bool Shown() const { return bar->Object().IsActiveSelf(); }

    Fighter* fighter = nullptr;
    HPBar* bar = nullptr;
};

TEST_F(HPBarTest, AHitShowsTheShareInItsColourAndAFullHealFadesItOut) {
    EXPECT_FALSE(Shown()) << "full health shows no bar";

    Health(10, 6);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(bar->FillColor(), bar->_healthColor.Evaluate(0.6f));
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(bar->Bar()->Value(), 0.6f);
    EXPECT_FLOAT_EQ(FillAlpha(), 1);
    EXPECT_FLOAT_EQ(FrameAlpha(), 1);

    Health(10, 10);
    // The checks fall 0.1 s and 0.25 s after the heal, so the fade has to end between them.
    RunFor(0.1f);
    EXPECT_TRUE(Shown()) << "still fading";
    EXPECT_GT(FrameAlpha(), 0);
    RunFor(0.15f);
    EXPECT_FALSE(Shown()) << "hidden once the fade is over";

    Health(10, 3);
    RunFor(0.5f);
    EXPECT_TRUE(Shown());
    Health(10, 0);
    RunFor(0.3f);
    EXPECT_FALSE(Shown()) << "an empty bar goes too";
}

TEST_F(HPBarTest, TheGradientBlendsBetweenItsKeysAndHoldsBeyondThem) {
    // 0.25 lies halfway between the keys at 0 and 0.5, which gives red 0.5; -1 and 2 lie outside
    // and take the end colours.
    const ColorGradient gradient{{{0.f, Color{0, 0, 0, 1}}, {0.5f, Color{1, 0, 0, 1}}, {1.f, Color{1, 1, 0, 1}}}};
    struct Case {
        float at;
        Color expected;
    };
    for (const Case& c :
         {Case{-1, {0, 0, 0, 1}}, Case{0.25f, {0.5f, 0, 0, 1}}, Case{0.75f, {1, 0.5f, 0, 1}}, Case{2, {1, 1, 0, 1}}}) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(gradient.Evaluate(c.at), c.expected);
    }
}

TEST_F(HPBarTest, ABossBarShowsItsNameKeepsTheEmptyColourAndStays) {
    bar->InitBossBar("Mossback");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(bar->_name->IsEnabled());
    EXPECT_EQ(bar->_name->Value(), "Mossback");
    EXPECT_FLOAT_EQ(FrameAlpha(), 1) << "at once, without a fade";
    // Includes 0 and 100, the two values that hide an ordinary bar.
    for (float now : {90.f, 40.f, 0.f, 100.f}) {
        SCOPED_TRACE(now);
        Health(100, now);
        RunFor(0.5f);
        EXPECT_TRUE(Shown());
        EXPECT_FLOAT_EQ(FrameAlpha(), 1);
        EXPECT_EQ(bar->FillColor(), bar->_healthColor.Evaluate(0));
        EXPECT_FLOAT_EQ(bar->Bar()->Value(), now / 100);
    }
}

TEST_F(HPBarTest, AHiddenFighterNoLongerDrivesItsBar) {
    fighter->Object().SetActive(false);
    // Raised while the object is off, and checked after it is back on, so a late reaction would
    // show too.
    fighter->OnHealthChanged.Raise(10, 5);
    fighter->Object().SetActive(true);
    Step();
    EXPECT_FALSE(Shown());
    Health(10, 5);
    EXPECT_TRUE(Shown()) << "shown again, it follows once more";
}

}  // namespace
