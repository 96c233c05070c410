/*
 * Keeps one bus per scene and handles the two raises that need more than forwarding: picking the
 * event by resource type, and following a territory upgrade with a new reward offer.
 */
#include "frame/EventManager.h"

#include "economy/ResourceType.h"
#include "frame/InstanceCollection.h"
#include "services/RewardCallAPlane.h"

void EventManager::OnCreate() {
    // A second bus destroys itself and leaves Instance alone, so listeners already added to the
    // first stay connected.
    if (Instance && Instance.Get() != this) {
        Object().Destroy();
        return;
    }
    Instance = this;
}

void EventManager::ResourceCollected(ResourceType type, int amount) {
    switch (type) {
        case ResourceType::Tree: TreeCollected.Raise(amount); break;
        case ResourceType::Stone: StoneCollected.Raise(amount); break;
        case ResourceType::Food: FoodCollected.Raise(amount); break;
        case ResourceType::Iron: IronCollected.Raise(amount); break;
        default: break;
    }
}

void EventManager::TerritoryUpgraded(int level) {
    // Listeners run before the reward draws its offer.
    OnTerritoryUpgraded.Raise(level);
    // A scene without the reward offer still levels up.
    InstanceCollection* registry = InstanceCollection::Instance;
    if (!registry) return;
    if (RewardCallAPlane* reward = registry->RewardCallAPlane()) reward->RandomRewardGenerate();
}
