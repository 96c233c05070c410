#pragma once

#include <vector>

#include "platform/scene/Component.h"

class CollectableResource;
class Food;

/// The food nodes of the pier or of the farm.
class FoodContainer : public Component {
public:
    const std::vector<Ref<Food>>& FoodList() const { return _foods; }

    std::vector<Ref<Food>> _foods;
};

/// The scene's registry of resource nodes, one list per kind, filled at its first frame; it picks the node the next
/// carrier of a kind goes to.
class CollectableList : public Component {
public:
    static constexpr const char* kRodLevelKey = "craft_lvl_tool_rod";

    CollectableResource* GetAvailableRandomTree() const;
    CollectableResource* GetAvailableRandomStone() const;
    /// One of the food nodes with something left to reserve, at random; fishing spots only once the rod exists.
    CollectableResource* GetAvailableRandomFood() const;
    CollectableResource* GetAvailableRandomIron() const;

    const std::vector<Ref<CollectableResource>>& Trees() const { return _trees; }
    const std::vector<Ref<CollectableResource>>& StartPlanks() const { return _startPlanks; }
    const std::vector<Ref<CollectableResource>>& StartStones() const { return _startStones; }

    // Set in the scene: each child of a parent carries one node.
    Ref<SceneObject> _treeParent;
    Ref<SceneObject> _stoneParent;
    Ref<SceneObject> _foodParent;
    Ref<SceneObject> _ironParent;
    Ref<SceneObject> _startPlanksParent;
    Ref<SceneObject> _startStonesParent;
    Ref<FoodContainer> _pierFood;
    Ref<FoodContainer> _fermFood;
    /// The ids of the first three crafts, which use up the start piles.
    int _craftIds[3] = {0, 1, 2};

protected:
    void OnStart() override;

private:
    using List = std::vector<Ref<CollectableResource>>;
    static void Fill(List& list, SceneObject* parent);
    static CollectableResource* FirstAvailable(const List& list);
    CollectableResource* FromStartOrList(const List& starts, const List& list) const;
    int CraftLevel(int index) const;

    List _startPlanks;
    List _startStones;
    List _trees;
    List _stones;
    List _foods;
    List _irons;
};
