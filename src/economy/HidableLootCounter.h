#pragma once

#include "economy/LootCounter.h"

class Group;

/// A counter that stays hidden and shows up for a few seconds whenever its balance changes, or stays shown while its
/// container's toggle holds it.
class HidableLootCounter : public LootCounter {
public:
    // Set by the scene.
    Ref<Group> _container;  // the visible part: its opacity fades, its object is switched on and off

    /// Seconds a change keeps it shown, and of the fade; handed down by the container.
    void Init(float showDuration, float fadeDuration);
    void SetCount(int count) override;
    /// Fades in and, unless held, hides again after the show time, which runs on through a pause.
    void Show();
    /// Fades in and stays until told to hide.
    void ShowPermanently();
    void Hide();

    bool IsShowed() const { return _isShowed; }
    bool IsPermanently() const { return _isPermanently; }

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void FadeTo(float alpha);
    void SetAlpha(float alpha);

    float _showDuration = 3;  // seconds
    float _fadeDuration = 0.2f;
    bool _isShowed = false;
    bool _isPermanently = false;
    Tween _changeAlphaTween;
    Tween _showTimerTween;
};
