#pragma once

#include <string>

#include "frame/IClickable.h"
#include "platform/scene/Component.h"

class Body;
class Collider;
class Group;
class ParticleEffect;
class PopUp;
class Text;
class UiRect;

/// What the pickups of the map share: a model that spins, a throw that settles, a hint that asks for the first tap,
/// a lifetime, and a collection that credits the wallet once, shrinks the model and floats a "+{0}" label up. Each
/// kind says what it credits, what it sounds like and how its label moves.
class Pickup : public Component, public IClickable {
public:
    /// Seconds a pickup lives while its kind's hint has never been shown, so the first one waits for the player.
    static constexpr float kFirstLifetime = 600;

    // Set by the template.
    Ref<SceneObject> _model;         // spins and shrinks
    Ref<Collider> _collider;         // the tap target, off once collected
    Ref<Body> _rb;                   // thrown by the spawner; none on keys
    Ref<ParticleEffect> _particles;  // played at collection
    int _timerForHide = 60;          // seconds of life once the hint has been shown
    Ref<PopUp> _hint;
    Ref<Text> _counter;        // the floating label
    Ref<Group> _counterGroup;  // its opacity
    Ref<UiRect> _canvas;       // the label's holder, scaled by territory level
    float baseCanvasScale = 0.01f;
    float terrCoefCanvasScale = 0.1f;

    int Priority() const override { return 1; }
    bool ClickableOnlyWithActiveUI() const override { return false; }
    void Click() override { Collect(); }

    /// Credits the pickup once and plays its collection; false for a pickup that was collected already.
    bool Collect();
    /// What one pickup credits.
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;

    /// The label scale at a territory level: base x (1 + coefficient x (level + 1)), the level counted up to 9.
    static float LabelScale(float base, float coefficient, int territoryLevel);

protected:
    /// How a kind's collection looks and sounds.
    struct Look {
        const char* hintKey;
        const char* sound;
        float labelHeight;  // world metres the label rises to
        float labelRiseSeconds;
        bool labelOutExpo;
        bool labelFadesOut;  // back to alpha 0 half a second after the rise began
        float destroySeconds;
    };
    virtual Look Kind() const = 0;
    /// Whether a tap may still collect it.
    virtual bool CanCollect() const;
    /// Pays into the wallet.
    virtual void Credit() = 0;
    /// The hint bubble as the collection leaves it; by default it vanishes with the pickup.
    virtual void HideHint() {}
    /// After the wallet: the bus events and what a kind does besides.
    virtual void AfterCredit() {}
    virtual void AfterLabel() {}
    /// At 2 seconds, when the throw is over.
    virtual void Settle() {}
    /// Keys have no lifetime, no label and no throw.
    virtual bool IsThrown() const { return true; }

    void OnEnable() override;
    void OnDisable() override;

    void StartSpin();
    void ShowHint(bool upperCase);
    void DestroySelf();
    void PlayLabel();

    Tween _spinTween;
    Tween _shrinkTween;
    Tween _fadeTween;
    Tween _riseTween;
    Tween _lifeTween;
    Tween _settleTween;
    Tween _hintTween;
    Tween _fadeOutTween;
    bool _collected = false;
};
