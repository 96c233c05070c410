#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Button;
class Character;
class ChatBtnView;
class Image;
class LevelSystemCharacter;
class Slider;
class Text;
class Wallet;
enum class TypeCurrency : int;
struct CharTableUpgrade;

/// The skill tab of the character window: the shown character's avatar, name and phrase, its one skill with its level
/// and the price of the next level, the balances of the five currencies that skills cost, and one button per
/// character that switches the tab to that character.
class CharTab : public Component {
public:
    /// The currencies of the balance labels, in their order.
    static constexpr int kBalances = 5;
    static const std::array<TypeCurrency, kBalances> kBalanceCurrencies;
    /// Seconds between two refreshes of the balances and the buttons while the tab is shown.
    static constexpr float kRefreshSeconds = 2;
    static constexpr float kSliderSeconds = 0.7f;

    // Set by the scene.
    std::array<Ref<Text>, kBalances> _balanceTexts;
    std::array<Ref<Image>, kBalances> _balanceIcons;
    /// The icon of each currency, an emoji: the balances and the price show it.
    std::map<TypeCurrency, std::string> _currencyIcons;
    Ref<Slider> _levelSlider;
    Ref<Text> _title;
    Ref<Text> _levelText;
    Ref<Text> _priceText;
    Ref<Text> _percentText;
    Ref<Text> _name;
    Ref<Text> _phraseText;
    Ref<Text> _nextLevelText;
    Ref<Button> _upgradeButton;
    Ref<SceneObject> _maxLevelPanel;
    Ref<Image> _avatar;
    Ref<Image> _skillIcon;
    Ref<Image> _currencyIcon;
    /// The button at index i belongs to the character of id i.
    std::vector<Ref<ChatBtnView>> _btnViewsChar;

    /// Shows the character of that id: highlights its button, follows it with the camera and shows its skill.
    void LoadStats(int idChar);
    /// Buys the next level of the shown skill; the argument is not used.
    void BuyUpgrade(int value);
    void UnfollowCurrentChar();
    void DefineStateBtnsOfChars();

    // The refresh steps.
    void LoadCurrency();
    void LoadAppereanceLvl();
    void LvlViewUpdate();
    void CheckMaxPlane();
    void UpdateStateBtnUpgrade();
    void UpdateStateByEnoughtRes();

    int CurrentCharId() const { return _curCharId; }
    Character* CurrentCharacter() const { return _currentCharacter.Get(); }
    LevelSystemCharacter* CurrentSkill() const { return _currentAppTable.Get(); }
    /// The level that the slider shows, from 0 to the top level.
    float SliderLevel() const { return _sliderLevel; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void SetSliderLevel(float level);
    /// The wallet holds the price of `row` in its currency.
    bool CanPay(const CharTableUpgrade& row) const;

    Ref<LevelSystemCharacter> _currentAppTable;
    int _curCharId = -1;
    Ref<Character> _currentCharacter;
    Tween _sliderTween;
    float _sliderLevel = 0;
    float _localTimer = 0;
};
