#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

/// A soft light added over the picture at its object, always facing the camera: fire, eyes, crystals, fireflies.
class Glow : public Component {
public:
    Glow(float radius, Color colour, float strength) : _radius(radius), _colour(colour), _strength(strength) {}
    ~Glow() override;

    float _radius;  // metres
    Color _colour;
    float _strength;  // 0 to 1 and above

private:
    void OnEnable() override;
    void OnDisable() override;
};
