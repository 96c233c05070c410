/*
 * Checks the rules for switching states, both on a bare StateSwitcher and through a character with
 * a full state table. Each state is replaced by a version that writes its steps to one shared log,
 * so a test can compare the exact order of enter, exit, pause and continue. Two flags on the
 * owner, for healing in the safe zone and for starting events, are compared as well, since a
 * switch sets them from the new state. Tests that use the table call InstallAll first, which
 * leaves the log empty.
 */
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "characters/BaseState.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterMover.h"
#include "characters/CharacterStats.h"
#include "characters/FightState.h"
#include "characters/GoToFinalPortalState.h"
#include "characters/HealOnBonfireState.h"
#include "characters/IdleState.h"
#include "characters/ImprisonedState.h"
#include "characters/StateSwitcher.h"
#include "events/EventBaseState.h"
#include "support/EngineTest.h"

namespace {

using Log = std::vector<std::string>;

/// A state of kind `Kind` that notes its steps.
template <class Kind>
struct Noted : Kind {
    // The name and the log come first and the rest goes on to the constructor of Kind. The log is
    // kept by reference, so it must outlive the state.
    template <class... Parts>
    Noted(std::string name, Log& log, Parts&&... parts)
        : Kind(std::forward<Parts>(parts)...), name(std::move(name)), log(log) {}
    // None of these overrides calls the version in Kind. The real behaviour never starts, which is
    // why the fixture can build states with null or idle parts.
    void Enter() override { log.push_back("enter " + name); }
    void Exit() override { log.push_back("exit " + name); }
    void Pause() override { log.push_back("pause " + name); }
    std::string name;
    Log& log;
};

// A kind known only to this test, so the switcher can have no rule of its own for it and the
// default flags show.
struct WorkState : BaseState {};
// The switcher cannot know this type by name, so its row in the flag table shows that deriving
// from EventBaseState is enough to block events.
struct RaidGuardState : EventBaseState {};
/// A task that knows how to resume and where to face then.
struct ResumableState : Noted<BaseState> {
    using Noted::Noted;
    // Returns a point other than zero, so the result cannot be mistaken for that of the inherited
    // Continue. It also leaves the current state alone.
    Vec3 Continue(CharacterMover&) override {
        log.push_back("continue " + name);
        return Vec3{1, 2, 3};
    }
};

class TestCharacter : public Character {
public:
    // Hands the table to SetStates, which takes it over, and names the state to begin in.
    void Install(StateTable states, StateKind initial) { SetStates(std::move(states), initial); }
};

// Holds one character with a mover, and the parts some states want in their constructors. The log
// is shared by the states a test builds, so their entries interleave in true order.
class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        SceneObject& object = Root().AddChild("worker");
        character = &object.Add<TestCharacter>();
        mover = &object.Add<CharacterMover>();
        // The states only keep these; on a hidden object they never run.
        SceneObject& parts = Root().AddHiddenChild("parts");
        animator = &parts.Add<CharacterAnimator>();
        stats = &parts.Add<CharacterStats>();
        Step();
    }

    /// A noted state of kind `Kind`, built with the character's parts as the kind needs them.
    template <class Kind, class State = Noted<Kind>>
    std::unique_ptr<State> Make(std::string name) {
        // The kinds differ in their constructor arguments. With if constexpr only the matching
        // branch is compiled for a kind; a plain if would have to compile all of them and fail.
        if constexpr (std::is_same_v<Kind, FightState>) {
            return std::make_unique<State>(std::move(name), log, *character, *animator, *mover, nullptr, nullptr);
        } else if constexpr (std::is_same_v<Kind, IdleState>) {
            return std::make_unique<State>(std::move(name), log, *character, *animator);
        } else if constexpr (std::is_same_v<Kind, HealOnBonfireState>) {
            return std::make_unique<State>(std::move(name), log, *character, *stats, nullptr);
        } else if constexpr (std::is_same_v<Kind, ImprisonedState>) {
            return std::make_unique<State>(std::move(name), log, *character, *mover, *animator);
        } else if constexpr (std::is_same_v<Kind, GoToFinalPortalState>) {
            return std::make_unique<State>(std::move(name), log, *character);
        } else {
            // Any other kind is built without parts, so a new kind that needs some must get its
            // own branch above.
            return std::make_unique<State>(std::move(name), log);
        }
    }

    /// A noted state keyed by its kind, as an agent's table keys its states.
    template <class Kind, class State = Noted<Kind>>
    void Put(Character::StateTable& table, std::string name) {
        // The key is Kind, not the noted type derived from it, so a lookup by KindOf<IdleState>()
        // finds the noted idle state.
        table[KindOf<Kind>()] = Make<Kind, State>(std::move(name));
    }

    /// A character whose table holds every kind the switcher tells apart.
    void InstallAll() {
        Character::StateTable table;
        Put<IdleState>(table, "idle");
        Put<WorkState>(table, "work");
        Put<FightState>(table, "fight");
        Put<HealOnBonfireState>(table, "bonfire");
        Put<ImprisonedState>(table, "captive");
        Put<RaidGuardState>(table, "guard");
        Put<GoToFinalPortalState>(table, "portal");
        // Passed as its own State because it is noted already; the default would wrap it a second
        // time, without the name and log its constructor needs.
        Put<ResumableState, ResumableState>(table, "resumable");
        character->Install(std::move(table), KindOf<IdleState>());
        // Drops whatever the installation logged, so that a test sees only its own switches.
        log.clear();
    }

    Log log;
    TestCharacter* character = nullptr;
    CharacterMover* mover = nullptr;
    CharacterAnimator* animator = nullptr;
    CharacterStats* stats = nullptr;
};

TEST_F(StateMachineTest, EverySwitchSetsBothFlagsFromTheKindOfTheNewState) {
    InstallAll();
    struct Case {
        StateKind kind;
        bool healOnSafeZone;
        bool startEvent;
    };
    // The rows run in order on one character, so each switch leaves the state of the row above.
    // FightState comes twice and is thus entered from two different kinds. Only the fight and the
    // bonfire forbid healing, while the captive, the guard and the portal forbid just the start of
    // an event.
    const Case cases[] = {
        {KindOf<FightState>(), false, false},
        {KindOf<IdleState>(), true, true},
        {KindOf<HealOnBonfireState>(), false, false},
        {KindOf<ImprisonedState>(), true, false},
        {KindOf<WorkState>(), true, true},
        {KindOf<RaidGuardState>(), true, false},
        {KindOf<FightState>(), false, false},
        {KindOf<GoToFinalPortalState>(), true, false},
        {KindOf<ResumableState>(), true, true},
    };
    for (const Case& c : cases) {
        // Each case starts from the opposite flags, so that a switch that leaves one alone shows.
        character->IsEnableToHealOnSafeZone = !c.healOnSafeZone;
        character->IsEnableToStartEvent = !c.startEvent;
        character->ChangeState(c.kind, true);
        EXPECT_EQ(character->IsEnableToHealOnSafeZone, c.healOnSafeZone) << c.kind.name();
        EXPECT_EQ(character->IsEnableToStartEvent, c.startEvent) << c.kind.name();
        // The table must give back the very object that became current, not merely one of the same
        // kind.
        EXPECT_EQ(character->CurrentState(), character->GetState(c.kind));
    }
}

TEST_F(StateMachineTest, ConstructionEntersOnceAndSetsNoFlag) {
    Fighter& owner = Root().AddChild("owner").Add<Fighter>();
    owner.IsEnableToHealOnSafeZone = false;
    owner.IsEnableToStartEvent = false;
    // A fight would clear both flags if construction set them.
    auto fightState = Make<FightState>("fight");
    Noted<FightState>& fight = *fightState;
    StateSwitcher switcher{&fight, &owner};
    // The constructor enters the first state by itself, with no call to ChangeState.
    EXPECT_EQ(log, (Log{"enter fight"}));
    EXPECT_EQ(switcher.CurrentState(), &fight);
    EXPECT_FALSE(owner.IsEnableToHealOnSafeZone);
    EXPECT_FALSE(owner.IsEnableToStartEvent);
    // A null first state is accepted: there is nothing to enter, and the current state stays null.
    StateSwitcher empty{nullptr, &owner};
    EXPECT_EQ(empty.CurrentState(), nullptr);
}

TEST_F(StateMachineTest, ExitRunsOnlyWhenAskedAndASwitchToTheSameStateRestartsIt) {
    Fighter& owner = Root().AddChild("owner").Add<Fighter>();
    Noted<WorkState> work{"work", log};
    auto fightState = Make<FightState>("fight");
    Noted<FightState>& fight = *fightState;
    StateSwitcher switcher{&work, &owner};
    // With false the old state gets no Exit, so no "exit work" appears in the log.
    switcher.ChangeState(fight, false);
    // The fight is already current, yet it is left and entered again, which gives the "exit
    // fight", "enter fight" pair in the middle of the log.
    switcher.ChangeState(fight, true);
    switcher.ChangeState(work, true);
    EXPECT_EQ(log, (Log{"enter work", "enter fight", "exit fight", "enter fight", "exit fight", "enter work"}));
}

TEST_F(StateMachineTest, WritingTheCurrentStateRunsNothingAndKeepsTheFlags) {
    Fighter& owner = Root().AddChild("owner").Add<Fighter>();
    Noted<WorkState> work{"work", log};
    auto fightState = Make<FightState>("fight");
    Noted<FightState>& fight = *fightState;
    StateSwitcher switcher{&work, &owner};
    // Entering the fight clears both flags. A real switch to work would set them again, so finding
    // them still false below proves that SetCurrentState left them alone.
    switcher.ChangeState(fight, false);
    log.clear();
    switcher.SetCurrentState(&work);
    EXPECT_EQ(switcher.CurrentState(), &work);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(owner.IsEnableToHealOnSafeZone);
    EXPECT_FALSE(owner.IsEnableToStartEvent);
}

TEST_F(StateMachineTest, WithoutAnOwnerOrWithADestroyedOneNoFlagIsTouched) {
    Noted<WorkState> work{"work", log};
    auto fightState = Make<FightState>("fight");
    Noted<FightState>& fight = *fightState;
    StateSwitcher lumberjack{&work, nullptr};
    // With no owner there are no flags to set, and the switch must still go through.
    lumberjack.ChangeState(fight, true);
    EXPECT_EQ(lumberjack.CurrentState(), &fight);

    SceneObject& object = Root().AddChild("gone");
    Fighter& owner = object.Add<Fighter>();
    StateSwitcher orphan{&work, &owner};
    object.Destroy();
    // Lets the destruction take effect before the switcher is used again.
    Step();
    orphan.ChangeState(fight, true);  // must not reach the destroyed owner
    EXPECT_EQ(orphan.CurrentState(), &fight);
}

TEST_F(StateMachineTest, AStateWithoutItsOwnContinueResumesAsIdleFacingTheZeroPoint) {
    InstallAll();
    character->ChangeState(KindOf<WorkState>(), true);
    // Cleared by hand, so that finding it true at the end shows the change to idle was a full
    // switch that sets flags.
    character->IsEnableToStartEvent = false;
    log.clear();
    // The state is asked to resume while it is current, and the call itself replaces it: work is
    // exited and idle entered before the zero point comes back.
    const Vec3 lookAt = character->CurrentState()->Continue(*mover);
    EXPECT_EQ(lookAt, Vec3{0});
    EXPECT_EQ(character->CurrentState(), character->GetState(KindOf<IdleState>()));
    EXPECT_EQ(log, (Log{"exit work", "enter idle"}));
    EXPECT_TRUE(character->IsEnableToStartEvent);

    character->ChangeState(KindOf<ResumableState>(), true);
    log.clear();
    EXPECT_EQ(character->CurrentState()->Continue(*mover), (Vec3{1, 2, 3}));
    EXPECT_EQ(character->CurrentState(), character->GetState(KindOf<ResumableState>()));
    // No exit or enter in the log: a state that can resume stays current and is not restarted.
    EXPECT_EQ(log, (Log{"continue resumable"}));
}

}  // namespace
