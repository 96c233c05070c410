/*
 * Builds resource nodes by hand under one container, empties them unit by unit, and checks two
 * results: which models show at each stage, and which totals the container announces. The
 * announcements are collected in order from the fixture's constructor on, so a test can compare
 * the whole sequence. Nodes made later in a test join the same container, and earlier totals stay.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/ResourceType.h"
#include "joystick_scene/KestCollectableResource.h"
#include "joystick_scene/ResourceContainer.h"
#include "support/EngineTest.h"

namespace {

class ResourceNodes : public EngineTest {
protected:
    ResourceNodes() {
        SceneObject& object = Root().AddChild("resources");
        container = &object.Add<ResourceContainer>();
        container->OnAmountChanged.Bind(*container, [this](ResourceType type, int total) {
            totals.push_back({type, total});
        });
    }
    // The node is made hidden so that its type, amount and models are set before it becomes
    // active. Init runs again for every new node and must keep the totals: a tree total of 5
    // survives the making of a food node.
    KestCollectableResource& Node(ResourceType type, int amount, int models) {
        SceneObject& object = container->Object().AddHiddenChild("node");
        KestCollectableResource& node = object.Add<KestCollectableResource>();
        node._type = type;
        node._amount = amount;
        SceneObject& holder = object.AddChild("models");
        node._modelContainer = holder;
        for (int i = 0; i < models; ++i) {
            SceneObject& model = holder.AddChild("model " + std::to_string(i));
            // Food starts with its models all showing, one per unit; the other types show the
            // first alone, as their models are stages of one thing.
            model.SetActive(type == ResourceType::Food || i == 0);
            node._models.emplace_back(&model);
        }
        object.SetActive(true);
        container->Init();
        Step();
        return node;
    }
    /// Which models show, as a row of 0s and 1s.
    static std::string Shown(const KestCollectableResource& node) {
        std::string shown;
        for (const Ref<SceneObject>& model : node._models) shown += model->IsActiveSelf() ? '1' : '0';
        return shown;
    }
    /// What shows before the first take and after each.
    static std::vector<std::string> Stages(KestCollectableResource& node, int takes) {
        // The state before the first take is included, so n takes give n + 1 rows.
        std::vector<std::string> stages{Shown(node)};
        for (int i = 0; i < takes; ++i) {
            node.SubtractAmount(1);
            stages.push_back(Shown(node));
        }
        return stages;
    }

    ResourceContainer* container = nullptr;
    std::vector<std::pair<ResourceType, int>> totals;
};

TEST_F(ResourceNodes, ANodeShrinksThroughItsModelsAsItIsEmptied) {
    using Rows = std::vector<std::string>;
    struct Case {
        const char* name;
        ResourceType type;
        int amount;
        Rows expected;
    };
    // Food shows as many models as units are left, up to three, so 5, 4 and 3 look alike. The
    // others show one model at a time: the first, second or third character is the full, half or
    // empty stage.
    const Case cases[] = {
        {"a tree of 5: full to 3, half at 2 and 1, empty at 0",
         ResourceType::Tree,
         5,
         {"100", "100", "100", "010", "010", "001"}},
        {"iron the same", ResourceType::Iron, 5, {"100", "100", "100", "010", "010", "001"}},
        {"a stone of 1 keeps its full model", ResourceType::Stone, 1, {"100", "100"}},
        {"food of 5 hides a unit at 2, 1 and 0 left",
         ResourceType::Food,
         5,
         {"111", "111", "111", "110", "100", "000"}},
        {"food of 2 hides the third at the start", ResourceType::Food, 2, {"110", "100", "000"}},
    };
    for (const Case& c : cases) {
        KestCollectableResource& node = Node(c.type, c.amount, 3);
        EXPECT_EQ(Stages(node, c.amount), c.expected) << c.name;
        EXPECT_FALSE(node.EnableToCollect()) << c.name;
    }
}

TEST_F(ResourceNodes, TakesAreCappedAtWhatIsLeftAndCountedByType) {
    KestCollectableResource& tree = Node(ResourceType::Tree, 5, 3);
    for (int i = 0; i < 5; ++i) tree.SubtractAmount(1);
    KestCollectableResource& food = Node(ResourceType::Food, 3, 3);
    food.SubtractAmount(2);
    // Asks for 5 with one unit left: only 1 is counted, so the food total goes from 2 to 3.
    food.SubtractAmount(5);
    const std::vector<std::pair<ResourceType, int>> expected{
        {ResourceType::Tree, 1}, {ResourceType::Tree, 2}, {ResourceType::Tree, 3}, {ResourceType::Tree, 4},
        {ResourceType::Tree, 5}, {ResourceType::Food, 2}, {ResourceType::Food, 3}};
    EXPECT_EQ(totals, expected) << "the second food take finds one unit left";
    EXPECT_EQ(food.CurrentAmount(), 0);
    // The change is still announced, but with a total of 0 and not 4.
    container->ChangeAmount(ResourceType::None, 4);
    EXPECT_EQ(totals.back(), (std::pair{ResourceType::None, 0})) << "no total of None";
    EXPECT_EQ(container->Total(ResourceType::Tree), 5);
}

TEST_F(ResourceNodes, ANodeWithOtherThanThreeModelsKeepsThem) {
    KestCollectableResource& rock = Node(ResourceType::Stone, 4, 2);
    // With two models there are no three stages to go through, so the row stays the same through
    // four takes, down to an empty node.
    EXPECT_EQ(Stages(rock, 4), (std::vector<std::string>{"10", "10", "10", "10", "10"}));
}

}  // namespace
