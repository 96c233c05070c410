/*
 * Checks how gathering nodes count their stock and how a list picks the node for the next trip. A
 * node keeps two counts: the current amount, which falls when units are taken, and the future
 * amount, which Subfuture lowers as soon as a trip is planned. The list goes by the future amount,
 * so a node can be passed over while it is still full. Multipliers, boosts and craft levels come
 * from saved settings, which the tests write themselves.
 */
#include <vector>

#include "economy/CollectableList.h"
#include "economy/CollectableResource.h"
#include "economy/TimerRestoreResource.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class ResourceNodeTest : public EngineTest {
protected:
    /// A node of `quantity` under `parent`, with `models` step models.
    template <class Kind = ::Tree>
    Kind& MakeNode(SceneObject& parent, int quantity, int models = 0, bool dark = false) {
        // The child starts hidden so that the quantity, the territory and the models are in place
        // before SetActive at the end wakes the node.
        SceneObject& object = parent.AddHiddenChild("node");
        Kind& node = object.template Add<Kind>();
        node._maxQuantity = quantity;
        node._onDarkTerritory = dark;
        if constexpr (std::is_same_v<Kind, ::Stone>) node._type = ResourceType::Stone;
        for (int i = 0; i < models; ++i) {
            SceneObject& model = object.AddChild("step");
            model.SetActive(i == 0);  // the scene's full look
            node._3dModelRes.emplace_back(&model);
        }
        object.SetActive(true);
        return node;
    }
    static std::vector<bool> Shown(const CollectableResource& node) {
        std::vector<bool> shown;
        for (const Ref<SceneObject>& model : node._3dModelRes) shown.push_back(model->IsActiveSelf());
        return shown;
    }
};

TEST_F(ResourceNodeTest, TheMultiplierSetsTheQuantityAndRegrowthStartsFromTheSceneQuantity) {
    Prefs::SetFloat("GATHERING_Tree_AMOUNT_MULT", 1.25f);
    EXPECT_EQ(MakeNode(Root(), 10).MaxAmount(), 12);  // 12.5 to the even neighbour
    Prefs::SetFloat("GATHERING_Tree_AMOUNT_MULT", 1.5f);
    ::Tree& tree = MakeNode(Root(), 10);
    EXPECT_EQ(tree.MaxAmount(), 15);
    EXPECT_EQ(tree.FutureAmount(), 15);
    for (int regrowth = 0; regrowth < 3; ++regrowth) {
        // Reserving and taking are separate calls, and a trip needs both to bring the two counts
        // to 0. Restoring fills both again and works out the maximum from the scene's 10 each
        // time, so a multiplier changed later applies at the next regrowth: 10 * 2 = 20.
        tree.Subfuture(15);
        tree.CollectToBackPack(15);
        tree.RestoreResources();
        EXPECT_EQ(tree.MaxAmount(), 15);  // not 22, 33, ...
        EXPECT_EQ(tree.CurrentAmount(), 15);
        EXPECT_EQ(tree.FutureAmount(), 15);
    }
    Prefs::SetFloat("GATHERING_Tree_AMOUNT_MULT", 2.f);
    tree.RestoreResources();
    EXPECT_EQ(tree.MaxAmount(), 20);

    CollectableResource& pile = MakeNode<CollectableResource>(Root(), 3);
    // The pile's maximum is 7 + 3 = 10. Restoring neither takes it back to the scene's 3 nor
    // applies the multiplier of 2 that is still saved.
    pile.InitAsResAirdrop(7, ResourceType::Food);
    pile.AddRes(3);
    pile.RestoreResources();
    EXPECT_EQ(pile.MaxAmount(), 10);  // a pile keeps its own maximum
    EXPECT_EQ(pile.Type(), ResourceType::Tree);
}

TEST_F(ResourceNodeTest, TakesShowTheStepModelsAndTellWhenTheNodeRunsDry) {
    ::Tree& tree = MakeNode(Root(), 5, 3);
    int empties = 0;
    std::vector<int> amounts;
    tree._isEmpty.Bind(tree, [&] { ++empties; });
    tree.AmountChanged.Bind(tree, [&](int amount, ResourceType) { amounts.push_back(amount); });
    EXPECT_EQ(Shown(tree), (std::vector<bool>{true, false, false}));
    // With 3 of 5 left the first model goes; with 0 left the last one stays, so a dry node does
    // not vanish. The take from the empty node returns 0 and raises neither event, which is why
    // there is one empty signal and two amounts.
    EXPECT_EQ(tree.CollectToBackPack(2), 2);
    EXPECT_EQ(Shown(tree), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(tree.CollectToBackPack(3), 3);
    EXPECT_EQ(Shown(tree), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tree.CollectToBackPack(1), 0);
    EXPECT_EQ(empties, 1);
    EXPECT_EQ(amounts, (std::vector<int>{3, 0}));
    EXPECT_TRUE(tree.IsEmpty());

    ::Tree& small = MakeNode(Root(), 2, 3);
    small.CollectToBackPack(1);
    EXPECT_EQ(Shown(small), (std::vector<bool>{true, false, false}));  // still looks full
}

TEST_F(ResourceNodeTest, ARegrowingNodeWaitsItsTimeShortenedByTheBoost) {
    ::Tree& tree = MakeNode(Root(), 4);
    // A speed boost of 2 halves the 60 s to 30 s: the node is still empty at 29.5 s and full at
    // 30.5 s, with both counts restored.
    tree.Object().Add<TimerRestoreResource>()._restoreTime = 60;
    Prefs::SetInt("X2_BOOST_SPEED", 2);
    tree.Subfuture(4);
    tree.CollectToBackPack(4);
    RunFor(29.5f, 0.1f);
    EXPECT_EQ(tree.CurrentAmount(), 0);
    RunFor(1.f, 0.1f);
    EXPECT_EQ(tree.CurrentAmount(), 4);
    EXPECT_EQ(tree.FutureAmount(), 4);
}

class NodeListTest : public ResourceNodeTest {
protected:
    CollectableList* list = nullptr;
    SceneObject& trees = Root().AddChild("trees");
    SceneObject& stones = Root().AddChild("stones");
    SceneObject& food = Root().AddChild("food");
    SceneObject& planks = Root().AddChild("start planks");
    SceneObject& startStones = Root().AddChild("start stones");

    // The tests call this once their nodes are in place. The frame at the end lets the list start
    // up with its parents set.
    void MakeList() {
        list = &Root().AddChild("list").Add<CollectableList>();
        list->_treeParent = &trees;
        list->_stoneParent = &stones;
        list->_foodParent = &food;
        list->_startPlanksParent = &planks;
        list->_startStonesParent = &startStones;
        Step();
    }
};

TEST_F(NodeListTest, WoodGoesToTheFirstLitNodeWithRoomThenToTheDark) {
    Prefs::SetInt("craft_lvl_2", 1);
    // A node without any stock is passed over although it comes first. The dark node precedes the
    // lit one in the scene, yet it is chosen only after the lit one is fully reserved. Nothing is
    // collected here; the reservations alone move the choice.
    MakeNode(trees, 0);
    ::Tree& dark = MakeNode(trees, 4, 0, true);
    ::Tree& lit = MakeNode(trees, 2);
    MakeList();
    EXPECT_EQ(list->GetAvailableRandomTree(), &lit);
    lit.Subfuture(2);
    EXPECT_EQ(list->GetAvailableRandomTree(), &dark);
    dark.Subfuture(4);
    EXPECT_EQ(list->GetAvailableRandomTree(), nullptr);
}

TEST_F(NodeListTest, EarlyCraftsUseUpStartPilesAndTripsGoToTheFirstFullPile) {
    Prefs::SetInt("craft_lvl_1", 1);
    std::vector<::Tree*> plankPiles;
    for (int i = 0; i < 7; ++i) plankPiles.push_back(&MakeNode(planks, 1));
    std::vector<::Stone*> stonePiles;
    for (int i = 0; i < 4; ++i) stonePiles.push_back(&MakeNode<::Stone>(startStones, 1));
    MakeNode(trees, 10);
    MakeList();
    // With this craft level saved, the first 5 of 7 plank piles and the first 3 of 4 stone piles
    // are switched off. Wood is then offered from piles 5 and 6 in turn, and after that from
    // nowhere, although the tree still holds 10.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(plankPiles[static_cast<std::size_t>(i)]->Object().IsActiveSelf(), i >= 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stonePiles[static_cast<std::size_t>(i)]->Object().IsActiveSelf(), i >= 3);
    EXPECT_EQ(list->GetAvailableRandomTree(), plankPiles[5]);
    plankPiles[5]->Subfuture(1);
    EXPECT_EQ(list->GetAvailableRandomTree(), plankPiles[6]);
    plankPiles[6]->Subfuture(1);
    EXPECT_EQ(list->GetAvailableRandomTree(), nullptr);  // the trees wait for the third craft
    EXPECT_EQ(list->GetAvailableRandomStone(), stonePiles[3]);
}

TEST_F(NodeListTest, FishingSpotsWaitForTheRod) {
    ::Food& fish = MakeNode<::Food>(food, 3);
    fish._typeFood = TypeFood::Fish;
    MakeList();
    EXPECT_EQ(list->GetAvailableRandomFood(), nullptr);
    // The rod's level is looked up on each request, so the same list offers the spot as soon as
    // the level is saved.
    Prefs::SetInt("craft_lvl_tool_rod", 1);
    EXPECT_EQ(list->GetAvailableRandomFood(), &fish);
}

}  // namespace
