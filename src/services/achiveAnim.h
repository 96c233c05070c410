#pragma once

#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Group;
class Typewriter;
class UiRect;

/// The entrance of the achievement pop-up: it fades in while it jumps up, writes out its text, stays a while and fades
/// out, then hides itself.
class achiveAnim : public Component {
public:
    // Set by the scene.
    Ref<Group> _canvasGroup;
    Ref<Typewriter> _textPlayer;
    float _durationShowing = 3;  // seconds fully shown
    float _durationJump = 0.6f;  // seconds
    int _heightForUp = 40;       // units

    void ShowAnim();
    void OnTimeJump();
    void PlayText();
    void KillTweens();

private:
    void OnCreate() override;
    void OnEnable() override { ShowAnim(); }
    void OnDisable() override;
    void SetAlpha(float alpha);
    void SetHeight(float height);
    float Height() const;

    Tween _jumpTween;
    Sequence sequence;
    /// Where the pop-up rests before its jump.
    float _restingHeight = 0;
};
