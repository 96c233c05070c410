/*
 * Shows the counter's container when a count arrives and fades it out again after a delay, unless
 * it is held open. New counts come in through the base class's wallet subscription, and showing
 * and hiding share one fade tween and one timer. A hide ends the hold at once but switches the
 * container off when its fade completes.
 */
#include "economy/HidableLootCounter.h"

#include "platform/ui/Group.h"

void HidableLootCounter::Init(float showDuration, float fadeDuration) {
    _showDuration = showDuration;
    _fadeDuration = fadeDuration;
}

void HidableLootCounter::SetCount(int count) {
    LootCounter::SetCount(count);
    Show();
}

void HidableLootCounter::SetAlpha(float alpha) { _container->_alpha = alpha; }

void HidableLootCounter::FadeTo(float alpha) {
    _changeAlphaTween.Kill();
    Group& group = *_container;
    _changeAlphaTween = Tweens::To(
        group.Object(), [&group] { return group._alpha; }, alpha, _fadeDuration,
        [&group](float value) { group._alpha = value; });
}

void HidableLootCounter::Show() {
    _isShowed = true;
    // The object goes on before the fade, since hiding leaves it switched off.
    _container->Object().SetActive(true);
    FadeTo(1);
    if (_isPermanently) return;
    // A new change restarts the full show time: with 3 seconds, a second change at 2 keeps it
    // shown until 5.
    _showTimerTween.Kill();
    _showTimerTween = Tweens::Delay(Object(), _showDuration, [this] { Hide(); }).InRealTime();
}

void HidableLootCounter::ShowPermanently() {
    _isShowed = true;
    _isPermanently = true;
    _container->Object().SetActive(true);
    // A timer left from an earlier change would call Hide and end the hold.
    _showTimerTween.Kill();
    FadeTo(1);
}

void HidableLootCounter::Hide() {
    _isPermanently = false;
    FadeTo(0);
    // Attached to the tween that FadeTo has just made, so it must follow that call.
    _changeAlphaTween.OnComplete([this] {
        _isShowed = false;
        _container->Object().SetActive(false);
    });
}

void HidableLootCounter::OnStart() {
    LootCounter::OnStart();
    // It starts hidden: the first count above is no change to show.
    _changeAlphaTween.Kill();
    _showTimerTween.Kill();
    _isShowed = false;
    SetAlpha(0);
    _container->Object().SetActive(false);
}

void HidableLootCounter::OnEnable() {
    // The base writes the balance through the virtual SetCount, so with a wallet this already
    // calls Show. The lines below undo that unless the counter is held.
    LootCounter::OnEnable();
    if (!_isShowed) return;
    _changeAlphaTween.Kill();
    _isShowed = false;
    SetAlpha(0);
    _container->Object().SetActive(false);
    if (_isPermanently) {
        _isShowed = true;
        _container->Object().SetActive(true);
        SetAlpha(1);
    }
}
