/*
 * Plays one worker through walking, tool handling, interrupted tasks and special modes, then
 * checks the state, the animator parameters and the saved task that result. The fixture's
 * constructor builds the scene, steps it, initialises the character and then hooks a counter to
 * four of its events. A test gives an order through the mover or the character, lets simulated
 * time pass with RunFor, and reads the outcome from the shared pointers. The task tests compare
 * state objects by address, so a resumed task has to be the very object that was interrupted.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/AnimationBehaviours.h"
#include "characters/AroundPlacer.h"
#include "characters/BuildState.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterEffect.h"
#include "characters/CharacterMover.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/FightState.h"
#include "characters/GoToFinalPortalState.h"
#include "characters/HandTool.h"
#include "characters/HandToolsHandler.h"
#include "characters/HealOnBonfireState.h"
#include "characters/IdlePlace.h"
#include "characters/IdleState.h"
#include "characters/LevelSystemCharacter.h"
#include "combat/GuardBaseState.h"
#include "economy/IBuild.h"
#include "economy/ResourceType.h"
#include "events/InteractiveEvent.h"
#include "frame/EventManager.h"
#include "frame/FPSCounter.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyIK.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "support/EngineTest.h"

namespace {

/// A construction site as a builder sees it: stand positions round a centre, and nothing behind it.
class TestSite : public Component, public IBuild {
public:
    void AddAmount(int, ResourceType) override {}
    // Refuses the task, so work begins in these tests by calling StartBuilding on the character
    // itself.
    bool TakeTask(Character&) override { return false; }
    ::BuildingBase* BuildingBase() const override { return nullptr; }
    // Constantly true: the site does not report its own completion, and a test ends the work by
    // calling StopBuilding on the character.
    bool isBuilding() const override { return true; }
    ::AroundPlacer* AroundPlacer() const override { return placer; }
    ::AroundPlacer* placer = nullptr;
};

/// Counts a character's events.
class Counter : public Component {
public:
    // Counts rather than flags, so an event raised twice fails a test just as a missing one does.
    int started = 0, reached = 0, stopped = 0, stoppedBuilding = 0;
    void Started() { ++started; }
    void Reached() { ++reached; }
    void Stopped() { ++stopped; }
    void StoppedBuilding() { ++stoppedBuilding; }
    void Reset() { started = reached = stopped = stoppedBuilding = 0; }
};

/// One colonist with the worker's model controller, hand tools and real states on open ground, with a registry, a
/// roster that is never started, the shared stats and the camp's idle place.
class CharacterTest : public EngineTest {
protected:
    // Components go onto the worker before Step, and Init follows Step. The counter is hooked up
    // last, so whatever Init raises is not counted.
    CharacterTest() {
        RegisterAnimationBehaviours();
        NavMeshSource ground;
        ground.name = "ground";
        // A square of 60 by 60 round the origin. The points the tests send the worker to, such as
        // (-6, 0, 6) for the raid, lie well inside it.
        ground.groundPolygons.push_back({{-30, -30}, {30, -30}, {30, 30}, {-30, 30}});
        Navigation::Build(0, ground);

        SceneObject& services = Root().AddChild("services");
        registry = &services.Add<InstanceCollection>();
        services.Add<EventManager>();
        // The roster's object stays hidden, so the raid point and the registry entry that other
        // code looks up are filled in by hand below.
        SceneObject& rosterObject = Root().AddHiddenChild("roster");
        roster = &rosterObject.Add<CharactersContainer>();
        roster->_raidIdlePoints.emplace_back(&Root().AddChild("raid point", Vec3{-6, 0, 6}));
        registry->_charactersContainer = roster;
        stats = &Root().AddChild("stats").Add<CharacterStats>();
        particles = &Root().AddChild("particles");

        SceneObject& camp = Root().AddChild("camp", Vec3{8, 0, 8});
        AroundPlacer& campPlacer = camp.Add<AroundPlacer>();
        campPlacer.AddPosition(camp.AddChild("spot", Vec3{1, 0, 0}));
        camp.Add<IdlePlace>().SetAroundPlacer(&campPlacer);

        SceneObject& siteObject = Root().AddChild("site", Vec3{0, 0, -8});
        site = &siteObject.Add<TestSite>();
        site->placer = &siteObject.Add<AroundPlacer>();
        site->placer->AddPosition(siteObject.AddChild("spot", Vec3{0, 0, 1.5f}));

        SceneObject& worker = Root().AddChild("worker");
        animator = &worker.Add<Animator>(Controllers::Get("worker"));
        agent = &worker.Add<NavAgent>();
        ik = &worker.Add<BodyIK>();
        mover = &worker.Add<CharacterMover>();
        characterAnimator = &worker.Add<CharacterAnimator>();
        characterAnimator->_animator = animator;
        character = &worker.Add<Character>();
        counter = &worker.Add<Counter>();
        AddTools(worker);
        Step();
        character->Init(*stats, particles, nullptr);
        character->OnStartMove.Add(counter, &Counter::Started);
        character->OnReached.Add(counter, &Counter::Reached);
        character->OnStopMove.Add(counter, &Counter::Stopped);
        character->OnStopBuilding.Add(counter, &Counter::StoppedBuilding);
    }

    // Just the axe and the pickaxe get a grip for the left hand; the other tools have none, which
    // the tool test relies on. The order of the swords matters too: the position in the list plus
    // one is the weapon level the animator is given, so the club is 1 and the sword 2.
    void AddTools(SceneObject& worker) {
        SceneObject& holder = worker.AddChild("tools");
        tools = &holder.Add<HandToolsHandler>();
        // The tool type cannot be deduced from the name, so it is a template parameter of the
        // lambda's call operator, and callers have to spell out add.operator()<Axe>. Tools start
        // hidden, so that a test can see activation switch them on.
        auto add = [&holder]<class Tool>(const char* name) -> Tool& { return holder.AddHiddenChild(name).Add<Tool>(); };
        Axe& axe = add.operator()<Axe>("axe");
        axe._leftHandTarget = &axe.Object().AddChild("grip");
        Pickaxe& pickaxe = add.operator()<Pickaxe>("pickaxe");
        pickaxe._leftHandTarget = &pickaxe.Object().AddChild("grip");
        tools->_axe = axe;
        tools->_pickaxe = pickaxe;
        tools->_fishingRog = add.operator()<FishingRog>("rod");
        tools->_hammer = add.operator()<Hammer>("hammer");
        tools->_shovel = add.operator()<Shovel>("shovel");
        tools->_swords = {add.operator()<Sword>("club"), add.operator()<Sword>("sword")};
    }

    // Compares addresses: StateOf gives the character's own object for a state type, so this tells
    // which state is current without a cast or a type tag.
    template <class State>
    bool IsIn() const {
        return character->CurrentState() == character->StateOf<State>();
    }
    /// The fight as the detection collider starts it.
    void StartFight() { character->OnActivateFightState.Raise(); }
    // Returns void because gtest's ASSERT macros require it. A failed assertion leaves this helper
    // and marks the test as failed, but the calling test body runs on.
    void StartBuildingAtSite() {
        character->StartBuilding(site);
        ASSERT_TRUE(IsIn<BuildState>());
    }

    // Non-owning pointers into the scene under Root(); the objects that hold these components are
    // made in the constructor.
    InstanceCollection* registry = nullptr;
    CharactersContainer* roster = nullptr;
    CharacterStats* stats = nullptr;
    SceneObject* particles = nullptr;
    TestSite* site = nullptr;
    Animator* animator = nullptr;
    NavAgent* agent = nullptr;
    BodyIK* ik = nullptr;
    CharacterMover* mover = nullptr;
    CharacterAnimator* characterAnimator = nullptr;
    Character* character = nullptr;
    Counter* counter = nullptr;
    HandToolsHandler* tools = nullptr;
};

// The mover.

TEST_F(CharacterTest, EveryMoveOrderArrivesOnceAndOnlyAfterItsStartDelay) {
    struct Case {
        const char* what;
        std::vector<Vec3> orders;  // given 0.1 s apart
        // Expected number of start events, not of orders: two orders 0.1 s apart still give one
        // start, because the second arrives before the first one's 0.3 s delay is over.
        int started;
    };
    const Case cases[] = {
        {"one order", {Vec3{4, 0, 0}}, 1},
        {"a second order inside the delay replaces the first", {Vec3{4, 0, 0}, Vec3{-4, 0, 0}}, 1},
        {"an order to where it stands", {Vec3{0, 0, 0}}, 1},
    };
    for (const Case& c : cases) {
        // The previous case left the worker at its target, so it goes back to the origin, and the
        // counts are cleared after the step to leave out anything the jump itself caused.
        character->Object().SetPosition(Vec3{0});
        Step();
        counter->Reset();
        // With two orders the checks fall 0.1 s and 0.2 s after the first one, so an arrival seen
        // here would have come before even the first delay of 0.3 s ran out.
        for (const Vec3 point : c.orders) {
            mover->MoveToPoint(point, 0.3f, true);
            RunFor(0.1f);
            EXPECT_EQ(counter->reached, 0) << c.what << ": no arrival inside the delay";
        }
        // Long enough for the delay and the walk of four units; the IsMoving check below confirms
        // that the walk is over and not caught midway.
        RunFor(6);
        EXPECT_EQ(counter->started, c.started) << c.what;
        EXPECT_EQ(counter->reached, 1) << c.what;
        EXPECT_FALSE(mover->IsMoving()) << c.what;
        // Distance to the last order, which is the one that counts. The limit of 0.3 leaves room
        // for the agent's stopping distance of 0.1 and has nothing to do with the delay of the
        // same number.
        EXPECT_LT(Length(Flat(character->Position() - c.orders.back())), 0.3f) << c.what;
    }
}

// The stop comes 0.1 s into a delay of 0.3 s. One stop event is still expected although no start
// was raised, so listeners of OnStopMove must cope with a stop that has no matching start.
TEST_F(CharacterTest, AStopInsideTheDelayNeverStartsOrArrives) {
    mover->MoveToPoint(Vec3{5, 0, 0}, 0.3f, true);
    RunFor(0.1f);
    mover->ResetPath();
    RunFor(3);
    EXPECT_EQ(counter->started, 0);
    EXPECT_EQ(counter->reached, 0);
    EXPECT_EQ(counter->stopped, 1);
    EXPECT_LT(Length(character->Position()), 0.05f);
}

// The stopping distance is 0.1 at speed 6 and grows in proportion to speed; the flag doubles it.
// At speed 8 with the flag that is 2 * (8 / 6 * 0.1), about 0.267. The second half goes back to
// speed 6 without the flag and must land on 0.1 again, so nothing of the first call may linger.
TEST_F(CharacterTest, FasterAndShopCharactersCountAsArrivedFurtherOff) {
    stats->CurrentMoveSpeed = 8;
    mover->SetData(*stats, true);
    EXPECT_NEAR(agent->_stoppingDistance, 2 * (8.f / 6 * 0.1f), 1e-5f);
    stats->CurrentMoveSpeed = 6;
    mover->SetData(*stats, false);
    EXPECT_NEAR(agent->_stoppingDistance, 0.1f, 1e-6f);
}

// The animator.

TEST_F(CharacterTest, AStopRightAfterAMoveCancelsItsGaitStep) {
    // The events are raised directly, without the mover, so the animator's reaction is tested
    // alone. The raised number is the gait that should end up in InputMagnitude, but it is written
    // a moment after the event.
    character->OnStartMove.Raise(1);
    RunFor(0.02f);
    character->OnStopMove.Raise();
    // This wait has to outlast the delayed gait step, or the test would pass without the step
    // being cancelled. The second half shows that 0.1 s is enough for an uncancelled one.
    RunFor(0.2f);
    EXPECT_EQ(animator->GetFloat("InputMagnitude"), 0) << "a stopped character does not run on";
    EXPECT_TRUE(animator->GetBool("IsStop"));

    character->OnStartMove.Raise(0.5f);
    RunFor(0.1f);
    EXPECT_EQ(animator->GetFloat("InputMagnitude"), 0.5f);
    EXPECT_FALSE(animator->GetBool("IsStop"));
}

TEST_F(CharacterTest, PacesComeFromTheStatsAndTheCharactersOwnBuffs) {
    // The pace is accepted within a range from the base speed of 6 up to 15 percent more, 6 * 1.15
    // = 6.9, so several draws are taken. The returned value must equal the one written to the
    // animator.
    for (int i = 0; i < 20; ++i) {
        const float pace = characterAnimator->SetAnimationSpeed(*stats);
        EXPECT_GE(pace, 6.f);
        EXPECT_LE(pace, 6.9f + 1e-4f);
        EXPECT_EQ(animator->GetFloat("MoveMultiplier"), pace);
    }
    stats->CurrentWoodGatheringSpeed = 1.5f;  // a double-speed boost halves the duration
    character->Effect->StoneGatheringBuff = 1.5f;
    // The edits above are plain field writes, so this call carries them to the animator. The wood
    // speed comes from the stats shared by the characters, where a smaller number is faster; the
    // stone buff belongs to this character and shows up unchanged as 1.5. Building has neither and
    // stays at 1.
    characterAnimator->SetAnimationSpeed(*stats);
    EXPECT_FLOAT_EQ(animator->GetFloat("WoodChoppingMultiplier"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("StoneMiningMultiplier"), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("BuildingMultiplier"), 1);
}

TEST_F(CharacterTest, EachResourceShowsItsToolWithTheLeftHandOnItsGrip) {
    struct Case {
        ResourceType type;
        // Matters for food, which is fished with the rod when this is true and gathered with empty
        // hands when it is false.
        bool rod;
        HandTool* tool;
        SceneObject* grip;
    };
    const Case cases[] = {
        {ResourceType::Stone, false, tools->GetPickaxe(), tools->GetPickaxe()->LeftHandTarget()},
        {ResourceType::Iron, false, tools->GetPickaxe(), tools->GetPickaxe()->LeftHandTarget()},
        {ResourceType::Tree, false, tools->GetAxe(), tools->GetAxe()->LeftHandTarget()},
        {ResourceType::Food, true, tools->GetFishingRog(), nullptr},
        {ResourceType::Food, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        characterAnimator->ActivateHandTool(c.type, c.rod);
        EXPECT_EQ(characterAnimator->CurrentTool(), c.tool) << static_cast<int>(c.type);
        EXPECT_EQ(characterAnimator->IsToolActive(), c.tool != nullptr);
        if (c.tool) {
            EXPECT_TRUE(c.tool->Object().IsActiveSelf());
        }
        // The hand's target and its weight must change together: a tool without a grip leaves the
        // target null and the weight 0, so the left hand follows the animation.
        EXPECT_EQ(ik->LeftHand().target.Get(), c.grip);
        EXPECT_EQ(ik->LeftHand().positionWeight, c.grip ? 1.f : 0.f);
        // Also called in the case that drew no tool, so it has to accept empty hands. It must
        // clear the hand's target as well as hide the tool, or the left hand would keep reaching
        // for the grip of a hidden pickaxe or axe.
        characterAnimator->DeactivateTool();
        if (c.tool) {
            EXPECT_FALSE(c.tool->Object().IsActiveSelf());
        }
        EXPECT_EQ(ik->LeftHand().target.Get(), nullptr);
    }
}

TEST_F(CharacterTest, TheBestCraftedWeaponIsDrawnAndPutAwayAtOnce) {
    characterAnimator->ActivateWeapon();
    EXPECT_EQ(characterAnimator->CurrentTool(), nullptr) << "no weapon without a crafted one";

    // Both weapons count as crafted, so the choice is between the two, and the later entry in the
    // sword list must win.
    Prefs::SetInt("craft_lvl_weapon_club", 1);
    Prefs::SetInt("craft_lvl_weapon_sword", 1);
    characterAnimator->ActivateWeapon();
    EXPECT_EQ(characterAnimator->CurrentTool(), tools->Swords()[1].Get());
    character->OnStartFight.Raise();
    EXPECT_EQ(animator->GetInt("WeaponLevel"), 2);

    // Game time stands still from here on, so the trigger can be reset just by a timer that runs
    // on real time. The wait of 1.05 s goes a little past that timer's one second.
    Time::SetScale(0);
    characterAnimator->DeactivateTool();
    EXPECT_TRUE(animator->IsTriggerSet("FastExitFromFight"));
    RunFor(1.05f);
    EXPECT_FALSE(animator->IsTriggerSet("FastExitFromFight")) << "reset after a real second, also at scale 0";
    // The time scale is global state, not part of the character, so it is put back before the test
    // ends.
    Time::SetScale(1);
}

// Tasks, pause and continue.

TEST_F(CharacterTest, AFightPausesTheTaskWhichResumesAfterIt) {
    StartBuildingAtSite();
    // Kept to prove identity later: resuming has to return to this very state object, which holds
    // the interrupted work.
    BaseState* build = character->CurrentState();
    StartFight();
    EXPECT_TRUE(IsIn<FightState>());
    EXPECT_EQ(character->PreviousState(), build);
    StartFight();  // a second pause inside the fight remembers nothing new
    EXPECT_EQ(character->PreviousState(), build);

    // Resuming also empties PreviousState, so a second call would have nothing to go back to. The
    // look-at point is checked because it comes from the site, which shows that the state was
    // really entered again and not merely made current.
    character->ContinuePreviousTask();
    EXPECT_EQ(character->CurrentState(), build);
    EXPECT_EQ(character->PreviousState(), nullptr);
    EXPECT_EQ(character->State, CharacterState::NotIdle);
    EXPECT_EQ(character->LookAtPoint(), site->placer->CentralLookAtPoint());
}

TEST_F(CharacterTest, WhileTheRosterGuardsTheBaseAResumingCharacterJoinsTheRaid) {
    StartBuildingAtSite();
    BaseState* build = character->CurrentState();
    StartFight();
    // Set before the continuation: ContinuePreviousTask looks at the roster's event first and
    // sends the character to the raid in place of its saved task.
    roster->SetState(InteractiveEvent::GuardBase);
    character->ContinuePreviousTask();
    EXPECT_TRUE(IsIn<GuardBaseState>());
    EXPECT_EQ(character->PreviousState(), build) << "the task waits for the raid's end";

    // The roster's event has to be cleared before the finish animation is played; while it is
    // GuardBase, a continuation leads straight back into the raid, as the first half of this test
    // shows.
    roster->SetState(InteractiveEvent::Empty);
    character->PlayEventFinishAnimation();
    EXPECT_EQ(character->CurrentState(), build) << "a raid is never resumed; the task is";
}

TEST_F(CharacterTest, ARaidTakesAFightingCharacterAndKeepsItsTask) {
    StartBuildingAtSite();
    BaseState* build = character->CurrentState();
    StartFight();
    int stoppedFights = 0;
    // The lambda refers to a local of this test, so it is valid just as long as the body runs. The
    // raid must end the fight through this event once, so that the fight's listeners can clean up.
    character->OnStopFight.Bind(*counter, [&stoppedFights] { ++stoppedFights; });
    character->PrepareForRaid(*roster->_raidIdlePoints[0]);
    EXPECT_EQ(stoppedFights, 1);
    EXPECT_TRUE(IsIn<GuardBaseState>());
    EXPECT_EQ(character->PreviousState(), build);
    // The raid point is about 8.5 units from the origin, where the worker was placed, so this also
    // checks that joining the raid really makes it walk there.
    RunFor(6);
    EXPECT_LT(Length(Flat(character->Position() - roster->_raidIdlePoints[0]->Position())), 0.5f);
}

TEST_F(CharacterTest, AFinishedSiteIsForgottenWhereverTheBuilderWasTaken) {
    struct Case {
        const char* what;
        // Run inside the loop after building has begun, so the cases differ in what pulls the
        // builder away and share the rest.
        std::function<void()> take;
        // A pointer to one instantiation of IsIn, which lets the table name the expected state
        // type; the loop calls it through this.
        bool (CharacterTest::*staysIn)() const;
    };
    const Case cases[] = {
        {"a fight", [this] { StartFight(); }, &CharacterTest::IsIn<FightState>},
        {"a raid", [this] { character->PrepareForRaid(*roster->_raidIdlePoints[0]); },
         &CharacterTest::IsIn<GuardBaseState>},
        {"the final run",
         [this] {
             // Pausing first gives the character a remembered site, without which there would be
             // nothing for StopBuilding to forget in this case.
             character->PauseCurrentTask();
             character->GoOnFinalPortal(Vec3{5, 0, 5}, *roster);
         },
         &CharacterTest::IsIn<GoToFinalPortalState>},
    };
    for (const Case& c : cases) {
        // Init takes the worker out of the state the last case left it in. The listeners added in
        // the constructor must survive it, since the count below depends on them.
        character->Init(*stats, particles, nullptr);
        StartBuildingAtSite();
        c.take();
        counter->Reset();
        // Has to drop both links to the site, the current building and the remembered state. If
        // the remembered one stayed, the next ContinuePreviousTask would send the builder back to
        // a finished site.
        character->StopBuilding();
        EXPECT_EQ(counter->stoppedBuilding, 1) << c.what;
        EXPECT_TRUE((this->*c.staysIn)()) << c.what << ": the builder stays where it was taken";
        EXPECT_EQ(character->PreviousState(), nullptr) << c.what << ": the finished site is not resumed";
        EXPECT_EQ(character->CurrentBuilding(), nullptr);
    }
}

TEST_F(CharacterTest, ALeavingBuilderInterruptedByAFightDoesNotGoBackToTheFinishedSite) {
    // The order is the point here: the builder is told to leave while the fight is still on, and
    // the site finishes afterwards. Leaving must not keep the site as a task to come back to.
    StartBuildingAtSite();
    StartFight();
    character->FinishTaskAndGoAway();
    character->StopBuilding();
    EXPECT_EQ(character->PreviousState(), nullptr);
}

TEST_F(CharacterTest, ARaidFromTheBonfireKeepsTheTaskFromBeforeTheBeating) {
    StartBuildingAtSite();
    BaseState* build = character->CurrentState();
    StartFight();
    // Health is written directly, so the worker is beaten without a fight being played out.
    character->CurrentHealth = 1;
    character->GoHealing();
    ASSERT_TRUE(IsIn<HealOnBonfireState>());
    EXPECT_EQ(character->State, CharacterState::HealingOnBoneFire);

    // This is the third interruption in a row: fight, bonfire, raid. Each may replace the current
    // state, but the remembered one must stay the building, or the worker would return to the fire
    // or the fight once the raid is over.
    character->PrepareForRaid(*roster->_raidIdlePoints[0]);
    EXPECT_TRUE(IsIn<GuardBaseState>());
    EXPECT_EQ(character->PreviousState(), build) << "the remembered trip is not overwritten by the bonfire";
    character->PlayEventFinishAnimation();
    EXPECT_EQ(character->CurrentState(), build);
    EXPECT_EQ(character->State, CharacterState::NotIdle);
}

TEST_F(CharacterTest, ASiteFinishedDuringARaidLeavesItsBeatenBuilderHealingAtTheFire) {
    StartBuildingAtSite();
    StartFight();
    character->CurrentHealth = 1;
    character->GoHealing();
    // The raid begins after the worker has gone to the fire and PrepareForRaid is not called, so
    // StopBuilding is the one call left that could pull it away.
    roster->SetState(InteractiveEvent::GuardBase);
    character->StopBuilding();
    EXPECT_TRUE(IsIn<HealOnBonfireState>()) << "not pulled into the raid half healed";
    EXPECT_EQ(character->State, CharacterState::HealingOnBoneFire);
    EXPECT_FALSE(character->IsEnableToContinueTask);
}

TEST_F(CharacterTest, ATaskResumedAfterTheBonfireIsBusy) {
    StartBuildingAtSite();
    BaseState* build = character->CurrentState();
    StartFight();
    character->CurrentHealth = 1;
    character->GoHealing();
    character->ApplyHealSpell(nullptr);  // the stay ends at once and the task is taken up
    EXPECT_EQ(character->CurrentState(), build);
    // The mark left by the bonfire has to be replaced by NotIdle and not by Idle, because an idle
    // character counts as free for other work while it is building.
    EXPECT_EQ(character->State, CharacterState::NotIdle);
}

// Special modes.

TEST_F(CharacterTest, ALandingLeavesACharacterThatAnEventOrTheFinalRunTookInMidFall) {
    // Falling from the portal and walking to the final one both carry the mark OnPortal, so Land
    // cannot decide by that mark alone. It may free the character just when nothing else has taken
    // it since ExitFromPortal; otherwise a raider or a runner would be marked idle.
    character->ExitFromPortal();
    character->PrepareForRaid(*roster->_raidIdlePoints[0]);
    character->Land();
    EXPECT_TRUE(IsIn<GuardBaseState>());
    EXPECT_EQ(character->State, CharacterState::NotIdle);

    character->Init(*stats, particles, nullptr);
    character->ExitFromPortal();
    character->GoOnFinalPortal(Vec3{4, 0, 4}, *roster);
    character->Land();
    EXPECT_TRUE(IsIn<GoToFinalPortalState>());
    EXPECT_EQ(character->State, CharacterState::OnPortal);

    character->Init(*stats, particles, nullptr);
    character->ExitFromPortal();
    EXPECT_EQ(character->State, CharacterState::OnPortal);
    character->Land();
    EXPECT_EQ(character->State, CharacterState::Idle) << "a plain landing makes it free for work";
}

TEST_F(CharacterTest, TheRiseSpellGrowsAndShrinksBackAndSurvivesAHealthSkill) {
    character->InitFighter(1, 8, *character, false);
    // The arguments are size, damage factor, health factor and animation speed, so the start
    // health of 8 becomes 8 * 3 = 24.
    character->ScaleUp(2, 2, 3, 0.5f, nullptr);
    EXPECT_TRUE(character->IsRised());
    EXPECT_EQ(character->DefaultHealth, 24);
    EXPECT_EQ(animator->Speed(), 0.5f);
    RunFor(0.6f);
    EXPECT_NEAR(character->Object().LocalScale().x, 2, 1e-4f);

    // The skill doubles the start health to 16 and the rise keeps its factor, 16 * 3 = 48.
    // Shrinking must then give 16; going back to a value saved before the skill would give 8 and
    // lose the upgrade.
    character->UpgradeUniqStatsForChar(ParamCharForUpdgrade::Health, 100);
    EXPECT_EQ(character->DefaultHealth, 48) << "twice the start health, still risen three times";
    character->ScaleDown();
    EXPECT_EQ(character->DefaultHealth, 16);
    character->ScaleDown();  // not risen: nothing
    EXPECT_EQ(character->DefaultHealth, 16);
    RunFor(0.6f);
    EXPECT_NEAR(character->Object().LocalScale().x, 1, 1e-4f);
    EXPECT_EQ(animator->Speed(), 1);
}

TEST_F(CharacterTest, TheDamageSkillActsOnceApplied) {
    struct Case {
        float percent;
        int buff;
    };
    stats->CurrentDamage = 2;
    // The buff is one plus percent / 100 rounded to a whole number, with halves going to the even
    // one: 50 gives 1 + 0, 150 gives 1 + 2 and 250 also gives 1 + 2. The last case goes down from
    // 3 to 2, which shows that a skill replaces the earlier buff.
    for (const Case c : {Case{50, 1}, Case{150, 3}, Case{250, 3}, Case{100, 2}}) {
        character->UpgradeUniqStatsForChar(ParamCharForUpdgrade::Damage, c.percent);
        EXPECT_EQ(character->Effect->DamageBuff, c.buff) << c.percent;
        EXPECT_EQ(character->Damage, 2 * c.buff) << c.percent;
    }
    // The skill stands at 100 percent here, so damage is 2 * 2 = 4 and the rise makes it 4 * 3 =
    // 12. Applying the same skill again must leave 12, and shrinking takes off just the rise.
    character->ScaleUp(1.5f, 3, 1, 1, nullptr);
    character->UpgradeUniqStatsForChar(ParamCharForUpdgrade::Damage, 100);
    EXPECT_EQ(character->Damage, 12) << "a running rise keeps its factor";
    character->ScaleDown();
    EXPECT_EQ(character->Damage, 4);
}

TEST_F(CharacterTest, OnlyTheLearnedSkillPlaysItsParticle) {
    const int id = character->ID();
    EXPECT_FALSE(character->IsAbilityEnable(ParamCharForUpdgrade::Damage)) << "level 0 has no skill";
    // Both entries are stored under the character's id: the level says that a skill was bought,
    // the type says which one. A level above 0 does not enable other skills.
    Prefs::SetInt(LevelSystemCharacter::LevelKey(id), 1);
    Prefs::SetInt(LevelSystemCharacter::ParamTypeKey(id), static_cast<int>(ParamCharForUpdgrade::SpeedStone));
    EXPECT_TRUE(character->IsAbilityEnable(ParamCharForUpdgrade::SpeedStone));
    EXPECT_FALSE(character->IsAbilityEnable(ParamCharForUpdgrade::SpeedWood));
}

// The low-frame-rate guard.

TEST_F(CharacterTest, AtALowFrameRateTheArrivalDistanceDoublesOnceAndComesBack) {
    // The counter is registered before the second worker exists. The fixture's own worker was
    // initialised without one, so the test makes a late one and watches that.
    FPSCounter& fps = Root().AddChild("fps").Add<FPSCounter>();
    registry->_fPSCounter = fps;
    SceneObject& other = Root().AddChild("late worker");
    other.Add<Animator>(Controllers::Get("worker"));
    NavAgent& otherAgent = other.Add<NavAgent>();
    other.Add<CharacterMover>();
    other.Add<CharacterAnimator>()._animator = other.Find<Animator>();
    Character& late = other.Add<Character>();
    Step();
    late.Init(*stats, particles, nullptr);
    // Two units under the ground, to check that the guard also corrects a character that has sunk.
    late.Object().SetPosition(Vec3{0, -2, 0});

    // Frames of 1/12 s, about 26 of them. However many of those are slow, the distance must go
    // from 0.1 to 0.2 once and not double again.
    RunFor(2.2f, 1.f / 12);
    EXPECT_NEAR(otherAgent._stoppingDistance, 0.2f, 1e-5f);
    EXPECT_EQ(late.Position().y, 0) << "lifted back onto the ground";
    late.SetData();  // a doubled distance stays doubled while the rate is low
    EXPECT_NEAR(otherAgent._stoppingDistance, 0.2f, 1e-5f);
    // The same stretch at 60 frames per second must undo the doubling once, back to 0.1 and not
    // below it.
    RunFor(2.2f, 1.f / 60);
    EXPECT_NEAR(otherAgent._stoppingDistance, 0.1f, 1e-5f);
}

}  // namespace
