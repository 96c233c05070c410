/*
 * Runs a character roster inside a small simulated scene and checks what its calls leave behind:
 * who is spawned, where they stand, which selectors find them, and how a raid, the final run and
 * the idle chatter proceed. The fixture wires the roster to its pools, templates and portal before
 * each test, and the tests then either ask for spawns or adopt characters directly. Timed effects
 * are observed by running the scene for a span just short of or just past the moment they are due.
 * A stored preference decides whether regular spawns use the portal, so tests that are not about
 * that first arrival set it to 1 before they spawn.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/SpawnPortal.h"
#include "combat/SpellAction.h"
#include "events/InteractiveEvent.h"
#include "frame/InstanceCollection.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

Template<Character> Worker(int id) { return WorkerTemplate(id); }

/// The yaw of where the object faces, in degrees.
float YawDegrees(const SceneObject& object) { return YawOf(object.Forward()); }

// The remainder lands between -180 and 180, so headings on both sides of north compare correctly:
// 350 against 10 gives -20, not 340.
float AngleDifference(float a, float b) { return std::remainder(a - b, 360.f); }

/// A roster with three regular templates (ids 0-2), two temporary ones (ids 6 and 7), a portal whose default spawn
/// point is at (0, 0, 8) and faces its effect at (0, 0, 12), and a start point at (20, 0, 0). Test mode, so nothing
/// spawns by itself.
class Roster : public EngineTest {
protected:
    Roster() {
        BuildFlatGround();
        SceneObject& object = Root().AddChild("roster");
        // The object stays inactive while its components and references are filled in and is
        // switched on last, so activation and the first step already find the pools, templates and
        // portal in place.
        object.SetActive(false);
        object.Add<CharacterStats>();
        roster = &object.Add<CharactersContainer>();
        roster->IsTest = true;
        Root().AddChild("registry").Add<InstanceCollection>()._charactersContainer = roster;
        object.AddChild("ParticleHandler");

        SceneObject& portalObject = object.AddChild("portal");
        portal = &portalObject.Add<SpawnPortal>();
        portal->_defaultPortal = AddEffect(portalObject, "default portal", Vec3{0, 0, 12});
        portal->_shopPortal = AddEffect(portalObject, "shop portal", Vec3{-10, 0, 12});
        portal->_defaultSpawnPoint = portalObject.AddChild("default spawn", Vec3{0, 0, 8});
        portal->_shopSpawnPoint = portalObject.AddChild("shop spawn", Vec3{-10, 0, 8});

        roster->_regularPool = object.AddChild("regular pool").Add<RegularCharacterPool>();
        roster->_rewardedPool = object.AddChild("rewarded pool").Add<RewardedCharacterPool>();
        roster->_regularTemplates = {Worker(0), Worker(1), Worker(2)};
        roster->_rewardedTemplates = {Worker(6), Worker(7)};
        roster->_startSpawnPoint = Root().AddChild("start", Vec3{20, 0, 0});
        roster->_finalPortal = Root().AddChild("final portal", Vec3{0, 0, -20});
        roster->_noResourcePhrases = {"a", "b", "c"};
        object.SetActive(true);
        Step();
    }

    // Builds an inactive effect whose scale is 2 rather than the neutral 1, so that a test can
    // tell whether a closed portal leaves the effect with the scale it began with.
    ParticleEffect& AddEffect(SceneObject& parent, const char* name, Vec3 at) {
        SceneObject& effect = parent.AddChild(name, at);
        effect.SetLocalScale(2);
        effect.SetActive(false);
        return effect.Add<ParticleEffect>(ParticleSettings::Sparks());
    }

    /// A character of the scene adopted into the roster list, standing idle and able to work.
    Character& Adopt(int id) {
        Character& character = AddWorkerParts(Root().AddChild("adopted " + std::to_string(id)), id);
        roster->InitSceneCharacter(character, false);
        // Both values are written after the adoption, so they hold whatever state
        // InitSceneCharacter leaves behind.
        character.State = CharacterState::Idle;
        character.IsEnableToContinueTask = true;
        return character;
    }

    // Ids in roster order, so a comparison also checks the order of arrival.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Ref<Character>& character : roster->Characters()) ids.push_back(character->ID());
        return ids;
    }

    CharactersContainer* roster = nullptr;
    SpawnPortal* portal = nullptr;
};

TEST_F(Roster, RegularSpawnsBringOneCharacterEachFromTheTemplatesInTurnBesideTheStartPoint) {
    // With the key at 1 the location counts as already visited, and regular characters appear at
    // once without the portal.
    Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    for (int i = 0; i < 4; ++i) roster->SpawnCharacter(5, false, false);  // the count only fans out a portal batch
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 0}));
    // This is the template whose turn comes next: four spawns over three templates end on index 4
    // % 3 = 1.
    EXPECT_EQ(roster->RegularCharacterID(), 1);
    for (const Ref<Character>& character : roster->Characters()) {
        EXPECT_TRUE(character->Object().IsActive());
        EXPECT_FALSE(character->IsShop || character->IsTemporary);
        // The offsets are whole steps from -2 to 1 on each ground axis, which puts x between 18
        // and 21 and z between -2 and 1. The start point has whole coordinates, so the exact
        // comparison with floor holds.
        const Vec3 offset = character->Object().Position() - Vec3{20, 0, 0};
        for (float axis : {offset.x, offset.z}) {
            EXPECT_EQ(axis, std::floor(axis));
            EXPECT_GE(axis, -2);
            EXPECT_LE(axis, 1);
        }
        EXPECT_EQ(offset.y, 0);
    }
    EXPECT_FALSE(portal->IsOpen(false));
}

TEST_F(Roster, TheFirstSpawnOfALocationComesThroughThePortalAndWritesTheKeyASecondLater) {
    roster->SpawnCharacter(1, false, false);
    roster->SpawnCharacter(1, false, false);
    // Both characters join the list at the moment of the call, but they stay hidden until the
    // portal delay is over. Code that walks the list during that second meets inactive characters.
    ASSERT_EQ(roster->Characters().size(), 2u);
    EXPECT_TRUE(portal->IsOpen(false));
    EXPECT_EQ(Prefs::GetInt(CharactersContainer::kIsLevelFirstSpawnKey), 0);
    for (const Ref<Character>& character : roster->Characters()) EXPECT_FALSE(character->Object().IsActiveSelf());

    // Just past the one second delay, after which the key is written and the characters are shown.
    RunFor(1.05f);
    EXPECT_EQ(Prefs::GetInt(CharactersContainer::kIsLevelFirstSpawnKey), 1);
    for (const Ref<Character>& character : roster->Characters()) {
        EXPECT_TRUE(character->Object().IsActive());
        EXPECT_TRUE(character->IsFirst);  // both calls were made before the key was written
        EXPECT_LT(Distance(character->Object().Position(), portal->DefaultSpawnPoint()), 1e-4f);
        // The spawn point is at z = 8 and the effect at z = 12, so the direction between them is
        // straight along z and the yaw is 0.
        EXPECT_NEAR(AngleDifference(YawDegrees(character->Object()), 0), 0, 0.5f);  // faces the effect, along +z
    }

    // The next start places its characters without the portal.
    roster->SpawnCharacter(1, false, false);
    // Checked without running the scene, because a spawn beside the start point has no delay.
    EXPECT_TRUE(roster->Characters().back()->Object().IsActive());
    EXPECT_FALSE(roster->Characters().back()->IsFirst);
}

TEST_F(Roster, ATemporaryBatchFansOutOfThePortalOneArrivalPerLandingAndTheLastLandingClosesIt) {
    Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    roster->SpawnCharacter(4, true, false);
    EXPECT_TRUE(portal->IsOpen(false));
    // The two runs bracket the opening delay: nobody after 0.9 seconds, the first arrival by 1.1.
    // Unlike a first regular spawn, a temporary batch adds nobody to the list before then.
    RunFor(0.9f);
    EXPECT_TRUE(roster->Characters().empty());
    RunFor(0.2f);
    ASSERT_EQ(roster->Characters().size(), 1u);
    // Each landing calls in the next arrival, so three landings after the first arrival complete
    // the batch of four.
    for (int landing = 0; landing < 3; ++landing) roster->OnCharacterLand();
    ASSERT_EQ(roster->Characters().size(), 4u);

    // 100 degrees shared by 4 arrivals: 0, +25, -25, +50 from facing the portal.
    const float expected[] = {0, 25, -25, 50};
    // The step is 100 / 4 = 25 degrees. Only sizes are compared in this loop; which side an
    // arrival turns to is left to the check below.
    for (int i = 0; i < 4; ++i) {
        const Character& character = *roster->Characters()[i];
        EXPECT_TRUE(character.IsTemporary);
        EXPECT_TRUE(character.ID() == 6 || character.ID() == 7);
        EXPECT_NEAR(std::abs(AngleDifference(YawDegrees(character.Object()), 0)), std::abs(expected[i]), 0.5f) << i;
    }
    // The signed difference settles the sides of the second and third arrivals: 25 - (-25) = 50,
    // while two arrivals on the same side would give 0 and swapped sides -50.
    EXPECT_NEAR(
        AngleDifference(YawDegrees(roster->Characters()[1]->Object()), YawDegrees(roster->Characters()[2]->Object())),
        50, 0.5f);
    // Temporary characters are counted only when the argument is true.
    EXPECT_EQ(roster->GetCharactersCount(false), 0);
    EXPECT_EQ(roster->GetCharactersCount(true), 4);

    roster->OnCharacterLand();  // after the fourth landing
    EXPECT_EQ(roster->Characters().size(), 4u);
    // The last landing starts the closing, which takes time. Once it is over the effect is
    // inactive and back at its scale of 2, ready for another opening.
    RunFor(1.1f);
    EXPECT_FALSE(portal->IsOpen(false));
    EXPECT_FALSE(portal->_defaultPortal->Object().IsActiveSelf());
    EXPECT_EQ(portal->_defaultPortal->Object().LocalScale(), Vec3{2});
}

TEST_F(Roster, ASecondTemporaryRequestReplacesWhatWasLeftOfTheFirst) {
    Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    roster->SpawnCharacter(3, true, false);
    RunFor(1.1f);
    ASSERT_EQ(roster->Characters().size(), 1u);  // two more due
    // The new count overwrites the remainder instead of adding to it: one character has arrived
    // and one is now due, which makes 2, where adding would have led to 4.
    roster->SpawnCharacter(1, true, false);
    RunFor(1.1f);
    EXPECT_EQ(roster->Characters().size(), 2u);
    // Further landings find nobody due, so the two arrivals dropped from the first request never
    // turn up.
    roster->OnCharacterLand();
    roster->OnCharacterLand();
    EXPECT_EQ(roster->Characters().size(), 2u);
}

TEST_F(Roster, AReleasedTemporaryCharacterIsHiddenLeavesTheTemporaryListAndIsTakenNext) {
    Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    roster->SpawnCharacter(1, true, false);
    RunFor(1.1f);
    Character& first = *roster->Characters().front();
    // Leaving the roster and returning to the pool are separate steps, and both are needed here:
    // the first takes the character out of the list, the second hides it and makes it available
    // again.
    roster->RemoveFromList(first);
    roster->_rewardedPool->OnRelease(first);
    roster->_rewardedPool->OnRelease(first);  // a second release is refused
    EXPECT_FALSE(first.Object().IsActiveSelf());
    EXPECT_TRUE(roster->_rewardedPool->IsInPool(first));

    roster->SpawnCharacter(1, true, false);
    RunFor(1.1f);
    ASSERT_EQ(roster->Characters().size(), 1u);
    // The addresses are compared, not the ids, which shows that the pool handed out the released
    // object itself and did not build another from a template.
    EXPECT_EQ(roster->Characters().front().Get(), &first);
    EXPECT_TRUE(first.Object().IsActive());
    EXPECT_FALSE(roster->_rewardedPool->IsInPool(first));
}

TEST_F(Roster, SelectorsTakeTheCharactersTheirRulesAllow) {
    // One row changes a single fresh character and states what each query should then say about
    // it. The flags and counts follow the order of the checks in the loop below.
    struct Case {
        const char* what;
        std::function<void(Character&)> make;
        bool idle, regular, active, heal, rise, killAll;
        int countAll, countOwn;
        bool byId;
    };
    // The queries differ in what they overlook. A character in an event still counts as idle, a
    // disabled one is not idle yet remains active, and a hidden one is selected by nothing but is
    // still counted and found by id. Only the captive disappears from the counts and from the
    // lookup by id.
    const Case cases[] = {
        {"idle worker", [](Character&) {}, true, true, true, false, true, true, 1, 1, true},
        {"busy worker", [](Character& c) { c.State = CharacterState::NotIdle; }, false, true, true, false, true, true,
         1, 1, true},
        {"hurt", [](Character& c) { c.CurrentHealth = c.DefaultHealth - 1; }, true, true, true, true, true, true, 1, 1,
         true},
        {"temporary", [](Character& c) { c.IsTemporary = true; }, true, false, true, false, true, true, 1, 0, true},
        {"shop", [](Character& c) { c.IsShop = true; }, true, false, true, false, true, true, 1, 1, true},
        {"native", [](Character& c) { c.IsAborigine = true; }, true, false, true, false, true, true, 1, 1, true},
        {"arriving", [](Character& c) { c.State = CharacterState::OnPortal; }, false, false, true, false, true, true, 1,
         1, true},
        {"healing at the fire", [](Character& c) { c.State = CharacterState::HealingOnBoneFire; }, false, true, true,
         false, false, true, 1, 1, true},
        {"captive",
         [](Character& c) {
             // The captive is wounded as well, so its absence from the healing selection is due to
             // captivity and not to full health.
             c.State = CharacterState::Imprisoned;
             c.CurrentHealth = c.DefaultHealth - 1;
         },
         false, true, true, false, false, false, 0, 0, false},
        {"in an event", [](Character& c) { c.IsEnableToContinueTask = false; }, true, false, false, false, true, true,
         1, 1, true},
        {"hidden", [](Character& c) { c.Object().SetActive(false); }, false, false, false, false, false, false, 1, 1,
         true},
        {"disabled", [](Character& c) { c.SetEnabled(false); }, false, true, true, false, true, true, 1, 1, true},
    };
    // Counts the entries that are not null. With one character in the roster the result is 0 or 1
    // and can be compared directly with the flags of a row.
    auto count = [](const CharacterSelection& selection) {
        int n = 0;
        for (Character* character : selection) n += character != nullptr;
        return n;
    };
    int id = 0;
    for (const Case& c : cases) {
        Character& character = Adopt(++id);
        // Both values are fixed before the row makes its change, so a hurt character has 9 of 10
        // and the others are at full health.
        character.DefaultHealth = character.CurrentHealth = 10;
        c.make(character);
        EXPECT_EQ(count(roster->GetIdleCharacters()), c.idle) << c.what;
        // With true as second argument the health is not considered: an unhurt worker is returned
        // here, although the same action with false leaves it out.
        EXPECT_EQ(count(roster->GetActiveCharacters(SpellAction::Heal, true)), c.regular) << c.what;
        EXPECT_EQ(count(roster->GetActiveCharacters(SpellAction::Null, false)), c.active) << c.what;
        EXPECT_EQ(count(roster->GetActiveCharacters(SpellAction::Heal, false)), c.heal) << c.what;
        EXPECT_EQ(count(roster->GetActiveCharacters(SpellAction::Rise, false)), c.rise) << c.what;
        EXPECT_EQ(count(roster->GetActiveCharacters(SpellAction::KillAll, false)), c.killAll) << c.what;
        EXPECT_EQ(roster->GetCharactersCount(true), c.countAll) << c.what;
        EXPECT_EQ(roster->GetCharactersCount(false), c.countOwn) << c.what;
        EXPECT_EQ(roster->GetCharacterByID(id), c.byId ? &character : nullptr) << c.what;
        // The character leaves before the next row, otherwise the counts of that row would include
        // it.
        roster->RemoveFromList(character);
    }
}

TEST_F(Roster, ASelectionIsLiveAndInRosterOrder) {
    Character& a = Adopt(1);
    Character& b = Adopt(2);
    // The selection is taken before the changes. It is worked out when read, so the first
    // character, now busy, drops out and the third, adopted later, is included.
    const CharacterSelection idle = roster->GetIdleCharacters();
    a.State = CharacterState::NotIdle;
    Character& c = Adopt(3);
    EXPECT_EQ(idle.ToVector(), (std::vector<Character*>{&b, &c}));
    // The first with the id that is not a captive.
    Character& twin = Adopt(2);
    // The earlier character with id 2 would win by order, but as a captive it is passed over and
    // the search goes on to its twin.
    b.State = CharacterState::Imprisoned;
    EXPECT_EQ(roster->GetCharacterByID(2), &twin);
}

TEST_F(Roster, TheFinalRunCountsOnlyFreeCharactersAndReportsOnceWhenTheLastArrives) {
    Adopt(1);
    Adopt(2).State = CharacterState::Imprisoned;
    Adopt(3);
    int saved = 0;
    roster->OnAllCharacterSaved.Bind(*roster, [&] { ++saved; });
    // Three are in the roster and one is a captive, so the run waits for two arrivals.
    roster->GoOnPortal();
    RunFor(0.6f);
    roster->ReachFinalPortal();
    EXPECT_EQ(saved, 0);
    roster->ReachFinalPortal();
    EXPECT_EQ(saved, 1);
    roster->ReachFinalPortal();  // a stray arrival does not report again
    EXPECT_EQ(saved, 1);
}

TEST_F(Roster, ARaidHandsOutItsPointsInRotationAndLateComersAnyPoint) {
    // The points lie 5 apart along z, so the 0.5 tolerance used below can match a goal to one
    // point at most.
    for (int i = 0; i < 4; ++i) {
        roster->_raidIdlePoints.emplace_back(Root().AddChild("raid " + std::to_string(i), Vec3{-20, 0, 5.f * i}));
    }
    std::vector<Character*> raiders;
    for (int i = 0; i < 6; ++i) raiders.push_back(&Adopt(i));
    roster->PrepareForRaid();
    EXPECT_EQ(roster->State(), InteractiveEvent::GuardBase);
    RunFor(0.2f);
    // Finds the raid point a character was sent to from its navigation goal, not from where it
    // stands, so nobody has to finish walking. The result is -1 if the goal is none of the points.
    auto pointOf = [this](const Character& character) {
        const Vec3 goal = character.Object().Get<NavAgent>().Destination();
        for (int i = 0; i < 4; ++i) {
            if (Distance(goal, roster->_raidIdlePoints[i]->Position()) < 0.5f) return i;
        }
        return -1;
    };
    // The rotation turns back on reaching the last index, so the last point waits for late comers.
    std::vector<int> points;
    for (const Character* raider : raiders) points.push_back(pointOf(*raider));
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 0, 1, 2}));

    // Late comers follow no fixed order, so the test only asks that each point turns up at some
    // time. With an even draw among four points, the chance that 40 draws miss one is about 4 *
    // 0.75^40, or 0.00004.
    std::vector<bool> taken(4, false);
    for (int i = 0; i < 40; ++i) {
        Character& late = Adopt(10 + i);
        roster->AddCharacterToRaid(late);
        RunFor(0.2f);
        const int point = pointOf(late);
        ASSERT_GE(point, 0);
        taken[point] = true;
    }
    EXPECT_EQ(taken, std::vector<bool>(4, true));

    roster->StopRaid();
    EXPECT_EQ(roster->State(), InteractiveEvent::Empty);
}

TEST_F(Roster, TheChatterGoesRoundTheActiveCharactersOnePhraseEveryFifteenSecondsUntilATaskStopsIt) {
    // A braced list is evaluated from left to right, so the speakers are stored in the order in
    // which they join the roster.
    std::vector<Character*> speakers{&Adopt(1), &Adopt(2), &Adopt(3)};
    auto speaking = [&] {
        std::vector<bool> shown;
        for (const Character* speaker : speakers) shown.push_back(speaker->IsShowNoResourcePhrase());
        return shown;
    };
    roster->NoResourcesOnTheMap();
    EXPECT_EQ(speaking(), (std::vector<bool>{true, false, false}));
    roster->NoResourcesOnTheMap();  // already running: nothing changes
    // The phrase is gone after 10.1 seconds while the next turn comes at 15, which leaves a silent
    // gap. The checks that follow fall at about 15.1, 30.1 and 45.1 seconds, each just after a
    // turn has changed.
    RunFor(10.1f);
    EXPECT_EQ(speaking(), (std::vector<bool>{false, false, false}));
    RunFor(5);
    EXPECT_EQ(speaking(), (std::vector<bool>{false, true, false}));
    RunFor(15);
    EXPECT_EQ(speaking(), (std::vector<bool>{false, false, true}));
    RunFor(15);
    EXPECT_EQ(speaking(), (std::vector<bool>{true, false, false}));

    roster->DeactivateNoResource();  // as a gathering task does
    EXPECT_EQ(speaking(), (std::vector<bool>{false, false, false}));
    // Longer than the 15 seconds between turns, so a chatter still running would have spoken by
    // now.
    RunFor(20);
    EXPECT_EQ(speaking(), (std::vector<bool>{false, false, false}));
    // The first character was also the last to speak before the stop, so its speaking again shows
    // that a new start begins from the front of the roster and does not continue the old round.
    roster->NoResourcesOnTheMap();
    EXPECT_EQ(speaking(), (std::vector<bool>{true, false, false}));
}

TEST_F(Roster, TheChatterStartsOnlyWhenEveryActiveCharacterIsIdleAndStopsWhenNobodyIsLeftToSpeak) {
    struct Case {
        const char* what;
        CharacterState second;
        int stops;  // the chatter stops by itself once both have gone, only if it started
    };
    for (const Case& c : {Case{"all idle", CharacterState::Idle, 1}, Case{"one busy", CharacterState::NotIdle, 0}}) {
        Character& first = Adopt(1);
        Character& second = Adopt(2);
        second.State = c.second;
        int stopped = 0;
        roster->OnDeactivateNoResource.Bind(first, [&] { ++stopped; });
        roster->NoResourcesOnTheMap();
        // Hiding both leaves no active speaker, which a running chatter discovers at its next
        // turn, 15 seconds after the start.
        first.Object().SetActive(false);
        second.Object().SetActive(false);
        RunFor(15.1f);
        EXPECT_EQ(stopped, c.stops) << c.what;
        // A second interval shows that the stop is reported once and not again at each later turn.
        RunFor(15.1f);
        EXPECT_EQ(stopped, c.stops) << c.what;
        roster->RemoveFromList(first);
        roster->RemoveFromList(second);
    }
}

TEST_F(Roster, TheChatterDoesNotStartWithNobodyToSpeak) {
    int stopped = 0;
    roster->OnDeactivateNoResource.Bind(*roster, [&] { ++stopped; });
    // With an empty roster the call must not count as a start. If it did, the later call would be
    // ignored as already running.
    roster->NoResourcesOnTheMap();
    RunFor(15.1f);
    EXPECT_EQ(stopped, 0);
    // Not running, so a later start with a speaker works as usual.
    Character& speaker = Adopt(1);
    roster->NoResourcesOnTheMap();
    speaker.Object().SetActive(false);
    RunFor(15.1f);
    EXPECT_EQ(stopped, 1);
}

}  // namespace
