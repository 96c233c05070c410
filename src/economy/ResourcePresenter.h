#pragma once

#include <string>

#include "platform/scene/Component.h"

class Image;
class ResourceStorage;
class Text;

/// A storage's HUD counter: "stock/capacity" and the resource's icon.
class ResourceStorageView : public Component {
public:
    /// Shows the storage's stock and capacity; hides the counter while the capacity is 0, and never shows it itself.
    void OnChangedRes(ResourceStorage& storage);
    void ShowUI();

    Text* Quantity() const { return _quantity; }
    ::Image* Icon() const { return _icon; }

    Ref<Text> _name;  // may be absent
    Ref<Text> _quantity;
    Ref<::Image> _icon;
    Ref<SceneObject> _containerView;
};

/// Keeps a storage's HUD counter up to date and shows it when the storage unlocks.
class ResourcePresenter : public Component {
public:
    static constexpr int kTutorialFoodStep = 12;
    static constexpr int kTutorialFoodAmount = 6;  // the step moves on once the food stock is above this

    void ChangeViewRes(ResourceStorage& storage);
    void ShowResForPlayer();

    Ref<ResourceStorageView> _storageView;
    Ref<ResourceStorage> _storage;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
