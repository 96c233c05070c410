/*
 * Plays the pop-up's entrance and exit as one tween sequence, with the jump as a separate tween
 * started from it. Enabling the object starts the showing, the jump's end starts the typewriter,
 * and the sequence's end deactivates the object, which brings OnDisable to reset height and alpha
 * for the next time.
 */
#include "services/achiveAnim.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

void achiveAnim::OnCreate() { _restingHeight = Height(); }

float achiveAnim::Height() const {
    const UiRect* rect = Object().Find<UiRect>();
    return rect ? rect->AnchoredPosition().y : 0;
}

void achiveAnim::SetHeight(float height) {
    if (UiRect* rect = Object().Find<UiRect>()) rect->SetPosition({rect->AnchoredPosition().x, height});
}

void achiveAnim::SetAlpha(float alpha) {
    if (Group* group = _canvasGroup) group->_alpha = alpha;
}

void achiveAnim::ShowAnim() {
    // A showing still under way is stopped first, or two sequences would drive the same alpha.
    sequence.Kill();
    Group* group = _canvasGroup;
    if (!group) return;
    // The text waits for the jump.
    if (Typewriter* writer = _textPlayer) {
        if (Text* text = writer->Object().Find<Text>()) text->SetVisibleCharacters(0);
    }
    sequence = Tweens::NewSequence(group->Object());
    // The callback does not hold up the sequence, so jump and fade-in run together. With the
    // default values the text starts at 0.6 seconds, before the fade-in ends at 1, and the whole
    // showing lasts 1 + 3 + 0.5 = 4.5 seconds.
    sequence.AppendCallback([this] { OnTimeJump(); })
        .Append(Tweens::To(
            *group, [group] { return group->_alpha; }, 1, kFadeInSeconds, [this](float alpha) { SetAlpha(alpha); }))
        .AppendInterval(_durationShowing)
        .Append(
            Tweens::To(
                *group, [group] { return group->_alpha; }, 0, kFadeOutSeconds, [this](float alpha) { SetAlpha(alpha); })
                .SetEase(Ease::Linear))
        .OnComplete([this] { Object().SetActive(false); });
}

void achiveAnim::OnTimeJump() {
    _jumpTween.Kill();
    const float from = Height();
    // The target is relative to the present height: from 0 it is 40, and without the reset in
    // OnDisable the next jump would go to 80.
    const float to = from + static_cast<float>(_heightForUp);
    _jumpTween = Tweens::Value(Object(), from, to, _durationJump, [this](float height) { SetHeight(height); })
                     .SetEase(Ease::OutExpo)
                     .OnComplete([this] { PlayText(); });
}

void achiveAnim::PlayText() {
    Typewriter* writer = _textPlayer;
    Text* text = writer ? writer->Object().Find<Text>() : nullptr;
    if (text) writer->Play(text->Value());
}

void achiveAnim::KillTweens() {
    sequence.Kill();
    _jumpTween.Kill();
}

// Back at its resting height whether or not the jump was done, so that an interrupted showing never leaves it lower.
void achiveAnim::OnDisable() {
    // Tweens stop first, so that none can overwrite the values restored below.
    KillTweens();
    SetHeight(_restingHeight);
    SetAlpha(0);
}
