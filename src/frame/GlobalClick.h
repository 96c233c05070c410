#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Camera;
class CanvasUIScreens;
class IClickable;
struct RaycastHit;

/// The tap dispatcher of a map: turns a one-finger tap into one `Click` on the most important tappable object under
/// the finger. Taps are ignored while a modal window is open, while the game stands still and over the interface;
/// drags and pinches belong to the touch camera, and a touch that wandered too far is no tap.
class GlobalClick : public Component {
public:
    /// Pixels between where a touch began and ended; exactly this far is still a tap.
    static constexpr float kTapDistance = 50;
    static constexpr float kRayLength = 1000;  // metres

    // Set by the scene; else the main camera and the registry's screen modes.
    Ref<Camera> _camera;
    Ref<CanvasUIScreens> _screens;

    /// Of the hits of one ray in the order the query gave them: the one a tap acts on, or null. An object on the
    /// "Character" layer counts only through its character tap; in hide mode those tappable only with the interface
    /// shown drop out; the lowest priority wins, the first hit among equals.
    static IClickable* PickTarget(const std::vector<RaycastHit>& hits, bool hideMode);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Dispatch(Vec2 screenPoint);

    std::uint32_t _mask = 0;
    Vec2 _start{0};
    Vec2 _end{0};
};
