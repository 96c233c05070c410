/*
 * Checks how a fighter's health, damage, flags and event handlers change when it is initialised,
 * scaled, enabled and disabled. Most tests get a fighter with chosen numbers from one helper,
 * which also notes its health reports in a list shared by the whole test. The fight activation
 * test uses a character with two counting states, so a switch shows up as counts without any real
 * fighting. The numbers matter throughout: health is scaled as whole numbers, and only a fighter
 * below full health reports the change.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "characters/AnimationBehaviours.h"
#include "characters/BaseState.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterMover.h"
#include "characters/FightState.h"
#include "characters/Fighter.h"
#include "characters/IdleState.h"
#include "combat/BallonEnemy.h"
#include "combat/HPBar.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "support/EngineTest.h"

namespace {

using HealthTold = std::vector<std::pair<float, float>>;

// Replaces the state's Enter and Exit without calling the originals, so switches are counted and
// none of the state's own entry or exit work happens.
template <class Kind>
struct Counted : Kind {
    using Kind::Kind;
    void Enter() override { ++entered; }
    void Exit() override { ++exited; }
    int entered = 0;
    int exited = 0;
};

class TestCharacter : public Character {
public:
    /// The states only keep the animator and the mover, which sit hidden on `parts` and never run.
    void Install(SceneObject& parts) {
        auto& animator = parts.Add<CharacterAnimator>();
        auto& mover = parts.Add<CharacterMover>();
        StateTable table;
        table[KindOf<IdleState>()] = std::make_unique<Counted<IdleState>>(*this, animator);
        table[KindOf<FightState>()] = std::make_unique<Counted<FightState>>(*this, animator, mover, nullptr, nullptr);
        // The table's unique pointers move into the character, which owns the states from here on.
        // References taken through Noted are good only as long as it keeps them.
        SetStates(std::move(table), KindOf<IdleState>());
    }
    template <class Kind>
    Counted<Kind>& Noted() const {
        // A cast to a reference throws std::bad_cast when the state is of another type, so a
        // wrongly filled table fails here and not later.
        return dynamic_cast<Counted<Kind>&>(*GetState(KindOf<Kind>()));
    }
};

class FighterTest : public EngineTest {
protected:
    /// A fighter with `current` of `full` health and `damage`, whose health events are noted.
    Fighter& Hurt(int damage, int full, int current) {
        Fighter& fighter = Root().AddChild("fighter").Add<Fighter>();
        Step();
        fighter.InitFighter(damage, full, fighter, false);
        // Set after InitFighter, which with `false` fills the health up to full. The handler is
        // bound last of all, so the setup adds nothing to `told`.
        fighter.CurrentHealth = current;
        fighter.OnHealthChanged.Bind(fighter, [this](float full, float now) { told.emplace_back(full, now); });
        return fighter;
    }

    HealthTold told;
};

TEST_F(FighterTest, RiseAndResetScaleTheStatsAndTellOnlyAHurtHealth) {
    Fighter& whole = Hurt(1, 8, 8);
    // The first factor is for damage and the second for health: 1 * 2 = 2 and 8 * 3 = 24. Being at
    // full health before and after, this fighter reports nothing.
    whole.RiseStats(2, 3);
    EXPECT_EQ(whole.Damage, 2);
    EXPECT_EQ(whole.CurrentHealth, 24);
    EXPECT_EQ(whole.DefaultHealth, 24);
    whole.ResetStats();
    EXPECT_EQ(whole.Damage, 1);
    EXPECT_EQ(whole.CurrentHealth, 8);
    EXPECT_EQ(whole.DefaultHealth, 8);
    EXPECT_TRUE(told.empty());

    Fighter& hurt = Hurt(3, 8, 5);
    // Current and full health grow by the same factor, 5 to 10 and 8 to 16, so the share stays the
    // same. This fighter is below full, so a report is due.
    hurt.RiseStats(1, 2);
    EXPECT_EQ(hurt.CurrentHealth, 10);
    EXPECT_EQ(hurt.DefaultHealth, 16);
    EXPECT_EQ(hurt.Damage, 3);
    hurt.CurrentHealth = 7;
    hurt.ResetStats();  // truncates
    EXPECT_EQ(hurt.CurrentHealth, 3);
    EXPECT_EQ(hurt.DefaultHealth, 8);
    // Both fighters write to this list, so it also proves the first one stayed silent.
    EXPECT_EQ(told, (HealthTold{{16.f, 10.f}, {8.f, 3.f}}));
}

TEST_F(FighterTest, ResetWithoutARiseChangesNothing) {
    Fighter& fighter = Hurt(5, 40, 30);
    // No rise has happened, so there is no factor to take back and 30 of 40 has to stay as it is.
    fighter.ResetStats();
    EXPECT_EQ(fighter.Damage, 5);
    EXPECT_EQ(fighter.CurrentHealth, 30);
    EXPECT_EQ(fighter.DefaultHealth, 40);
}

TEST_F(FighterTest, UpdateHealthKeepsTheShareRoundedUp) {
    struct Case {
        int current;
        int multiplier;
        int expected;
        bool told;
    };
    // Current health becomes its share of the new full health, as in 3 / 8 * 16 = 6 or 1 / 8 * 24
    // = 3. Whether a report comes depends on being hurt and not on a change: 5 with factor 1 stays
    // 5 and is told, while 8 growing to 16 is not.
    const Case cases[] = {{4, 2, 8, true}, {3, 2, 6, true}, {8, 2, 16, false}, {1, 3, 3, true}, {5, 1, 5, true}};
    for (const Case& c : cases) {
        told.clear();
        Fighter& fighter = Hurt(1, 8, c.current);
        fighter.UpdateHealth(c.multiplier);
        EXPECT_EQ(fighter.DefaultHealth, 8 * c.multiplier) << c.current;
        EXPECT_EQ(fighter.CurrentHealth, c.expected) << c.current;
        EXPECT_EQ(told.size(), c.told ? 1u : 0u) << c.current;
    }
    // A second change scales from the start health, not from the last full health.
    Fighter& fighter = Hurt(1, 8, 4);
    // Full health goes 8 * 3 = 24 and then 8 * 2 = 16, where scaling the last value would give 48.
    // Current health keeps its half all the way: 4, 12, 8.
    fighter.UpdateHealth(3);
    fighter.UpdateHealth(2);
    EXPECT_EQ(fighter.DefaultHealth, 16);
    EXPECT_EQ(fighter.CurrentHealth, 8);
}

TEST_F(FighterTest, InitResetsFlagsAndARespawnKeepsHealthAndDamage) {
    Fighter& fighter = Hurt(4, 20, 20);
    EXPECT_EQ(fighter.StartHealth(), 20);
    fighter.CurrentHealth = 9;
    fighter.Damage = 7;
    // Each flag gets the opposite of its starting value, so the checks below fail for one that the
    // next InitFighter leaves alone.
    fighter.IsAlive = fighter.EnableToSearch = fighter.IsEnableToContinueTask = false;
    fighter.IsEnableToStartEvent = fighter.IsEnableToHealOnSafeZone = false;
    fighter.IsHealingOnSafeZone = true;

    // With `true` as the last argument the passed damage 1 and health 50 are ignored: 9 of 20 and
    // damage 7 survive, and just the flags are reset.
    fighter.InitFighter(1, 50, fighter, true);
    EXPECT_EQ(fighter.CurrentHealth, 9);
    EXPECT_EQ(fighter.DefaultHealth, 20);
    EXPECT_EQ(fighter.StartHealth(), 20);
    EXPECT_EQ(fighter.Damage, 7);
    EXPECT_TRUE(fighter.IsAlive && fighter.EnableToSearch && fighter.IsEnableToContinueTask);
    EXPECT_TRUE(fighter.IsEnableToStartEvent && fighter.IsEnableToHealOnSafeZone);
    EXPECT_FALSE(fighter.IsHealingOnSafeZone);

    fighter.InitFighter(1, 50, fighter, false);
    EXPECT_EQ(fighter.CurrentHealth, 50);
    EXPECT_EQ(fighter.DefaultHealth, 50);
    EXPECT_EQ(fighter.StartHealth(), 50);
    EXPECT_EQ(fighter.Damage, 1);
}

TEST_F(FighterTest, ABalloonIsOnlyMadeAlive) {
    BallonEnemy& balloon = Root().AddChild("balloon").Add<BallonEnemy>();
    Step();
    balloon.IsAlive = false;
    balloon.InitFighter(3, 10, balloon, false);
    EXPECT_TRUE(balloon.IsAlive);
    // The passed damage 3 and health 10 leave no trace, and the flag for continuing a task is not
    // raised either, unlike with a plain fighter.
    EXPECT_EQ(balloon.Damage, 0);
    EXPECT_EQ(balloon.DefaultHealth, 0);
    EXPECT_FALSE(balloon.IsEnableToContinueTask);
}

TEST_F(FighterTest, FightActivationPausesIntoTheFightUntilDisabledAndComesBackOnlyWithInit) {
    SceneObject& object = Root().AddChild("worker");
    auto& character = object.Add<TestCharacter>();
    Step();
    // The states go in before InitFighter and before the event, since raising it switches to the
    // fight state from this table.
    character.Install(Root().AddHiddenChild("parts"));
    character.InitFighter(1, 10, character, false);
    // Twice initialised still means one handler.
    character.InitFighter(1, 10, character, true);
    EXPECT_EQ(character.OnActivateFightState.Count(), 1);

    character.OnActivateFightState.Raise();
    auto& idle = character.Noted<IdleState>();
    auto& fight = character.Noted<FightState>();
    // The switch happens inside Raise, so no frame has to run before it can be checked.
    EXPECT_EQ(character.CurrentState(), &fight);
    EXPECT_EQ(fight.entered, 1);
    EXPECT_EQ(idle.exited, 0);  // paused, not left
    EXPECT_FALSE(character.IsEnableToStartEvent);
    EXPECT_FALSE(character.IsEnableToHealOnSafeZone);

    // He goes back to idle first. Otherwise he would still be in the fight state, and a handler
    // that outlived the disabling could not be told from one that was dropped.
    character.ChangeState(KindOf<IdleState>(), true);
    character.SetEnabled(false);
    character.SetEnabled(true);
    Step();
    character.OnActivateFightState.Raise();
    EXPECT_EQ(character.CurrentState(), &idle);

    character.InitFighter(1, 10, character, false);
    character.OnActivateFightState.Raise();
    EXPECT_EQ(character.CurrentState(), &fight);
}

TEST_F(FighterTest, TheHealthBarFollowsOnlyWhileEnabled) {
    SceneObject& object = Root().AddChild("fighter");
    // The object stays inactive until the bar is set, because enabling the fighter is what binds
    // the bar to the health event.
    object.SetActive(false);
    Fighter& fighter = object.Add<Fighter>();
    fighter.SetHealthBar(&object.AddChild("bar").Add<HPBar>());
    object.SetActive(true);
    Step();
    EXPECT_EQ(fighter.OnHealthChanged.Count(), 1);
    fighter.SetEnabled(false);
    EXPECT_EQ(fighter.OnHealthChanged.Count(), 0);
    fighter.SetEnabled(true);
    // One handler and not two: every enabling is matched by the unbinding on disable, so handlers
    // do not pile up.
    EXPECT_EQ(fighter.OnHealthChanged.Count(), 1);
}

TEST_F(FighterTest, TheAttackClipsHitEventRaisesTheHitWithDamageAndIdAndInitSetsTheHitSpeed) {
    RegisterAnimationBehaviours();
    SceneObject& object = Root().AddChild("worker");
    Animator& animator = object.Add<Animator>(Controllers::Get("worker"));
    Fighter& fighter = object.Add<Fighter>();
    Step();
    // The speed has to be set before InitFighter, which is the call that writes it to the
    // animator.
    fighter.SetHitSpeed(1.5f);
    fighter.InitFighter(6, 10, fighter, false);
    EXPECT_FLOAT_EQ(animator.GetFloat("HitSpeed"), 1.5f);

    std::vector<std::pair<int, int>> hits;
    fighter.OnHitTarget.Bind(fighter, [&](int damage, int id) { hits.emplace_back(damage, id); });
    // The event's integer becomes the hit id and the damage comes from InitFighter, giving {6, 2}.
    // The direct call below takes the same path with id 0.
    AnimationEvents::Deliver(object, {.function = "HitTarget", .intValue = 2});
    fighter.HitTarget(0);
    EXPECT_EQ(hits, (std::vector<std::pair<int, int>>{{6, 2}, {6, 0}}));
}

}  // namespace
