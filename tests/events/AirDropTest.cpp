// Supply crates: the fall, the landing in the dispatcher's slot, the merge, the save and the restore.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/BuffsForGems.h"
#include "economy/CollectableResource.h"
#include "economy/ResourceType.h"
#include "economy/TaskSystemBase.h"
#include "events/AirDrop.h"
#include "events/AirDropView.h"
#include "events/GenerateTableDrop.h"
#include "events/LoadPaidDrop.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// Crate sets no fall time, so this has to agree with AirDrop's own default. Tests run 0.1 s past
// it to be sure of the landing.
constexpr float kFall = 2;  // seconds of a template's fall

/// A registry with the task dispatcher, whose slots the crates take, and crate templates with four piles, a trigger
/// and a view.
class AirDropTest : public EngineTest {
protected:
    // The frame at the end lets the services start before a test drops its first crate.
    AirDropTest() {
        SceneObject& services = Root().AddChild("services");
        registry = &services.Add<InstanceCollection>();
        tasks = &services.Add<TaskSystemBase>();
        tasks->SetEnabled(false);  // only its slots are used here
        registry->_taskSystem = tasks;
        registry->_buffsForGems = &services.Add<BuffsForGems>();
        Step();
    }

    // Returns a factory, not a crate: each call builds a new one under the parent it is given. It
    // captures the fixture, so it must not be kept longer than the test. The crate is built hidden
    // so that its piles and view are wired before it becomes active.
    Template<AirDrop> Crate(AirDropType kind) {
        return [this, kind](SceneObject& parent) -> AirDrop& {
            SceneObject& object = parent.AddHiddenChild("crate");
            object.Add<SphereCollider>(0.8f);
            AirDrop& crate = object.Add<AirDrop>();
            crate.AirDropType = kind;
            // The order must match the numbers of ResourceType, because the same index picks the
            // field and is cast to the pile's type. The view's lines follow it too, so
            // _airDropUI[0] is tree and _airDropUI[3] is iron.
            Ref<CollectableResource>* piles[] = {&crate._tree, &crate._stone, &crate._food, &crate._iron};
            AirDropView& view = object.Add<AirDropView>();
            for (int i = 0; i < 4; ++i) {
                const auto type = static_cast<ResourceType>(i);
                CollectableResource& pile = object.AddChild("pile").Add<CollectableResource>();
                pile._type = type;
                *piles[i] = pile;
                SceneObject& icon = object.AddChild("icon");
                SceneObject& amount = object.AddChild("amount");
                // Both parts of a line start switched off, so a line found active later was turned
                // on by the view.
                icon.SetActive(false);
                amount.SetActive(false);
                view._airDropUI.push_back({&icon.Add<Image>(), &amount.Add<Text>(), type});
            }
            crate._view = view;
            // Kept in the order of creation, which the restore test relies on to pair each crate
            // with its expected contents.
            made.push_back(&crate);
            return crate;
        };
    }

    // Makes the landing point at the given place and starts the crate straight above it: with {2,
    // 0, 3} and the default height the fall begins at {2, 15, 3}.
    AirDrop& Drop(AirDropType kind, Vec3 at, std::vector<AirDropReward> rewards, float height = 15) {
        SceneObject& point = Root().AddChild("landing", at);
        return DropCrate(Crate(kind), kind, at + Vec3{0, height, 0}, point, std::move(rewards));
    }

    static int Saved(AirDropType kind, ResourceType type) { return LoadPaidDrop::LoadDrop(kind, type); }
    static AirDropReward Reward(ResourceType type, int amount) { return AirDropReward("", amount, type); }

    /// Takes everything out of a pile, as workers do stroke by stroke.
    static void Empty(CollectableResource& pile) {
        // The future amount is taken off in one go, as if all of it were promised to workers, and
        // the real amount then follows one unit at a time. A pile of 10 takes ten strokes; an
        // empty pile takes none.
        pile.Subfuture(pile.FutureAmount());
        while (pile.CurrentAmount() > 0) pile.CollectToBackPack(1);
    }

    // Throws when the crate has no pile of the type, so a wrongly wired template fails with a
    // message and not through a bad reference.
    static CollectableResource& Pile(AirDrop& crate, ResourceType type) {
        for (const Ref<CollectableResource>& pile : crate.ResList()) {
            if (pile->Type() == type) return *pile;
        }
        throw std::logic_error("no pile of that type");
    }

    InstanceCollection* registry = nullptr;
    TaskSystemBase* tasks = nullptr;
    // Held as Ref and not as plain pointers, because crates can be destroyed by a merge or by
    // being emptied.
    std::vector<Ref<AirDrop>> made;
};

TEST_F(AirDropTest, ACrateFallsLandsInItsSlotAndGoesOnceItsLastUnitIsTaken) {
    AirDrop& crate =
        Drop(AirDropType::Common, {2, 0, 3}, {Reward(ResourceType::Tree, 10), Reward(ResourceType::Iron, 3)});
    // The plain reference is no longer valid once the crate is destroyed, so the end of the test
    // asks this Ref whether the crate is gone.
    Ref<AirDrop> kept = crate;
    // No frame has run since the drop, so the save cannot be waiting for the landing: a crate
    // still in the air is already kept.
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Tree), 10) << "saved in the frame it was made";
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Iron), 3);
    RunFor(kFall / 2);
    EXPECT_FALSE(crate.OnGround());
    EXPECT_FALSE(tasks->AirDropOnGround) << "a falling crate serves nobody";
    // Together with the first half this makes 2.1 s, just past the end of the fall.
    RunFor(kFall / 2 + 0.1f);
    EXPECT_TRUE(crate.OnGround());
    EXPECT_NEAR(Distance(crate.Position(), Vec3{2, 0, 3}), 0, 1e-4f);
    EXPECT_EQ(tasks->AirDropOnGround.Get(), &crate);
    EXPECT_TRUE(crate.ExistRes(ResourceType::Tree));
    EXPECT_FALSE(crate.ExistRes(ResourceType::Stone));
    EXPECT_EQ(crate.TryGetNewResource(ResourceType::Stone), nullptr);

    Empty(Pile(crate, ResourceType::Tree));
    // Each resource has its own key, so emptying the tree pile clears one key and leaves iron's 3
    // alone. The crate stays until the iron is gone as well.
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Tree), 0);
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Iron), 3);
    EXPECT_FALSE(crate._view->_airDropUI[0].Image->Object().IsActiveSelf()) << "an empty pile's line hides";
    EXPECT_TRUE(crate._view->_airDropUI[3].TxtAmount->Object().IsActiveSelf());
    Empty(Pile(crate, ResourceType::Iron));
    // The crate is checked for only after another frame, which gives its removal time to take
    // effect.
    Step();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(tasks->AirDropOnGround);
    for (ResourceType type : {ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron}) {
        EXPECT_EQ(Saved(AirDropType::Common, type), 0);
    }
}

TEST_F(AirDropTest, AFoodCrateHoldsItsFirstRewardAsFood) {
    // The reward names Tree on purpose: in a Food crate the kind decides which pile is filled, so
    // the 7 goes to Food and is saved under Food's key.
    AirDrop& crate = Drop(AirDropType::Food, {0, 0, 0}, {Reward(ResourceType::Tree, 7)}, 1);
    EXPECT_EQ(Pile(crate, ResourceType::Food).CurrentAmount(), 7);
    EXPECT_EQ(Pile(crate, ResourceType::Tree).CurrentAmount(), 0);
    EXPECT_EQ(Saved(AirDropType::Food, ResourceType::Food), 7);
}

TEST_F(AirDropTest, ACrateFallingOnALandedOneOfItsKindMergesIntoIt) {
    AirDrop& landed = Drop(AirDropType::Common, {0, 0, 0}, {Reward(ResourceType::Tree, 10)});
    // The first crate must be on the ground before the others are dropped, since the merge is into
    // a landed crate.
    RunFor(kFall + 0.1f);
    Ref<AirDrop> falling = Drop(AirDropType::Common, {0, 0, 0}, {Reward(ResourceType::Tree, 6)});
    // Falls on the same spot at the same time as the second common crate, so the kind is all that
    // can keep it apart.
    Ref<AirDrop> food = Drop(AirDropType::Food, {0, 0, 0}, {Reward(ResourceType::Food, 4)});
    RunFor(kFall + 0.1f);
    EXPECT_FALSE(falling) << "taken in by the landed crate";
    EXPECT_TRUE(food) << "crates of different kinds never merge";
    // 10 + 6 is 16, and the pile, the view's text and the save all have to show it; a merge that
    // changed only the pile would lose 6 at the next restore.
    EXPECT_EQ(Pile(landed, ResourceType::Tree).CurrentAmount(), 16);
    EXPECT_EQ(landed._view->_airDropUI[0].TxtAmount->Value(), "16");
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Tree), 16);
    EXPECT_EQ(tasks->AirDropOnGround.Get(), &landed);
}

// Two crates of a kind that land apart share the kind's keys and slot: the keys hold what both have left, and the
// slot passes to the one that stays when the other empties.
TEST_F(AirDropTest, TwoUnmergedCratesOfAKindAreBothSavedAndServed) {
    // The two land 12 m apart, so their colliders of size 0.8 do not meet and no merge takes
    // place.
    AirDrop& first = Drop(AirDropType::Common, {-6, 0, 0}, {Reward(ResourceType::Tree, 10)});
    AirDrop& second =
        Drop(AirDropType::Common, {6, 0, 0}, {Reward(ResourceType::Tree, 6), Reward(ResourceType::Stone, 2)});
    RunFor(kFall + 0.1f);
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Tree), 16);
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Stone), 2);
    EXPECT_EQ(tasks->AirDropOnGround.Get(), &second) << "the later landing holds the slot";

    Empty(Pile(second, ResourceType::Tree));
    // The second crate holds two resources, and both piles have to be empty before it leaves and
    // gives up the slot.
    Empty(Pile(second, ResourceType::Stone));
    Step();
    EXPECT_EQ(tasks->AirDropOnGround.Get(), &first) << "the slot passes on";
    // The shared key falls from 16 to 10, what the first crate still holds. Clearing it along with
    // the second crate would lose those 10.
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Tree), 10);
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Stone), 0);
}

TEST_F(AirDropTest, TheRestoreBringsBackEachKindAtItsLandingPointCommonFoodIncluded) {
    // Writes the keys directly, as an earlier session would have left them. Common and Food both
    // hold food, so the test also shows that the kind is part of the key.
    Prefs::SetInt(AirDrop::SavedAmountKey(AirDropType::Common, ResourceType::Tree), 10);
    Prefs::SetInt(AirDrop::SavedAmountKey(AirDropType::Common, ResourceType::Food), 4);
    Prefs::SetInt(AirDrop::SavedAmountKey(AirDropType::Food, ResourceType::Food), 9);
    Prefs::SetInt(AirDrop::SavedAmountKey(AirDropType::CopterStation, ResourceType::Food), 5);
    Prefs::SetInt(AirDrop::SavedAmountKey(AirDropType::ForesterPack, ResourceType::Tree), 8);
    Prefs::SetInt(AirDrop::SavedAmountKey(AirDropType::Lighthouse, ResourceType::Tree), 3);

    SceneObject& object = Root().AddChild("loader");
    // The loader stays inactive until its landing points and models are set, so it cannot start
    // restoring with half of them.
    object.SetActive(false);
    LoadPaidDrop& loader = object.Add<LoadPaidDrop>();
    const Vec3 common{1, 0, 0}, food{2, 0, 0}, copter{3, 0, 0}, forester{4, 0, 0};
    loader._landPos_Common = Root().AddChild("common", common);
    loader._landPos_Food = Root().AddChild("food", food);
    loader._landPos_Copter = Root().AddChild("copter", copter);
    loader._landPos_Forester = Root().AddChild("forester", forester);
    loader._landPos_Lighthouse = Root().AddChild("lighthouse", Vec3{5, 0, 0});
    loader._modelCommon = Crate(AirDropType::Common);
    loader._modelFood = Crate(AirDropType::Food);
    loader._modelCopter = Crate(AirDropType::CopterStation);
    loader._modelForestPack = Crate(AirDropType::ForesterPack);
    object.SetActive(true);
    Step();

    // An assertion that ends the test, because the loop below uses the index of each made crate to
    // read an array of four.
    ASSERT_EQ(made.size(), 4u) << "nothing of the lighthouse comes back";
    const struct {
        AirDropType kind;
        Vec3 at;
        std::vector<std::pair<ResourceType, int>> holds;
    } expected[] = {{AirDropType::Food, food, {{ResourceType::Food, 9}}},
                    {AirDropType::Common, common, {{ResourceType::Tree, 10}, {ResourceType::Food, 4}}},
                    {AirDropType::CopterStation, copter, {{ResourceType::Food, 5}}},
                    {AirDropType::ForesterPack, forester, {{ResourceType::Tree, 8}}}};
    // The expected order is the order in which the loader makes the crates, food first, not the
    // order in which the keys were written.
    for (std::size_t i = 0; i < made.size(); ++i) {
        AirDrop& crate = *made[i];
        EXPECT_EQ(crate.AirDropType, expected[i].kind);
        EXPECT_NEAR(crate.startPos.y, 1, 1e-4f) << "a restored crate falls from 1 m above its point";
        EXPECT_NEAR(Distance(crate.endPos, expected[i].at), 0, 1e-4f);
        for (const auto& [type, amount] : expected[i].holds) EXPECT_EQ(Pile(crate, type).CurrentAmount(), amount);
    }
    EXPECT_EQ(Saved(AirDropType::Common, ResourceType::Food), 4) << "the common crate's food is kept";
}

// One line of the amount table: the resource, the number drawn, the buff, where 1 stands for no
// buff, and the amount expected.
struct AmountCase {
    ResourceType type;
    int roll;
    float buff;
    int amount;
};

TEST_F(AirDropTest, TheAmountTableScalesStoneAndIronAndTakesTheBuff) {
    // The rounding matters here. Tree 3 with a buff of 1.5 is 4.5 and must give 4, so taking
    // halves up would fail.
    const AmountCase cases[] = {
        {ResourceType::Tree, 5, 1, 5}, {ResourceType::Stone, 5, 1, 4}, {ResourceType::Iron, 5, 1, 2},
        {ResourceType::Iron, 7, 1, 4}, {ResourceType::Food, 9, 1, 9},  {ResourceType::Tree, 3, 1.5f, 4},
    };
    GenerateTableDrop& table = Root().AddChild("table").Add<GenerateTableDrop>();
    for (const AmountCase& c : cases) {
        // The least and the most are equal, so the random draw can give just this number.
        table.TableRewards = {{1, c.roll, c.roll}};
        // The buff is set in the registry for each case, also when it is 1, so nothing carries
        // over from the case before.
        table._useBuffMulti = c.buff != 1;
        registry->BuffsForGems()->SetAirDropBuff(c.buff);
        EXPECT_EQ(table.GetAmountReward(c.type), c.amount) << ResourceTypeName(c.type) << " from " << c.roll;
    }
}

TEST_F(AirDropTest, TheAmountTableUsesTheLastRowAboveItsEndAndRefusesAGap) {
    GenerateTableDrop& table = Root().AddChild("table").Add<GenerateTableDrop>();
    table.TableRewards = {{1, 2, 2}, {2, 8, 8}};
    Prefs::SetInt(FadingManager::kLevelKey, 7);
    // Level 7 is past the two rows, so the last one is used and its fixed draw of 8 comes back.
    EXPECT_EQ(table.GetAmountReward(ResourceType::Tree), 8);
    // Three rows are enough for level 2, yet none is marked 2. This table throws then, unlike the
    // chest table, which falls back to the nearest lower row.
    table.TableRewards = {{1, 2, 2}, {3, 8, 8}, {4, 9, 9}};
    Prefs::SetInt(FadingManager::kLevelKey, 2);
    EXPECT_THROW(table.GetAmountReward(ResourceType::Tree), std::logic_error);
}

}  // namespace
