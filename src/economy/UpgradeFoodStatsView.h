#pragma once

#include <string>

#include "platform/scene/Component.h"

class Button;
class Image;
class ResourceStorage;
class Text;

/// One upgrade of the food-upgrade window: the price of the next level of a shared stat, its level line and the buy
/// button, which can be pressed while the food storage holds the price. The price and level come from the stats.
class UpgradeFoodStatsView : public Component {
public:
    /// The tutorial step at which the views marked `_blockFirstView` cannot be bought.
    static constexpr int kTutorialStep = 13;

    // Set by the scene.
    Ref<Text> _priceTxt;
    Ref<Text> _currentLvl;
    Ref<Button> _button;
    Ref<Image> _icon;
    std::string _nameAnalytic;
    Ref<SceneObject> _maxLvlPlane;
    /// The stat's saved level key, such as "Move Speed LVL".
    std::string _prefLvlUpgrade;
    bool _blockFirstView = false;
    /// Taken from the storages when first needed.
    Ref<ResourceStorage> foodStorage;

    /// Every upgrade has been bought: the level is one past the last one sold.
    bool IsMaxLvl() const { return _level == _maxLvl + 1; }
    int Price() const { return _price; }
    int Level() const { return _level; }
    Button* GetButton() const;
    /// The number of upgrades sold, 20 unless the scene sets it.
    int _maxLvl = 20;

    /// Stores the price and level of the next upgrade and redraws.
    void UpdateView(int price, int level);
    /// Redraws the price, the level line and the button.
    void LocalUpdateView();
    /// Redraws after a change of the food storage.
    void LocalUpdateViewBeEvent(ResourceStorage& storage);
    /// Takes `price` food from the storage for the upgrade from `level`; false, and nothing taken, when it holds less.
    bool BuyUpdate(int price, int level);
    void SetFoodStorage();
    void Disable() {}

private:
    void OnStart() override;
    void OnDestroy() override;
    int FoodAmount() const;

    int _price = 0;
    int _level = 1;
};
