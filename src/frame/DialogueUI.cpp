/*
 * Runs a character's bubble as a small state machine around one countdown and one scale tween.
 * Showing a phrase or an emotion goes through Begin, which wakes the object and sets the
 * countdown; OnUpdate runs it down and starts the hide, which shrinks the bubble and then switches
 * the object off. The eye flag overrides hiding, because the eye sits on the same object.
 */
#include "frame/DialogueUI.h"

#include "platform/camera/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/timing/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

void DialogueUI::OnStart() {
    _camera = Camera::Main();
    // A phrase begun in the frame the unit was made, before this first frame, stays.
    if (!_active && !_eye) Object().SetActive(false);
}

// The scale is read before any phrase sets it to 0; read later, it could give a growth that ends
// at 0.
void DialogueUI::OnCreate() {
    if (UiRect* bubble = _tooltip) _defaultScale = bubble->Scale();
}

void DialogueUI::PlayTextMessage(const std::string& message, float duration) {
    if (!_showMessage) return;
    Begin(duration);
    UiRect* bubble = _tooltip;
    if (!bubble) return;
    SetBubbleScale(0);
    if (Text* text = _text) text->SetText(message);
    bubble->Object().SetActive(true);
    // A shrink still running from an earlier hide has to stop here, or it would pull the new
    // phrase back to 0 and switch the bubble off.
    _bubbleTween.Kill();
    _bubbleTween = Tweens::Value(*bubble, 0, _defaultScale, kGrowSeconds, [this](float scale) {
                       SetBubbleScale(scale);
                   }).SetEase(Ease::InQuad);
}

void DialogueUI::PlayEmotion(const Template<ParticleEffect>& particle, float duration) {
    if (!_showMessage) return;
    Begin(duration);
    if (ParticleEffect* old = _emotion) old->Object().Destroy();
    SceneObject* spawn = _emotionSpawnPoint;
    ParticleEffect& made = Instantiate(particle, spawn ? *spawn : Object());
    made.Play();
    _emotion = made;
}

void DialogueUI::HideMessage() {
    _countdown = 0;
    HideAnimation();
}

void DialogueUI::HideTooltip() {
    _countdown = 0;
    Shrink([this] {
        if (UiRect* bubble = _tooltip) bubble->Object().SetActive(false);
    });
}

void DialogueUI::ShowIconEye() {
    _eye = true;
    Object().SetActive(true);
    if (SceneObject* eye = _eyeIcon) eye->SetActive(true);
}

void DialogueUI::HideIconEye() {
    _eye = false;
    if (SceneObject* eye = _eyeIcon) eye->SetActive(false);
    if (!_active) HideAnimation();
}

void DialogueUI::OnUpdate() {
    // Zero means no hide is pending, so the expiry runs once per phrase; a phrase begun with a
    // duration of 0 stays until something else hides it.
    if (_countdown > 0) {
        _countdown -= Time::Delta();
        if (_countdown <= 0) {
            _active = false;
            HideAnimation();
        }
    }
    if (!_camera) _camera = Camera::Main();
    if (const Camera* camera = _camera) Object().SetRotation(camera->Object().Rotation());
}

void DialogueUI::Begin(float duration) {
    Object().SetActive(true);
    _active = true;
    _countdown = duration;
}

void DialogueUI::Shrink(std::function<void()> then) {
    UiRect* bubble = _tooltip;
    _bubbleTween.Kill();
    // Without a bubble there is nothing to animate, but the caller's clean-up still has to happen,
    // so it runs at once.
    if (!bubble) {
        then();
        return;
    }
    // Starts from the present scale, so a hide during the growth, say at 0.4, goes on from 0.4
    // without a jump.
    _bubbleTween =
        Tweens::Value(*bubble, bubble->Scale(), 0, kShrinkSeconds, [this](float scale) { SetBubbleScale(scale); })
            .SetEase(Ease::OutQuad)
            .OnComplete(std::move(then));
}

void DialogueUI::HideAnimation() {
    // Switching the object off would take the eye with it; HideIconEye calls this again once the
    // eye is gone and no phrase is active.
    if (_eye) return;
    Shrink([this] {
        if (ParticleEffect* emotion = _emotion) emotion->Object().Destroy();
        _emotion = nullptr;
        Object().SetActive(false);
        if (UiRect* bubble = _tooltip) bubble->Object().SetActive(false);
    });
}

void DialogueUI::SetBubbleScale(float scale) {
    if (UiRect* bubble = _tooltip) bubble->SetScale(scale);
}
