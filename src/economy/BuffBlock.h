#pragma once

#include <string>

#include "economy/BuffData.h"
#include "platform/scene/Component.h"

class BuffsForGems;
class Button;
class Image;
class Slider;
class Text;
class Wallet;

/// One row of the buff window: a buff's name, icon, level and the effect of this level and the next, with the buy
/// button and its price. The level is saved per row; the row puts its effect into `BuffsForGems` when it is set up and
/// at every level bought. The buff-price row is bought by watching an advertisement, and its discount lowers the
/// price of every other row.
class BuffBlock : public Component {
public:
    /// The saved level of a row, followed by the row's id.
    static constexpr const char* kLevelKeyPrefix = "buff_lvl_";
    static std::string LevelKey(int id) { return kLevelKeyPrefix + std::to_string(id); }

    // Set by the scene.
    Ref<Text> _priceText;
    Ref<Text> _currentLevelText;
    Ref<Text> _maxLevelText;
    Ref<Text> _name;
    Ref<Text> _currentBuffEffectText;
    Ref<Text> _nextBuffEffectText;
    Ref<SceneObject> _arrow;
    Ref<SceneObject> _nextText;
    Ref<Slider> _progressSlider;
    Ref<Image> _buffIcon;
    Ref<Image> _currencyIcon;
    Ref<Button> _button;
    Ref<SceneObject> _maxLevelPanel;

    /// Sets the row up for `property` under `id` from its saved level, and puts its effect into `BuffsForGems`.
    void Init(const BuffProperty& property, int id);
    /// Buys the next level: takes the price, saves the level, redraws and puts the new effect in. Tests no limit.
    void Upgrade();
    /// Prices and redraws the row again, after the discount changed.
    void UpgradePrice();
    /// The buff-price row's button: asks for the advertisement whose reward is one level of the discount.
    void ShowAds();
    /// Follows the balance of the row's currency.
    void OnCurrencyAmountChanged(int count);

    int Id() const { return _id; }
    int CurrentLevel() const { return _currentLevel; }
    int MaxLevel() const { return _maxLevel; }
    int CurrentPrice() const { return _currentPrice; }
    float CurrentBuffEffect() const { return _currentBuffEffect; }
    float NextBuffEffect() const { return _nextBuffEffect; }
    ::BuffType BuffType() const { return _buffType; }
    TypeCurrency CurrencyType() const { return _currencyType; }
    /// The balance pays the price and the row is below its top level.
    bool CheckAvailability(int amount) const;

    /// The multiplier at `level`: 1 plus one step a level, added one at a time; 1 at level 0 or below.
    static float CalculateBuffEffect(const BuffProperty& property, int level);
    /// The multiplier as the percentage it adds, to the nearest whole number: 1.25 is 25.
    static int CalculatePercentForUI(float effect);

private:
    void OnEnable() override;
    void OnDestroy() override;

    void CalculateData();
    void SetUIProperties();
    void SetEffect();
    void UpdateLangText();
    void LoadData();
    void SaveData();
    void SubtractCurrency();
    void SetCurrencyIcon();
    void SetSliderValue();
    void DeactivateButton();
    void SetBuyButtonEnable(bool enable);
    std::string GetCurrentLanguage() const;
    void Subscribe();
    void Unsubscribe();
    /// The balance of the row's currency; Free always pays.
    int Balance() const;
    bool IsPriceRow() const { return _buffType == ::BuffType::BuffPrice; }

    Ref<BuffsForGems> _buffsForGems;
    BuffProperty _buffProperty;
    Ref<Wallet> _wallet;
    int _id = 0;
    int _currentLevel = 0;
    int _maxLevel = 0;
    int _currentPrice = 0;
    float _currentBuffEffect = 1;
    float _nextBuffEffect = 1;
    ::BuffType _buffType = ::BuffType::HealingOnSafeZone;
    TypeCurrency _currencyType = TypeCurrency::Gems;
    bool _isEnableToBuy = true;
    std::string _currentLanguage;
};
