/*
 * Checks that hand tools leave their hit particles in the world, take them back after a second and
 * use them again. A helper builds any tool with a tip and a particle factory and gives it a
 * handler object, under which playing particles are parented. Counting the handler's children
 * therefore counts the particles in play, while the tool itself knows how many are free.
 */
#include <gtest/gtest.h>

#include "characters/HandTool.h"
#include "characters/HandToolsHandler.h"
#include "platform/render/ParticleEffect.h"
#include "support/EngineTest.h"

namespace {

class HandTools : public EngineTest {
protected:
    // The tip and the particle factory are set while the object is hidden, before it is activated
    // and Init runs. The tip is at (1, 1, 0) plus (0, 0.5, 0), which is where the first test
    // expects its hits.
    template <class Tool>
    Tool& Make(SceneObject& handler) {
        SceneObject& object = Root().AddHiddenChild("tool", Vec3{1, 1, 0});
        Tool& tool = object.Add<Tool>();
        tool._particleSpawnPosition = object.AddChild("tip", Vec3{0, 0.5f, 0});
        tool._actionParticle = [](SceneObject& parent) -> ParticleEffect& {
            return parent.AddHiddenChild("hit").Add<ParticleEffect>(ParticleSettings::Hit());
        };
        object.SetActive(true);
        tool.Init(handler);
        return tool;
    }
    int LiveUnder(const SceneObject& handler) { return static_cast<int>(handler.Children().size()); }
};

TEST_F(HandTools, HitParticlesStayWhereTheyHitAndReturnAfterTheirOwnSecond) {
    SceneObject& handler = Root().AddChild("particles");
    Axe& axe = Make<Axe>(handler);
    axe.PlayParticle(axe);
    ASSERT_EQ(LiveUnder(handler), 1);
    EXPECT_EQ(handler.Children()[0]->Position(), (Vec3{1, 1.5f, 0}));
    axe.Object().SetPosition(Vec3{5, 1, 0});
    EXPECT_EQ(handler.Children()[0]->Position(), (Vec3{1, 1.5f, 0})) << "the tool moves on, the hit stays";

    // The hits fall at 0 s and 0.5 s and last a second each. At 1.05 s the first is back and the
    // second still plays, and at 1.55 s both are free.
    RunFor(0.5f);
    axe.PlayParticle(axe);
    EXPECT_EQ(LiveUnder(handler), 2) << "two hits within a second take two particles";
    RunFor(0.55f);
    EXPECT_EQ(LiveUnder(handler), 1);
    EXPECT_EQ(axe.FreeParticles(), 1);
    RunFor(0.5f);
    EXPECT_EQ(LiveUnder(handler), 0);
    EXPECT_EQ(axe.FreeParticles(), 2);

    axe.PlayParticle(axe);
    EXPECT_EQ(axe.FreeParticles(), 1) << "a returned particle is used again";
    EXPECT_TRUE(handler.Children()[0]->IsActiveSelf());
}

TEST_F(HandTools, EachToolHasItsSoundAndOnlyTheRodNoParticle) {
    SceneObject& handler = Root().AddChild("particles");
    struct Case {
        HandTool* tool;
        const char* sound;
        int particles;
    };
    const Case cases[] = {{&Make<Axe>(handler), "wood_punch", 1},     {&Make<Pickaxe>(handler), "stone_punch", 1},
                          {&Make<FishingRog>(handler), "fishing", 0}, {&Make<Hammer>(handler), nullptr, 1},
                          {&Make<Sword>(handler), nullptr, 1},        {&Make<Shovel>(handler), nullptr, 1}};
    for (const Case& c : cases) {
        // No time runs between the tools, so the particles of earlier ones are still there and
        // only the difference counts.
        const int before = LiveUnder(handler);
        // The rod was given a particle factory like the others, so its zero comes from the tool's
        // own behaviour and not from a missing setting.
        c.tool->PlayParticle(*c.tool);
        EXPECT_EQ(LiveUnder(handler) - before, c.particles);
        if (c.sound) {
            EXPECT_STREQ(c.tool->HitSound(), c.sound);
        } else {
            EXPECT_EQ(c.tool->HitSound(), nullptr);
        }
    }
}

TEST_F(HandTools, TheHandlerGivesEveryToolAndWeaponTheSameParticleParent) {
    SceneObject& first = Root().AddChild("first");
    SceneObject& shared = Root().AddChild("shared");
    HandToolsHandler& tools = Root().AddChild("worker").Add<HandToolsHandler>();
    tools._hammer = Make<Hammer>(first);
    tools._swords = {Make<Sword>(first), Make<Sword>(first)};
    // Each tool was first given `first` by Make. The handler's Init has to replace that parent for
    // all of them, or hits would still appear under `first`.
    tools.Init(shared);
    tools.GetHammer()->PlayParticle(*tools.GetHammer());
    tools.Swords()[1]->PlayParticle(*tools.Swords()[1]);
    EXPECT_EQ(LiveUnder(shared), 2);
    EXPECT_EQ(LiveUnder(first), 0);
}

}  // namespace
