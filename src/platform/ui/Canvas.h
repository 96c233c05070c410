#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// The root of a tree of interface elements. A screen canvas covers the screen in units of a screen 540 wide, or of one
/// 960 high where the screen is wider than that shape (a tablet), so that it is never shorter than 960 units. A world
/// canvas hangs at a point of the world (its object's position plus `_lift`), faces the camera and keeps its size on
/// the screen: health bars, speech bubbles. Its own `UiRect` gives its size and pivot.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 540;
    static constexpr float kLeastHeight = 960;

    explicit Canvas(int order = 0, bool worldSpace = false) : _order(order), _worldSpace(worldSpace) {}
    ~Canvas() override;

    /// Canvases of a higher order are drawn over and touched before those of a lower one. Within one order, world
    /// canvases lie under screen canvases, the nearer over the farther.
    int _order = 0;
    bool _worldSpace = false;
    /// Metres above the object, for a world canvas.
    Vec3 _lift{0};

    void MarkDirty() { _dirty = true; }
    bool IsDirty() const { return _dirty; }
    /// Whether a world canvas is in front of the camera, as of the last layout.
    bool IsOnScreen() const { return _onScreen; }

    float Depth() const { return _depth; }

    /// Pixels per unit.
    static float ScreenScale();

private:
    friend class UiLayout;

    void OnEnable() override;
    void OnDisable() override;

    bool _dirty = true;
    bool _onScreen = true;
    float _depth = 0;  // from the camera, for a world canvas
};
