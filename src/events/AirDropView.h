#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

class CollectableResource;
class Image;
class Text;
struct AirDropReward;
enum class ResourceType : int;

/// One line of a crate's display: the resource's icon and what is left of it.
struct AirDropViewUI {
    Ref<::Image> Image;
    Ref<Text> TxtAmount;
    ResourceType Type;
};

/// The amounts over a crate, one line per resource, each following its pile and hidden once the pile is empty.
class AirDropView : public Component {
public:
    // Set in the template: indexed by the resource type's value (Tree, Stone, Food, Iron).
    std::vector<AirDropViewUI> _airDropUI;

    /// Shows the line of each resource that exactly one reward has, and follows `piles` from now on.
    void SetVisualRes(const std::vector<AirDropReward>& rewards, const std::vector<Ref<CollectableResource>>& piles);
    void TurnOn(int index, const AirDropReward& reward);
    /// A pile's new amount; nothing left hides its line.
    void UpdateAmountRes(int amount, ResourceType type);

protected:
    void OnDisable() override;

private:
    void SubForChanges();
    void Unsubscribe();

    std::vector<Ref<CollectableResource>> _resList;
};
