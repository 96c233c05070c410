/*
 * Checks how a backpack keeps its units in order and how the models on the carrier's hand follow
 * them. A pack is built around the handler, units go in by type or from a resource node, and
 * unloading passes them one by one to a receiver that records each arrival. The list of units and
 * the visible models are separate state, and several tests show them disagreeing on purpose.
 */
#include <utility>
#include <vector>

#include "economy/BackPack.h"
#include "economy/CollectableResource.h"
#include "economy/IBuild.h"
#include "support/EngineTest.h"

namespace {

/// Notes what arrives.
class Receiver : public Tracked, public IBuild {
public:
    // Kept in order of arrival, since the tests compare the sequence as well as the totals.
    std::vector<std::pair<int, ResourceType>> received;
    void AddAmount(int amount, ResourceType type) override { received.emplace_back(amount, type); }
    bool TakeTask(Character&) override { return false; }
    ::BuildingBase* BuildingBase() const override { return nullptr; }
    bool isBuilding() const override { return false; }
    ::AroundPlacer* AroundPlacer() const override { return nullptr; }
};

class BackPackTest : public EngineTest {
protected:
    // Each of these is made from one declared above it, and members are initialised in declaration
    // order, so the order must stay.
    SceneObject& carrier = Root().AddChild("carrier");
    SceneObject& hand = carrier.AddChild("hand");
    BackpackResourceHandler& handler = carrier.AddChild("handler").Add<BackpackResourceHandler>();
    Basket& basket = handler.Object().AddChild("basket").Add<Basket>();
    std::vector<SceneObject*> wood;

    BackPackTest() {
        handler._resourceParent = &hand;
        handler._basket = &basket;
        for (int i = 0; i < 3; ++i) {
            SceneObject& model = handler.Object().AddChild("plank");
            model.SetActive(false);
            wood.push_back(&model);
            handler._tree.emplace_back(&model);
        }
        basket._apples = &basket.Object().AddChild("apples");
        // Starts with the basket hidden, so a basket seen later was shown by the pack.
        basket.DeactivateFoos();
    }
    std::vector<bool> WoodShown() const {
        std::vector<bool> shown;
        for (const SceneObject* model : wood) shown.push_back(model->IsActiveSelf());
        return shown;
    }
};

TEST_F(BackPackTest, UnitsUnloadLastInFirstOutOneAtATime) {
    BackPack pack(&handler);
    // Constructing the pack is what moves the handler from the carrier to the hand.
    EXPECT_EQ(handler.Object().Parent(), &hand);
    pack._capacity = 2;
    pack.AddResource(ResourceType::Tree, 2);
    pack.AddResource(ResourceType::Stone, 1);  // past the capacity: the callers' limit, not the pack's
    EXPECT_EQ(pack.CurrentResourceCount(), 3);
    Receiver target;
    while (pack.CurrentResourceCount() > 0) pack.UnloadResource(&target);
    EXPECT_EQ(target.received, (std::vector<std::pair<int, ResourceType>>{
                                   {1, ResourceType::Stone}, {1, ResourceType::Tree}, {1, ResourceType::Tree}}));
    pack.UnloadResource(&target);  // empty: nothing
    EXPECT_EQ(target.received.size(), 3u);
}

TEST_F(BackPackTest, ModelsShowUpToTheirNumberAndHideFromTheFirst) {
    BackPack pack(&handler);
    // Five units against three models: the surplus is counted but has nothing to show.
    pack.AddResource(ResourceType::Tree, 5);
    EXPECT_EQ(WoodShown(), (std::vector<bool>{true, true, true}));
    pack.UnloadResource(nullptr);  // dropped, delivered nowhere
    // One model goes per unit unloaded, starting at the front, even though the four units left
    // would still fill all three.
    EXPECT_EQ(WoodShown(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(pack.CurrentResourceCount(), 4);
}

TEST_F(BackPackTest, OnlyFoodFromANodeShowsTheBasketAndAnyFoodUnloadedHidesIt) {
    BackPack pack(&handler);
    pack.AddResource(ResourceType::Food, 1);  // from a crate or a storage
    EXPECT_FALSE(basket.Object().IsActiveSelf());

    // Added hidden so that the type is set before the node becomes active.
    SceneObject& tree = Root().AddHiddenChild("apple tree");
    ::Food& apples = tree.Add<::Food>();
    apples._type = ResourceType::Food;
    tree.SetActive(true);
    pack.AddResource(apples, 2);
    EXPECT_TRUE(basket.Object().IsActiveSelf());
    EXPECT_TRUE(basket._apples->IsActiveSelf());
    // A null target is accepted: the unit leaves the pack and nobody receives it.
    pack.UnloadResource(nullptr);
    EXPECT_FALSE(basket.Object().IsActiveSelf());
    EXPECT_FALSE(basket._apples->IsActiveSelf());
    // One unit plus two minus one leaves two, so the hidden basket does not mean that the food is
    // gone.
    EXPECT_EQ(pack.Resources(), (std::vector<ResourceType>{ResourceType::Food, ResourceType::Food}));
}

}  // namespace
