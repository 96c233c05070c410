/*
 * Runs one upgrade row from its saved level to its price, its texts and its effect on the game.
 * Init and Upgrade both go through the same chain: CalculateData derives price and effects from
 * the level, SetUIProperties draws them, SetEffect hands the multiplier to BuffsForGems, and
 * OnCurrencyAmountChanged settles the buy button. Between purchases the row listens to the wallet
 * and, unless it is the discount row itself, to discount changes. The derived fields are valid
 * only after CalculateData, so it has to run before drawing, applying or subscribing.
 */
#include "economy/BuffBlock.h"

#include <cmath>

#include "economy/BuffsForGems.h"
#include "economy/Wallet.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Format.h"
#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/DiscountByAds.h"
#include "services/RewardManager.h"

namespace {

// The reward code and placement of the discount's advertisement.
constexpr int kDiscountRewardCode = 11;
constexpr const char* kDiscountPlacement = "btn_gemUpgrade";
// A discount this close under a whole unit is that unit: 10 % of 20 is 2, though 1.1f - 1 is a hair over 0.1.
constexpr float kDiscountNoise = 1e-4f;

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* target = label) target->SetText(text);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object) target->SetActive(shown);
}

void SetShown(Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

std::string PercentText(float effect) { return Format("+{0}%", BuffBlock::CalculatePercentForUI(effect)); }

DiscountByAds* Discount() {
    const InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->DiscountByAds().Get() : nullptr;
}

}  // namespace

float BuffBlock::CalculateBuffEffect(const BuffProperty& property, int level) {
    float effect = 1;
    for (int i = 0; i < level; ++i) effect += property.LevelSetting.EffectAddition;
    return effect;
}

// Rounding hides the float noise of the repeated additions: three steps of 0.1 give about 1.3,
// which is shown as 30.
int BuffBlock::CalculatePercentForUI(float effect) { return RoundToInt(effect * 100 - 100); }

// The order matters: LoadData needs the id, CalculateData needs the level and the discount source,
// and Subscribe needs the currency and kind that CalculateData copies from the property. The
// closing call sets the button for the present balance, as the event reports only later changes.
void BuffBlock::Init(const BuffProperty& property, int id) {
    _id = id;
    _currentLanguage = GetCurrentLanguage();
    if (const InstanceCollection* registry = InstanceCollection::Instance) {
        _buffsForGems = registry->BuffsForGems();
        _wallet = registry->Wallet();
    }
    _buffProperty = property;
    LoadData();
    CalculateData();
    SetUIProperties();
    SetEffect();
    Subscribe();
    OnCurrencyAmountChanged(Balance());
}

void BuffBlock::Upgrade() {
    // The row stops listening while it pays, so a balance change raised by the payment cannot
    // reach it with the old level and price. It also has to happen before CalculateData, because
    // the event to leave is looked up by the current currency.
    Unsubscribe();
    SubtractCurrency();
    ++_currentLevel;
    SaveData();
    CalculateData();
    SetUIProperties();
    SetEffect();
    Subscribe();
    OnCurrencyAmountChanged(Balance());
    if (AudioManager* audio = AudioManager::instance) audio->Play("buy_boost");
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayHapticPreset("LightImpact");
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->Boost(_buffProperty.AnalyticsKey, _currentLevel);
}

// Level, saved value and effect stay as they are; only the price and what is drawn from it are
// worked out again.
void BuffBlock::UpgradePrice() {
    CalculateData();
    SetUIProperties();
    OnCurrencyAmountChanged(Balance());
}

void BuffBlock::ShowAds() {
    if (RewardManager* rewards = RewardManager::instance) {
        rewards->rewardType = kDiscountRewardCode;
        rewards->ShowRewardedAd(kDiscountPlacement);
    }
}

void BuffBlock::OnCurrencyAmountChanged(int count) {
    // The button is touched only when its state has to flip. Switching off needs just a balance
    // that is too small, while switching on also asks CheckAvailability, which keeps a row at its
    // top level off however much the player owns.
    if (_isEnableToBuy && count < _currentPrice) {
        SetBuyButtonEnable(false);
    } else if (!_isEnableToBuy && CheckAvailability(count)) {
        SetBuyButtonEnable(true);
    }
}

bool BuffBlock::CheckAvailability(int amount) const { return amount >= _currentPrice && _currentLevel != _maxLevel; }

void BuffBlock::OnEnable() {
    // An empty language means that Init has not run yet and there is no property to take a name
    // from. Otherwise this catches up with a language change made while the row was hidden.
    if (!_currentLanguage.empty() && GetCurrentLanguage() != _currentLanguage) UpdateLangText();
}

void BuffBlock::OnDestroy() { Unsubscribe(); }

void BuffBlock::CalculateData() {
    const BuffLevelProperty& setting = _buffProperty.LevelSetting;
    _buffType = _buffProperty.BuffType;
    _currencyType = setting.Currency;
    _maxLevel = setting.maxLevel;
    const float growth = std::pow(setting.PriceMultiplier, static_cast<float>(_currentLevel));
    // The price is cut to a whole number after the growth. With a base price of 10, a multiplier
    // of 1.5 and level 2, the factor is 2.25 and 22.5 becomes 22.
    const int base = static_cast<int>(std::trunc(static_cast<float>(setting.BasePrice) * growth));
    if (IsPriceRow()) {
        _currentPrice = base;
    } else {
        // The discount is taken up to the next whole unit, in the player's favour.
        const float share = _buffsForGems ? _buffsForGems->_buffPrice - 1 : 0.f;
        // With a multiplier of 1.1 the share is 0.1: a base of 25 gives 2.5, rounded up to 3, for
        // a price of 22. Without BuffsForGems the share is 0 and the full price stays.
        const float discount = share * static_cast<float>(base);
        _currentPrice = base - static_cast<int>(std::ceil(discount - kDiscountNoise));
    }
    _currentBuffEffect = CalculateBuffEffect(_buffProperty, _currentLevel);
    _nextBuffEffect = CalculateBuffEffect(_buffProperty, _currentLevel + 1);
}

void BuffBlock::SetUIProperties() {
    SetText(_priceText, Format("{0}", _currentPrice));
    SetText(_maxLevelText, Format("/{0}", _maxLevel));
    UpdateLangText();
    SetText(_currentBuffEffectText, PercentText(_currentBuffEffect));
    SetText(_nextBuffEffectText, PercentText(_nextBuffEffect));
    if (Image* icon = _buffIcon) icon->_emoji = _buffProperty.Icon;
    SetSliderValue();
    SetCurrencyIcon();
    // A row at level 0 never counts as being at the top, even if its table entry has a top level
    // of 0.
    const bool atTop = _currentLevel >= _maxLevel && _currentLevel > 0;
    if (atTop) DeactivateButton();
    SetShown(_maxLevelPanel, atTop);
    SetShown(_nextText, !atTop);
    SetShown(_arrow, !atTop);
    SetShown(_nextBuffEffectText.Get(), !atTop);
    SetShown(_currentLevelText.Get(), _currentLevel > 0);
}

void BuffBlock::SetEffect() {
    if (BuffsForGems* buffs = _buffsForGems) buffs->SetBuffEffect(_buffType, _currentBuffEffect);
}

void BuffBlock::UpdateLangText() {
    _currentLanguage = GetCurrentLanguage();
    if (Text* name = _name) name->SetKey("Upgrades/" + _buffProperty.LocalizationKey);
    SetText(_currentLevelText, Format("{0} {1}", Localization::Get("Main/word_lvl"), _currentLevel));
}

// The level is stored under the row's id and not under the buff's kind, so giving a buff another
// id makes it read another row's level.
void BuffBlock::LoadData() { _currentLevel = Prefs::GetInt(LevelKey(_id), 0); }

void BuffBlock::SaveData() { Prefs::SetInt(LevelKey(_id), _currentLevel); }

void BuffBlock::SubtractCurrency() {
    // Free takes nothing; the buy button is what keeps a price the balance cannot pay from being asked.
    if (Wallet* wallet = _wallet) wallet->SubtractAmount(_currencyType, _currentPrice);
}

void BuffBlock::SetCurrencyIcon() {
    if (Image* icon = _currencyIcon; icon && _wallet) icon->_emoji = _wallet->GetCurrencyIcon(_currencyType);
}

void BuffBlock::SetSliderValue() {
    if (Slider* slider = _progressSlider) {
        // A top level of 0 or less would divide by zero or turn the share negative, so the bar is
        // drawn full instead. A saved level above the top is held at 1.
        const float share = _maxLevel > 0 ? static_cast<float>(_currentLevel) / static_cast<float>(_maxLevel) : 1.f;
        slider->SetValue(std::min(share, 1.f));
    }
}

void BuffBlock::DeactivateButton() { SetBuyButtonEnable(false); }

void BuffBlock::SetBuyButtonEnable(bool enable) {
    _isEnableToBuy = enable;
    if (Button* button = _button) button->SetInteractable(enable);
}

std::string BuffBlock::GetCurrentLanguage() const { return Localization::Language(); }

void BuffBlock::Subscribe() {
    if (Wallet* wallet = _wallet) {
        if (Event<int>* changed = wallet->ChangedEventOf(_currencyType))
            changed->Add(this, &BuffBlock::OnCurrencyAmountChanged);
    }
    // The discount row leaves its own price undiscounted, so it has no reason to be priced again
    // when the discount changes.
    if (DiscountByAds* discount = Discount(); discount && !IsPriceRow())
        discount->DiscountUpdated.Add(this, &BuffBlock::UpgradePrice);
}

void BuffBlock::Unsubscribe() {
    if (Wallet* wallet = _wallet) {
        if (Event<int>* changed = wallet->ChangedEventOf(_currencyType))
            changed->Remove(this, &BuffBlock::OnCurrencyAmountChanged);
    }
    if (DiscountByAds* discount = Discount()) discount->DiscountUpdated.Remove(this, &BuffBlock::UpgradePrice);
}

int BuffBlock::Balance() const { return _wallet ? _wallet->GetAmount(_currencyType) : 0; }
