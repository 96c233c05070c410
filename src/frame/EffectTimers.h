#pragma once

#include "platform/scene/Component.h"

/// A particle object that hides itself a while after each showing; a new showing starts the wait again.
class ParticleDeactivator : public Component {
public:
    float _delay = 2;  // seconds of game time

private:
    void OnEnable() override;

    Tween _pending;
};

/// Hides its own object 2 s of game time after each enabling.
class OnEnableDeactivate : public Component {
    void OnEnable() override;
    Routine HideLater();
};

/// Shows its target when it is enabled and the saved flag "outsideObject_" + id holds 1.
class OnEnableActivate : public Component {
public:
    Ref<SceneObject> _target;
    int _id = 0;

private:
    void OnEnable() override;
};

/// At the map's edge: hides the supply plane that flies into it.
class DisableObject : public Component {
    void OnTriggerEnter(Collider& other) override;
};

// Markers without behaviour.
/// The parent under which pooled particles are placed.
class ParticleHandler : public Component {};
/// The position of a button slot of the spell panel.
class ButtonHandler : public Component {};
