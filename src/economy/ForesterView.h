#pragma once

#include "platform/scene/Component.h"

class PopUp;
class Text;
enum class ForesterWarehouseState : int;

/// The forester's "stock/capacity" label and the tooltip that asks for a tap when the warehouse is full.
class ForesterView : public Component {
public:
    // Set in the scene.
    Ref<Text> _txtQuantity;
    Ref<SceneObject> _storageBalance;  // holds the label
    Ref<PopUp> _popUp;

    void UpdateViewByState(ForesterWarehouseState state);
    /// Shows "amount/capacity"; nothing while there is no capacity yet.
    void UpdateQuantityStorage(int amount, int capacity);
    /// Hides the label's object.
    void HideQuantity();
    void HideTooltip();
};
