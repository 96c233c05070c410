/*
 * Gathers the resource nodes once at start, then answers requests from those lists. Planks and
 * stones come from the start piles until the third craft has a level, and from the regular nodes
 * afterwards. Choices rest on each node's FutureAmount, which nothing here changes, so until a
 * reservation lowers it the next request may return the same node.
 */
#include "economy/CollectableList.h"

#include <algorithm>
#include <string>

#include "economy/CollectableResource.h"
#include "economy/CraftManager.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

void CollectableList::Fill(List& list, SceneObject* parent) {
    if (!parent) return;
    for (const auto& child : parent->Children()) {
        if (CollectableResource* node = child->Find<CollectableResource>()) list.emplace_back(node);
    }
}

int CollectableList::CraftLevel(int index) const {
    return Prefs::GetInt(CraftManager::kCraftLevelKeyPrefix + std::to_string(_craftIds[index]), 0);
}

void CollectableList::OnStart() {
    Fill(_trees, _treeParent);
    Fill(_stones, _stoneParent);
    Fill(_foods, _foodParent);
    // Pier and farm nodes join the same list as the loose ones, so one draw covers them all.
    for (FoodContainer* container : {_pierFood.Get(), _fermFood.Get()}) {
        if (!container) continue;
        for (const Ref<Food>& food : container->FoodList()) {
            if (food) _foods.emplace_back(food.Get());
        }
    }
    Fill(_irons, _ironParent);
    Fill(_startPlanks, _startPlanksParent);
    Fill(_startStones, _startStonesParent);

    // The piles the first crafts have already used up.
    int planks = 0;
    int stones = 0;
    // Tested from the last craft down because the counts are totals, not steps: 5 planks after the
    // second craft include the 2 of the first.
    if (CraftLevel(2) > 0) {
        planks = stones = 6;
    } else if (CraftLevel(1) > 0) {
        planks = 5;
        stones = 3;
    } else if (CraftLevel(0) > 0) {
        planks = stones = 2;
    }
    auto hide = [](const List& list, int count) {
        // The smaller bound covers a short list: with 4 piles and a count of 6, all 4 are hidden.
        // Hidden piles then fail the IsActive test in FromStartOrList.
        for (int i = 0; i < std::min(count, static_cast<int>(list.size())); ++i) {
            if (CollectableResource* pile = list[static_cast<std::size_t>(i)]) pile->Object().SetActive(false);
        }
    };
    hide(_startPlanks, planks);
    hide(_startStones, stones);
}

CollectableResource* CollectableList::FirstAvailable(const List& list) {
    CollectableResource* inDark = nullptr;
    for (const Ref<CollectableResource>& ref : list) {
        CollectableResource* node = ref;
        if (!node || node->FutureAmount() <= 0) continue;
        if (!node->IsForeign()) return node;
        // Only the first foreign node is kept, as a fallback for when no other node has anything
        // left.
        if (!inDark) inDark = node;
    }
    return inDark;
}

CollectableResource* CollectableList::FromStartOrList(const List& starts, const List& list) const {
    // Before that level the regular list is not consulted, so the result is null once the start
    // piles run out, even if trees remain.
    if (CraftLevel(2) != 0) return FirstAvailable(list);
    for (const Ref<CollectableResource>& ref : starts) {
        CollectableResource* pile = ref;
        if (pile && pile->FutureAmount() == 1 && pile->Object().IsActive()) return pile;
    }
    return nullptr;
}

CollectableResource* CollectableList::GetAvailableRandomTree() const { return FromStartOrList(_startPlanks, _trees); }

CollectableResource* CollectableList::GetAvailableRandomStone() const { return FromStartOrList(_startStones, _stones); }

CollectableResource* CollectableList::GetAvailableRandomIron() const { return FirstAvailable(_irons); }

CollectableResource* CollectableList::GetAvailableRandomFood() const {
    const bool rod = Prefs::GetInt(kRodLevelKey, 0) >= 1;
    std::vector<CollectableResource*> candidates;
    for (const Ref<CollectableResource>& ref : _foods) {
        CollectableResource* node = ref;
        if (!node || node->FutureAmount() <= 0 || !node->Object().IsActive()) continue;
        const auto* food = dynamic_cast<const Food*>(node);
        // Nodes that are not Food fail the cast and stay candidates without the rod.
        if (!rod && food && food->TypeFood() == TypeFood::Fish) continue;
        candidates.push_back(node);
    }
    // Returning here keeps the draw's upper bound from becoming -1.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(Random::IntInclusive(0, static_cast<int>(candidates.size()) - 1))];
}
