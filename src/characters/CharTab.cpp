/*
 * Shows one character's skill at a time and sells its next level. Picking a character goes through
 * LoadStats, which drops the old selection, stores the new id, skill and character, and then runs
 * the refresh steps that read them. BuyUpgrade charges the wallet, applies the bonus, raises the
 * level and repaints. Between these calls a timer in OnUpdate repeats the lighter part of the
 * refresh, so balances that change elsewhere show up here. Wallet and roster are looked up afresh
 * at each use; a missing wallet reads as a balance of 0.
 */
#include "characters/CharTab.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterAvatar.h"
#include "characters/CharacterClickable.h"
#include "characters/CharactersContainer.h"
#include "characters/ChatBtnView.h"
#include "characters/LevelSystemCharacter.h"
#include "characters/LoaderStats.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/CameraController.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Format.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

const std::array<TypeCurrency, CharTab::kBalances> CharTab::kBalanceCurrencies = {
    TypeCurrency::Gems, TypeCurrency::Res_Pills, TypeCurrency::Res_Potion, TypeCurrency::Res_Rune,
    TypeCurrency::Res_Scroll};

namespace {

InstanceCollection* Registry() { return InstanceCollection::Instance; }

Wallet* TheWallet() { return Registry() ? Registry()->Wallet().Get() : nullptr; }

CharactersContainer* Roster() { return Registry() ? Registry()->CharactersContainer().Get() : nullptr; }

void SetText(const Ref<Text>& label, std::string text) {
    if (Text* target = label) target->SetText(std::move(text));
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object) target->SetActive(shown);
}

// Clears the texture and the icon first, so the emoji is the only one of the three picture sources
// left set on the image.
void SetEmoji(const Ref<Image>& image, const std::string& emoji) {
    if (Image* target = image) {
        target->_texture = 0;
        target->_icon = nullptr;
        target->_emoji = emoji;
    }
}

/// The wallet's balance in the currency that pays `row`; 0 for a currency the wallet does not know.
int Balance(const CharTableUpgrade& row) {
    const std::optional<TypeCurrency> currency = LootCurrency(row.CurrencyLoot);
    const Wallet* wallet = TheWallet();
    return currency && wallet ? wallet->GetAmount(*currency) : 0;
}

// False at the top level whatever the balance. The exact price is enough: a cost of 50 with a
// balance of 50 is affordable.
bool Affordable(LevelSystemCharacter& skill) {
    const CharTableUpgrade row = skill.GetCurrentExpRow();
    return skill.Level() < skill.MaxLevel() && Balance(row) >= row.CostUpgrade;
}

}  // namespace

bool CharTab::CanPay(const CharTableUpgrade& row) const { return Balance(row) >= row.CostUpgrade; }

void CharTab::LoadStats(int idChar) {
    if (idChar == _curCharId) return;
    UnfollowCurrentChar();
    DefineStateBtnsOfChars();
    // An id without a button ends here with the old selection already dropped, so the current id
    // is left at -1.
    if (idChar < 0 || idChar >= static_cast<int>(_btnViewsChar.size())) return;
    ChatBtnView* button = _btnViewsChar[static_cast<std::size_t>(idChar)];
    if (!button) return;
    // Stored before the camera is told to follow: a call that comes back with the same id then
    // stops at the first check.
    _curCharId = idChar;
    _currentAppTable = button->LvlSystem();
    button->EnableBgActive();

    CharactersContainer* roster = Roster();
    _currentCharacter = roster ? roster->GetCharacterByID(idChar) : nullptr;
    // A character found here came through the registry, so the registry needs no null check inside
    // this block.
    if (Character* character = _currentCharacter) {
        // When the camera was not following yet it opens the window again, which finds this id already shown.
        if (CameraController* cameras = Registry()->CameraController()) {
            cameras->FollowForChar(character->Object(), idChar);
        }
        if (CharacterClickable* clickable = character->Clickable) clickable->FollowViewIconEnable();
        SetText(_phraseText, character->GetUpgradePanelPhrase());
    }
    if (EventManager::Instance) EventManager::Instance->CloseHintTap();
    LoadCurrency();
    LoadAppereanceLvl();
    UpdateStateBtnUpgrade();
    UpdateStateByEnoughtRes();
}

// Takes back the highlight and the follow icon and sets the id to -1, so the next LoadStats runs
// in full even for the same character. The stored skill stays, and the timed refresh keeps using
// it.
void CharTab::UnfollowCurrentChar() {
    if (_curCharId < 0) return;
    if (Character* character = _currentCharacter) {
        if (CharacterClickable* clickable = character->Clickable) clickable->FollowViewIconDisable();
    }
    if (_curCharId < static_cast<int>(_btnViewsChar.size())) {
        if (ChatBtnView* button = _btnViewsChar[static_cast<std::size_t>(_curCharId)]) button->DisableBgActive();
    }
    _curCharId = -1;
}

void CharTab::DefineStateBtnsOfChars() {
    for (const Ref<ChatBtnView>& button : _btnViewsChar) {
        if (ChatBtnView* view = button) view->DefineStateBtn();
    }
}

// Without a wallet the labels read 0. A currency that has no entry in the icon map leaves its
// image as it was.
void CharTab::LoadCurrency() {
    const Wallet* wallet = TheWallet();
    for (std::size_t i = 0; i < kBalances; ++i) {
        const TypeCurrency currency = kBalanceCurrencies[i];
        SetText(_balanceTexts[i], std::to_string(wallet ? wallet->GetAmount(currency) : 0));
        if (const auto icon = _currencyIcons.find(currency); icon != _currencyIcons.end()) {
            SetEmoji(_balanceIcons[i], icon->second);
        }
    }
}

void CharTab::LoadAppereanceLvl() {
    LevelSystemCharacter* skill = _currentAppTable;
    if (!skill) return;
    const CharTableUpgrade row = skill->GetCurrentExpRow();
    const int id = skill->CharId();
    SetText(_title, Localization::Get(Format("Characters/loc_char{0}_skill", id)));
    SetText(_priceText, std::to_string(row.CostUpgrade));
    // The profit is shown on top of a base of 100: a value of 20 reads "120%".
    SetText(_percentText, Format("{0}%", row.ValueProfit + 100));
    if (const std::optional<TypeCurrency> currency = LootCurrency(row.CurrencyLoot)) {
        if (const auto icon = _currencyIcons.find(*currency); icon != _currencyIcons.end()) {
            SetEmoji(_currencyIcon, icon->second);
        }
    }
    if (Image* avatar = _avatar; avatar && _currentCharacter) ShowAvatar(*avatar, *_currentCharacter);
    SetEmoji(_skillIcon, skill->SkillIcon());
    SetText(_name, Localization::Get(Format("Characters/loc_char{0}_name", id)));
    LvlViewUpdate();
}

// Slides the bar from the level it shows now to the skill's level. The running slide is killed
// first, so two never drive the bar together; a purchase made while it stands at 2.4 goes on from
// 2.4 without a jump.
void CharTab::LvlViewUpdate() {
    LevelSystemCharacter* skill = _currentAppTable;
    if (!skill) return;
    const int level = skill->Level();
    _sliderTween.Kill();
    if (Slider* slider = _levelSlider) {
        _sliderTween = Tweens::Value(*slider, _sliderLevel, static_cast<float>(level), kSliderSeconds,
                                     [this](float shown) { SetSliderLevel(shown); });
    }
    SetText(_levelText, Format("{0} {1}/{2}", Localization::Get("Main/word_lvl"), level, skill->MaxLevel()));
    CheckMaxPlane();
}

void CharTab::CheckMaxPlane() {
    const LevelSystemCharacter* skill = _currentAppTable;
    if (!skill) return;
    const bool top = skill->Level() >= skill->MaxLevel();
    SetShown(_maxLevelPanel, top);
    SetText(_nextLevelText, top ? std::string{} : Localization::Get("Main/nextLvl"));
}

void CharTab::UpdateStateBtnUpgrade() {
    Button* button = _upgradeButton;
    LevelSystemCharacter* skill = _currentAppTable;
    if (!button) return;
    button->SetInteractable(skill && Affordable(*skill));
}

// Goes through the skills of all the buttons, not just the shown one, because one purchase can
// change what the other characters can afford.
void CharTab::UpdateStateByEnoughtRes() {
    for (const Ref<ChatBtnView>& button : _btnViewsChar) {
        ChatBtnView* view = button;
        if (!view) continue;
        if (Affordable(view->LvlSystem())) {
            view->EnableProfitHint();
        } else {
            view->DisableProfitHint();
        }
    }
}

void CharTab::BuyUpgrade(int /*value*/) {
    LevelSystemCharacter* skill = _currentAppTable;
    if (!skill) return;
    // Read before the level goes up: price and profit both belong to the row of the level being
    // left.
    const CharTableUpgrade row = skill->GetCurrentExpRow();
    // At the top level the last row would be sold again for nothing.
    if (skill->Level() >= skill->MaxLevel() || !CanPay(row)) return;
    Wallet* wallet = TheWallet();
    // Payment comes first, and a refused one leaves before any stat or level has changed.
    if (!wallet || !wallet->SubtractAmount(*LootCurrency(row.CurrencyLoot), row.CostUpgrade)) return;
    if (AudioManager* audio = AudioManager::instance) audio->Play("current_char_upgrade");
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayHapticPreset("SoftImpact");

    Character* character = _currentCharacter;
    const int bonus = LoaderStats::AppliedBonus(skill->Param(), row.ValueProfit);
    if (character) character->UpgradeUniqStatsForChar(skill->Param(), static_cast<float>(bonus));
    // Raised before the analytics call and the repaint, which both report the new level.
    skill->LvlUp();
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->CharUpgrade(skill->CharId(), skill->Level());
    if (character) character->ShowUpgradeParticleLevelUp();
    // At the top only the level view and the buttons are renewed here; the balances follow with
    // the next timed refresh.
    if (skill->Level() >= skill->MaxLevel()) {
        LvlViewUpdate();
        // The button and the profit label go out at once rather than at the next refresh.
        UpdateStateBtnUpgrade();
        UpdateStateByEnoughtRes();
        return;
    }
    LoadAppereanceLvl();
    UpdateStateBtnUpgrade();
    UpdateStateByEnoughtRes();
    LoadCurrency();
}

// The timer restarts from 0 and drops any overshoot: with frames of 0.3 seconds the refresh comes
// after 2.1 seconds.
void CharTab::OnUpdate() {
    _localTimer += Time::Delta();
    if (_localTimer < kRefreshSeconds) return;
    UpdateStateBtnUpgrade();
    UpdateStateByEnoughtRes();
    LoadCurrency();
    _localTimer = 0;
}

// The level reached so far stays in _sliderLevel, and the next slide starts from there.
void CharTab::OnDisable() { _sliderTween.Kill(); }

// Called for each step of the slide. Level 3 of 10 sets the bar to 0.3; without a skill, or with a
// top level of 0, it is set to 0 and the division is skipped.
void CharTab::SetSliderLevel(float level) {
    _sliderLevel = level;
    const LevelSystemCharacter* skill = _currentAppTable;
    const int top = skill ? skill->MaxLevel() : 0;
    if (Slider* slider = _levelSlider)
        slider->SetValue(top > 0 ? std::clamp(level / static_cast<float>(top), 0.f, 1.f) : 0);
}
