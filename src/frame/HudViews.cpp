/*
 * Drives four small parts of the interface that don't call one another: the character count, the
 * button nudges, the settings window and the language buttons. The count and the language buttons
 * refresh on events, which they join while enabled and leave when disabled. The nudges come from a
 * routine started on enabling and stopped on disabling, and the settings window acts when called,
 * apart from one check at start.
 */
#include "frame/HudViews.h"

#include <cmath>
#include <numbers>
#include <string>

#include "characters/CharactersContainer.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "services/RewardGetNewChar.h"

void UnitBalanceView::OnStart() { ChangeViewAmount(); }

void UnitBalanceView::OnEnable() {
    _delay.Kill();
    _delay = After(kListenDelay, [this] {
        if (!IsRunning()) return;
        // Listening comes with a recount, so that a change made during the delay is shown too.
        Listen();
        ChangeViewAmount();
    });
}

void UnitBalanceView::OnDisable() {
    _delay.Kill();
    // The event manager may already be gone, and `_listening` tells whether there is anything to
    // remove.
    if (_listening && EventManager::Instance) {
        EventManager::Instance->OnCountPlaybableCharactersChanged.Remove(this, &UnitBalanceView::ChangeViewAmount);
    }
    _listening = false;
}

void UnitBalanceView::Listen() {
    if (_listening || !EventManager::Instance) return;
    EventManager::Instance->OnCountPlaybableCharactersChanged.Add(this, &UnitBalanceView::ChangeViewAmount);
    _listening = true;
}

void UnitBalanceView::ChangeViewAmount() {
    CharactersContainer* roster =
        InstanceCollection::Instance ? InstanceCollection::Instance->CharactersContainer().Get() : nullptr;
    // Without a registry or a roster the view shows 0.
    const int count = roster ? roster->GetCharactersCount(true) : 0;
    if (_text) _text->SetText(std::to_string(count));
    if (RewardGetNewChar::instance) RewardGetNewChar::instance->CountCharsByContainer();
}

void CallAnimationByTimer::OnEnable() { StartRoutine(Cycle()); }

void CallAnimationByTimer::OnDisable() {
    StopAllRoutines();
    // Killing a running nudge puts its button back at rest.
    _firstNudge.Kill();
    _secondNudge.Kill();
}

Routine CallAnimationByTimer::Cycle() {
    for (;;) {
        co_await Seconds{kPeriod};
        Nudge();
    }
}

void CallAnimationByTimer::Nudge() {
    const int coin = Random::IntInclusive(0, 1);
    // The second button is never nudged alone: if the first can't be pressed, no new nudge starts.
    if (!_first || !_first->IsInteractable()) return;
    _firstNudge = NudgeOne(*_first, _firstNudge);
    if (coin == 1 && _second && _second->IsInteractable()) _secondNudge = NudgeOne(*_second, _secondNudge);
}

Tween CallAnimationByTimer::NudgeOne(Button& button, Tween& running) {
    // Must come before the position is read, or a button caught halfway would take that height as
    // its rest.
    running.Kill();
    UiRect& rect = button.Object().Get<UiRect>();
    // The rest position is taken again at each nudge; a killed nudge first puts the button back there.
    const Vec2 rest = rect.AnchoredPosition();
    Ref<UiRect> target = rect;
    // Out by the lift and back, five passes, with no swing through the rest position.
    return Tweens::Value(
               button, 0, 1, kNudgeSeconds,
               [target, rest](float share) {
                   if (target) {
                       // Half a pass gives the full 20 units and both ends give about 0, so the
                       // odd fifth pass also ends at rest.
                       target->SetPosition(rest + Vec2{0, kLift * std::sin(share * std::numbers::pi_v<float>)});
                   }
               })
        .SetEase(Ease::Linear)
        .SetLoops(kNudgePasses, LoopKind::BackAndForth)
        .OnKill([target, rest] {
            if (target) target->SetPosition(rest);
        });
}

void SettingsWindow::OnStart() {
    if (Prefs::GetInt(kGameRatedKey) != 0) HideRateUs();
}

void SettingsWindow::OpenWindowUI() {
    if (_languageWindow) _languageWindow->Open();
}

void SettingsWindow::CloseWindowUI() {
    if (_languageWindow) _languageWindow->Close();
}

void SettingsWindow::HideRateUs() {
    if (_rateUsPanel) _rateUsPanel->SetActive(false);
}

void LangButtonColor::OnEnable() {
    Localization::LanguageChanged().Add(this, &LangButtonColor::Mark);
    if (_button) _button->_onClick.Add(this, &LangButtonColor::Choose);
    // Catches a language change made while the component was disabled.
    Mark();
}

void LangButtonColor::OnDisable() {
    Localization::LanguageChanged().Remove(this, &LangButtonColor::Mark);
    if (_button) _button->_onClick.Remove(this, &LangButtonColor::Choose);
}

void LangButtonColor::Mark() {
    if (_button) _button->SetSelected(Localization::Language() == _language);
}

void LangButtonColor::Choose() {
    // The mark is not moved here; `Mark` does that on the language event.
    if (Localization::Language() != _language) Localization::SetLanguage(_language);
}
