/*
 * Plays the rescue event on the loaded island and checks the prisons, their guards, the captives
 * and the colony before and after it. The save decides each scenario: a fixture sets its fields,
 * and SetUp turns them into Prefs keys, loads the map and lists the workers. StartRescue then
 * launches the event through the game's own scheduler, and RunUntil steps the game until a
 * condition holds or its time runs out. The derived fixtures change only the fields, so they must
 * set them before they call the base SetUp.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/BuildState.h"
#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/CollectState.h"
#include "characters/IdleState.h"
#include "characters/ImprisonedState.h"
#include "characters/UnloadingState.h"
#include "combat/Enemy.h"
#include "combat/SpellAction.h"
#include "economy/CraftEffect.h"
#include "events/GameEventsByTimerModel.h"
#include "events/RescueState.h"
#include "events/SavingCharacterHandler.h"
#include "events/SavingCharactersContainer.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DialogueUI.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Content.h"
#include "platform/core/Format.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"

namespace {

constexpr float kRingMargin = 1.5f;  // metres by which the main zone's enemy ring reaches past its edge

// Adds the growth of every territory level to the starting distance, so the result is the zone at
// its largest, not the size it has in the loaded save. It reads the same map data as the content,
// so a change to the levels moves the guards' limit in the test with it.
float FullMainZone() {
    const Data& map = Content::Load("maps/island.yaml");
    float size = map["zone"]["startDistance"].Float();
    for (const Data& level : map["territory"].Items("levels")) size += level["grow"].Float();
    return size;
}

// Both keys are per slot: this one marks a captive as already rescued, while the one from Open
// marks a slot whose captive may be rescued. A won rescue sets the first and clears the second.
std::string Saved(int slot) { return SavingCharacterHandler::kCharacterSavedKeyPrefix + std::to_string(slot); }
std::string Open(int slot) { return Format(CraftEffect::kCanSaveCharacterKey, slot); }

/// The island after the tutorial with prisons whose slots the test opens; the rescue is started as the day-night
/// clock starts it.
class IslandRescue : public GameSceneTest {
protected:
    // Every key is written before Load, so that the scene comes up with the band, the rescued
    // captives and the open slot already in the save.
    void SetUp() override {
        Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
        Prefs::SetInt(CharacterStats::kCharactersCountKey, bandSize);
        // Slots below savedBefore count as rescued: with savedBefore = 2, slots 0 and 1 get the
        // key and slot 2 keeps its captive.
        for (int slot = 0; slot < 3; ++slot) {
            if (slot < savedBefore) Prefs::SetInt(Saved(slot), 1);
        }
        Prefs::SetInt(Open(openSlot), 1);
        // Zero means that the key is not written, so the worker keeps the game's own value; the
        // same goes for damage.
        if (health > 0) Prefs::SetInt(CharacterStats::kHealthKey, health);
        if (damage > 0) Prefs::SetInt(CharacterStats::kDamageKey, damage);
        Load("map_1");
        RunFor(3);
        registry = InstanceCollection::Instance.Get();
        ASSERT_NE(registry, nullptr);
        rescues = registry->SavingCharactersContainer().Get();
        ASSERT_NE(rescues, nullptr);
        // The list is taken once, before any rescue, so a captive freed later is not in it and has
        // to be checked separately.
        for (Character* worker :
             registry->CharactersContainer()->GetActiveCharacters(SpellAction::Null, true).ToVector())
            workers.push_back(worker);
        // Bound after the load, so the counter holds only rescues made during the test, not those
        // the save began with.
        EventManager::Instance->OnNewCharacterSaved.Bind(listener, [this] { ++saved; });
    }

    SavingCharacterHandler& Prison(int slot) const { return *rescues->SavingCharacterHandlers()[slot]; }

    // Lets the scheduler choose the event itself and stops unless it chose the rescue. This proves
    // that the save's open slot is enough to bring a rescue up.
    void StartRescue() {
        GameEventsByTimerModel& scheduler = *registry->GameEvents();
        scheduler.DefineNextEvent();
        ASSERT_EQ(scheduler.CurrentEvent()->CurrentEvent, EventList::Rescue);
        scheduler.RunTimerForEvent();
    }

    // Tests the condition before each step of 0.1 seconds and once more after the last one. A
    // condition that already holds costs no game time, and one that comes true in the final step
    // still counts.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f) {
            if (done()) return true;
            RunFor(0.1f);
        }
        return done();
    }

    // A worker may be in another state while the rescue is still its previous event state; it
    // counts as rescuing then too, so a passing interruption is not taken for the end of the
    // rescue.
    static bool Rescuing(const Character& worker) {
        return worker.CurrentState() == worker.GetState(KindOf<RescueState>()) ||
               worker.PreviousEventState() == worker.GetState(KindOf<RescueState>());
    }
    // Idle counts as work, since a worker with nothing to do is still back in the colony's
    // routine. The flag must hold as well: one of these states alone is not enough.
    static bool AtWork(const Character& worker) {
        const BaseState* state = worker.CurrentState();
        return worker.IsEnableToContinueTask &&
               (state == worker.GetState(KindOf<CollectState>()) ||
                state == worker.GetState(KindOf<UnloadingState>()) || state == worker.GetState(KindOf<BuildState>()) ||
                state == worker.GetState(KindOf<IdleState>()));
    }

    /// The screen, the camera and the speed come back, and nobody is left in the rescue once its last fights are
    /// over.
    void ExpectTheColonyBack() {
        // The camera is waited for first because the two checks after it look only once, at the
        // moment it is back to normal. The workers get a longer wait of their own.
        EXPECT_TRUE(RunUntil([&] { return registry->CameraController()->State() == CameraState::Normal; }, 10));
        EXPECT_EQ(registry->CanvasUIScreens()->GetCanvasMode(), CanvasMode::NormalMode);
        EXPECT_FALSE(registry->GameEvents()->AnEventRuns());
        EXPECT_TRUE(RunUntil(
            [&] { return std::none_of(workers.begin(), workers.end(), [](Character* w) { return Rescuing(*w); }); },
            60));
    }

    int bandSize = 3;
    int savedBefore = 0;
    int openSlot = 0;
    int health = 0;
    int damage = 0;
    InstanceCollection* registry = nullptr;
    SavingCharactersContainer* rescues = nullptr;
    std::vector<Character*> workers;
    Tracked listener;
    int saved = 0;
};

// Uses the default fixture, with no captive rescued, so all three prisons must still be occupied.
TEST_F(IslandRescue, ThreePrisonsHoldTheirCaptivesWithTheirGuardsOutsideTheFullZone) {
    ASSERT_EQ(rescues->SavingCharacterHandlers().size(), 3u);
    const NavMesh* wander = Navigation::MeshFor(Navigation::GraphMask("wander"));
    ASSERT_NE(wander, nullptr);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE("prison " + std::to_string(slot));
        SavingCharacterHandler& prison = Prison(slot);
        EXPECT_FALSE(prison.IsCollected());
        const Character& captive = *prison._character;
        EXPECT_EQ(captive.CurrentState(), captive.GetState(KindOf<ImprisonedState>()));
        EXPECT_EQ(captive.State, CharacterState::Imprisoned);
        const Vec3 at = prison.Object().Position();
        EXPECT_GE(at.x, 14);
        EXPECT_LE(at.x, 30);
        EXPECT_GE(at.z, 0);
        EXPECT_LE(at.z, 24);
        int guards = 0;
        for (const Enemy* enemy : Scenes::FindAll<Enemy>()) {
            // Enemies that guard nothing or guard another prison are passed over, so the count and
            // the distance concern this slot's guards alone.
            if (!enemy->IsGuarding || enemy->GuardingID != slot) continue;
            ++guards;
            const Vec3 stand = enemy->Object().Position();
            // The distance is measured on the ground plane from the world's origin, leaving height
            // out.
            EXPECT_GT(Length(Vec2{stand.x, stand.z}), FullMainZone() + kRingMargin);
        }
        EXPECT_GE(guards, 2);
        EXPECT_EQ(prison.NotWalkableZone() != nullptr, slot == 0) << "only the first has its enemy-free ground";
    }
    // The creatures' mesh leaves the first prison's opening out.
    const Vec3 gate = Prison(0).NotWalkableZone()->Position();
    EXPECT_FALSE(wander->Nearest(gate, 0.5f).has_value());
}

// Needs no running rescue: the hint alone must make the captive in slot 0 speak, and the other two
// must stay silent.
TEST_F(IslandRescue, TheTutorialsRescueHintHasTheFirstCaptiveCallForHelp) {
    // The script reads its step when it is made.
    Prefs::SetInt(TutorList::kCurrentStepKey, SavingCharacterHandler::kTutorialRescueStep);
    TutorList& tutorial = Root().AddChild("tutorial").Add<TutorList>();
    tutorial.ShowNextHint();
    RunFor(0.2f);
    const DialogueUI& bubble = *Prison(0)._character->Dialogue();
    EXPECT_TRUE(bubble.IsActive());
    // Compared with the localized phrase instead of a fixed text, so the check does not depend on
    // the language.
    EXPECT_EQ(bubble._text->Value(), Localization::Get("Phrases/charRescue_tutor"));
    for (int slot : {1, 2}) EXPECT_FALSE(Prison(slot)._character->Dialogue()->IsActive()) << slot;
}

// No time is run between the start and the first checks, so the hidden interface, the running
// event and the workers' states must all be in place when StartRescue returns.
TEST_F(IslandRescue, TheFirstRescueFreesTheCaptiveAndGivesTheColonyBack) {
    StartRescue();
    EXPECT_EQ(registry->CanvasUIScreens()->GetCanvasMode(), CanvasMode::HideMode);
    EXPECT_TRUE(registry->GameEvents()->AnEventRuns()) << "the clock skips a timed event that falls due meanwhile";
    for (Character* worker : workers) EXPECT_TRUE(Rescuing(*worker)) << worker->Object().Name();
    ASSERT_TRUE(RunUntil([&] { return Prison(0).IsCollected(); }, 240)) << "the band frees the first captive";

    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Prefs::GetInt(Saved(0)), 1);
    // The slot is closed again with the rescue; a key left at 1 would keep offering a captive who
    // is already free.
    EXPECT_EQ(Prefs::GetInt(Open(0)), 0);
    EXPECT_FALSE(Prison(0).NotWalkableZone()->IsActive());
    ExpectTheColonyBack();
    Character& captive = *Prison(0)._character;
    EXPECT_TRUE(RunUntil([&] { return AtWork(captive); }, 30)) << "the freed captive takes up work";
    const auto& roster = registry->CharactersContainer()->Characters();
    // The roster holds references, so the captive is looked up by address: the very same character
    // must join the colony, not a copy or a newcomer.
    EXPECT_TRUE(
        std::any_of(roster.begin(), roster.end(), [&](const Ref<Character>& c) { return c.Get() == &captive; }));
    EXPECT_TRUE(RunUntil(
        [&] { return std::all_of(workers.begin(), workers.end(), [](Character* w) { return AtWork(*w); }); }, 40));
}

/// A lone worker, weak, sent to the best-guarded prison.
class IslandRescueLost : public IslandRescue {
protected:
    // Slots 0 and 1 are saved and slot 2 is open, so the rescue can only go to prison 2. Health 3
    // and damage 1 are above zero and are therefore written to the save.
    void SetUp() override {
        bandSize = 1;
        savedBefore = 2;
        openSlot = 2;
        health = 3;
        damage = 1;
        IslandRescue::SetUp();
    }
};

TEST_F(IslandRescueLost, ALostRescueLeavesTheCaptiveAndItsSlotForTheNextDay) {
    StartRescue();
    // Without this check the wait below would pass at once if the rescue had never started.
    ASSERT_TRUE(Prison(2).IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !Prison(2).IsRunning(); }, 240)) << "the guards beat the band";
    // The prison stops running after a win as well as a loss, so these checks tell which it was:
    // nobody collected, no event sent and no saved key.
    EXPECT_FALSE(Prison(2).IsCollected());
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(Prefs::GetInt(Saved(2)), 0);
    EXPECT_EQ(Prefs::GetInt(Open(2)), 1);
    ExpectTheColonyBack();
    // The slot's key is still 1, so the scheduler, asked again, must come back to the rescue.
    registry->GameEvents()->DefineNextEvent();
    EXPECT_EQ(registry->GameEvents()->CurrentEvent()->CurrentEvent, EventList::Rescue) << "tried again the next day";
}

/// A save with the first captive already rescued.
class IslandRescueReloaded : public IslandRescue {
protected:
    // Slot 0 is rescued in the save and slot 1 is open, which puts a finished prison and a waiting
    // one side by side.
    void SetUp() override {
        savedBefore = 1;
        openSlot = 1;
        IslandRescue::SetUp();
    }
};

// Checks what the load makes of a finished rescue: the captive is neither imprisoned nor at the
// prison, and the closed-off ground is inactive without any event having run.
TEST_F(IslandRescueReloaded, ARescuedCaptiveStandsFreeAndItsGuardsStayOut) {
    const Character& captive = *Prison(0)._character;
    EXPECT_NE(captive.State, CharacterState::Imprisoned);
    EXPECT_NE(captive.CurrentState(), captive.GetState(KindOf<ImprisonedState>()));
    EXPECT_LT(Length(captive.Position()), 12.f) << "it stands by the camp";
    EXPECT_FALSE(Prison(0).NotWalkableZone()->IsActive());
    for (const Enemy* enemy : Scenes::FindAll<Enemy>()) {
        EXPECT_FALSE(enemy->IsGuarding && enemy->GuardingID == 0) << "the freed prison's guards are not registered";
    }
    // The next captive in order is the one the rescue goes for.
    StartRescue();
    // Both prisons are checked, so that a rescue sent back to the emptied one would be caught.
    EXPECT_TRUE(Prison(1).IsRunning());
    EXPECT_FALSE(Prison(0).IsRunning());
}

}  // namespace
