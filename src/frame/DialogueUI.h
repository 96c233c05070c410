#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/timing/Tween.h"

class Camera;
class ParticleEffect;
class Text;
class UiRect;

/// The speech bubble over a character, the foreman or the lumberjack: a short phrase or an emotion for a few seconds,
/// and an eye icon while the camera follows that unit. Its object is the display over the unit and stays parallel to
/// the screen.
class DialogueUI : public Component {
public:
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kShrinkSeconds = 0.1f;

    /// Off: the unit never shows a phrase or an emotion; the eye icon still shows.
    bool _showMessage = true;
    // Set by the scene.
    Ref<UiRect> _tooltip;
    Ref<Text> _text;
    Ref<SceneObject> _emotionSpawnPoint;
    Ref<SceneObject> _eyeIcon;

    void PlayTextMessage(const std::string& message, float duration);
    void PlayEmotion(const Template<ParticleEffect>& particle, float duration);
    /// Ends the countdown and runs the hide animation.
    void HideMessage();
    /// Ends the countdown and shrinks the bubble away; the object and the emotion stay.
    void HideTooltip();
    void ShowIconEye();
    void HideIconEye();

    bool IsActive() const { return _active; }
    bool IsEyeShown() const { return _eye; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Begin(float duration);
    void Shrink(std::function<void()> then);
    void HideAnimation();
    void SetBubbleScale(float scale);

    Ref<Camera> _camera;
    Ref<ParticleEffect> _emotion;
    Tween _bubbleTween;
    float _defaultScale = 1;
    float _countdown = 0;
    bool _active = false;
    bool _eye = false;
};
