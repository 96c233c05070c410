#pragma once

#include "platform/scene/Component.h"

/// The sun, whose light runs along its object's forward, or a lamp at its object that lights what is within its range
/// at night: the fire, torches, the crystal. Lamp colours go above 1.
class Light : public Component {
public:
    enum class Kind { Sun, Lamp };

    Light(Kind kind, Vec3 colour, float range = 0) : _kind(kind), _colour(colour), _range(range) {}
    ~Light() override;

    static Light& Fire(SceneObject& object) { return object.Add<Light>(Kind::Lamp, Vec3(2.3f, 1.2f, 0.3f), 10.5f); }
    static Light& Torch(SceneObject& object) { return object.Add<Light>(Kind::Lamp, Vec3(1.5f, 0.8f, 0.2f), 4.6f); }
    static Light& Crystal(SceneObject& object) { return object.Add<Light>(Kind::Lamp, Vec3(0.15f, 0.9f, 1.5f), 4.6f); }

    Kind _kind;
    Vec3 _colour;
    float _range;          // metres, for a lamp
    float _intensity = 1;  // a lamp's share; 0 is off

private:
    void OnEnable() override;
    void OnDisable() override;
};
