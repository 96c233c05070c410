/*
 * Maps each message type to its text key and plays the banner through three tweens: slide, fade
 * and wait. ShowMessage restarts all three, and the end of the wait calls HideMessage, which fades
 * the banner out and then switches its object off.
 */
#include "frame/ActionMessage.h"

#include "frame/AudioManager.h"
#include "platform/text/Localization.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

std::string_view ActionTerm(ActionType type) {
    switch (type) {
        case ActionType::CaveEnable: return "Events/Message_Cave_Enabled";
        case ActionType::PartyEnable: return "Events/Message_Party_Enabled";
        case ActionType::ExcavationEnable: return "Events/Message_Excavation_Enabled";
        case ActionType::ForesterFilled: return "Events/Message_Lumberjack_Ready";
        case ActionType::CopterEnable: return "Events/Message_Helicopter_Ready";
        case ActionType::LighthouseEnable: return "Events/Message_Lighthouse_Ready";
        case ActionType::AborigineEnable: return "Events/Message_Aborigines_Ready";
        case ActionType::LumberEnableToCraft: return "Events/Message_Lumberjack_Enabled";
        case ActionType::CopterEnableToCraft: return "Events/Message_Helicopter_Enabled";
        case ActionType::LighthouseEnableToCraft: return "Events/Message_Lighthouse_Enabled";
        case ActionType::PyramidEnableToCraft: return "Events/Message_Pyramid_Enabled";
    }
    return {};
}

void ActionMessage::OnCreate() { Measure(); }

void ActionMessage::Measure() {
    // Measured once, before the first slide; a later reading could catch the banner in motion and
    // take that height as its rest. A rest at 40 with a _height of 100 gives a start at -60.
    if (_measured) return;
    if (UiRect* banner = Banner()) {
        _restingHeight = banner->AnchoredPosition().y;
        _startHeight = _restingHeight - _height;
        _measured = true;
    }
}

UiRect* ActionMessage::Banner() const {
    Group* container = _container;
    return container ? container->Object().Find<UiRect>() : nullptr;
}

void ActionMessage::SetAlpha(float alpha) {
    if (Group* container = _container) container->_alpha = alpha;
    // The alpha is a plain field, so the banner has to be told that it needs redrawing.
    if (UiRect* banner = Banner()) banner->MarkDirty();
}

void ActionMessage::ShowMessage(ActionType type) {
    if (AudioManager* audio = AudioManager::instance) audio->Play("notification");
    const std::string_view term = ActionTerm(type);
    if (Text* text = _text) text->SetText(term.empty() ? std::string{} : Localization::Get(term));
    Group* container = _container;
    if (!container) return;
    // Covers a banner that was wired only after OnCreate; otherwise it returns at once.
    Measure();
    container->Object().SetActive(true);

    UiRect& banner = container->Object().Get<UiRect>();
    const float x = banner.AnchoredPosition().x;
    banner.SetPosition({x, _startHeight});
    _slide.Kill();
    // The slide outlives this call, so it holds a Ref and not the local reference.
    Ref<UiRect> moved = banner;
    _slide = Tweens::Value(banner, _startHeight, _restingHeight, _moveDuration, [moved, x](float y) {
                 moved->SetPosition({x, y});
             }).SetEase(Ease::OutExpo);

    // Fade in and fade out share this tween. A message that comes during a fade out stops it here,
    // before its completion can switch the new banner off.
    _fade.Kill();
    SetAlpha(0);
    _fade = Tweens::Value(*container, 0, 1, _fadeDuration, [this](float alpha) { SetAlpha(alpha); });

    // Counted from the start of the message, fade in included: at the default values the fade out
    // begins at 5 seconds and the object goes off at 5.2. A second message at 3 seconds moves the
    // fade out to 8.
    _show.Kill();
    _show = After(_showDuration, [this] { HideMessage(); });
}

void ActionMessage::HideMessage() {
    Group* container = _container;
    if (!container) return;
    _fade.Kill();
    _fade = Tweens::Value(*container, 1, 0, _fadeDuration, [this](float alpha) { SetAlpha(alpha); }).OnComplete([this] {
        if (Group* shown = _container) shown->Object().SetActive(false);
    });
}
