#pragma once

#include "platform/scene/Component.h"

/// The sea around the islands: a level sheet at its object's height, light near the shore and deep away from it,
/// with foam along the shore. The shore is where the ground parts of the drawn models meet it.
class Water : public Component {
public:
    explicit Water(Vec2 size, float cell = 1) : _size(size), _cell(cell) {}
    ~Water() override;

    Vec2 _size;   // metres along x and z, centred on the object
    float _cell;  // metres between the corners of its grid
    float _mist = 0.38f;

    /// The shore is measured again at the next drawing, after ground has been added or moved.
    void Reshape() { ++_version; }
    int Version() const { return _version; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _version = 0;
};
