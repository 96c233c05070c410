/*
 * Checks the two shared objects reached through a static Instance: InstanceCollection, the
 * registry, and EventManager, the event bus. The tests cover who holds Instance when a second copy
 * appears or the holder is destroyed, which events the bus raises, and what the end of the
 * registry does to running tweens. The order of creating, destroying and stepping decides the
 * outcome.
 */
#include <gtest/gtest.h>

#include "economy/ResourceType.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "support/EngineTest.h"

namespace {

class RegistryAndBus : public EngineTest {};

TEST_F(RegistryAndBus, TheFirstWinsAndADestroyedOneCountsAsEmpty) {
    SceneObject& first = Root().AddChild("services");
    InstanceCollection& registry = first.Add<InstanceCollection>();
    EventManager& bus = first.Add<EventManager>();
    SceneObject& second = Root().AddChild("services_again");
    second.Add<InstanceCollection>();
    second.Add<EventManager>();
    // Gives the duplicates a frame to remove the object they share before the tree is searched for
    // it.
    Step();
    EXPECT_EQ(InstanceCollection::Instance.Get(), &registry);
    EXPECT_EQ(EventManager::Instance.Get(), &bus);
    EXPECT_EQ(Root().FindDescendant("services_again"), nullptr) << "the duplicate removes its own object";

    first.Destroy();
    Step();
    EXPECT_EQ(InstanceCollection::Instance.Get(), nullptr);
    EXPECT_EQ(EventManager::Instance.Get(), nullptr);
    // With the old holder gone, a new registry takes the place at once, without a Step.
    InstanceCollection& next = Root().AddChild("next").Add<InstanceCollection>();
    EXPECT_EQ(InstanceCollection::Instance.Get(), &next);
}

TEST_F(RegistryAndBus, EachResourceRaisesItsOwnEvent) {
    EventManager& bus = Root().AddChild("bus").Add<EventManager>();
    std::vector<std::string> heard;
    bus.TreeCollected.Bind(bus, [&](int amount) { heard.push_back("tree " + std::to_string(amount)); });
    bus.StoneCollected.Bind(bus, [&](int amount) { heard.push_back("stone " + std::to_string(amount)); });
    bus.FoodCollected.Bind(bus, [&](int amount) { heard.push_back("food " + std::to_string(amount)); });
    bus.IronCollected.Bind(bus, [&](int amount) { heard.push_back("iron " + std::to_string(amount)); });
    bus.ResourceCollected(ResourceType::Tree, 1);
    bus.ResourceCollected(ResourceType::Stone, 2);
    bus.ResourceCollected(ResourceType::Food, 3);
    bus.ResourceCollected(ResourceType::Iron, 4);
    // Neither None nor the unlisted value 9 has an event, so the amounts 5 and 6 must be missing
    // from the list. Comparing the whole list also shows that each other call was heard exactly
    // once.
    bus.ResourceCollected(ResourceType::None, 5);
    bus.ResourceCollected(static_cast<ResourceType>(9), 6);
    EXPECT_EQ(heard, (std::vector<std::string>{"tree 1", "stone 2", "food 3", "iron 4"}));
}

TEST_F(RegistryAndBus, ALevelUpIsHeardWithOrWithoutAPlaneOffer) {
    EventManager& bus = Root().AddChild("bus").Add<EventManager>();
    int level = 0;
    bus.OnTerritoryUpgraded.Bind(bus, [&](int newLevel) { level = newLevel; });
    bus.TerritoryUpgraded(3);
    EXPECT_EQ(level, 3) << "no registry";
    // This registry has its fields unset, so the bus has to cope with a missing offer as well as
    // with a missing registry.
    Root().AddChild("registry").Add<InstanceCollection>();
    bus.TerritoryUpgraded(4);
    EXPECT_EQ(level, 4) << "a registry without the offer";
}

TEST_F(RegistryAndBus, DestroyingTheRegistryKillsRunningTweensWithoutCompleting) {
    SceneObject& services = Root().AddChild("services");
    services.Add<InstanceCollection>();
    SceneObject& other = Root().AddChild("other");
    bool completed = false;
    float value = 0;
    // The tween belongs to an object that stays alive, so nothing but the end of the registry can
    // stop it.
    Tweens::Value(other, 0, 1, 1, [&](float v) { value = v; }).OnComplete([&] { completed = true; });
    Step(0.1f);
    services.Destroy();
    Step(0.1f);
    // Read after the step that follows the destruction, so that a last change within that frame
    // does not count. The 2 s run would otherwise carry the tween to its end.
    const float stopped = value;
    RunFor(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, stopped);
}

}  // namespace
