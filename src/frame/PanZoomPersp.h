#pragma once

#include <vector>

#include "platform/scene/Component.h"

class TouchCamera;

/// Around the touch camera: the widest zoom that the territory level allows, a smooth widening when the level rises,
/// and the glide back to the home point.
class PanZoomPersp : public Component {
public:
    /// Metres from home within which the camera counts as at home.
    static constexpr float kHomeRadius = 12;

    Ref<TouchCamera> touchCamera;
    Ref<SceneObject> home;
    std::vector<int> _maxFovLevels;  // degrees; entry n - 1 is the widest view at level n

    /// Glides home and widens the view to the level's entry over 2 s; a level past the table takes its last entry.
    void LevelUpCamera(int lvl, bool playSound);
    /// Glides the camera to the home point in a second; any touch stops it.
    void SeeToHome();
    bool OnDefaultPoint() const;
    /// Sets the widest zoom and the view at once, without widening; returns the stored widest view.
    float UpdateZoomMax(float max);

    float ZoomMax() const { return _zoomMax; }
    bool IsWidening() const { return _widening; }
    bool IsGoingHome() const { return _homeMove.IsActive(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _homeMove.Kill(); }
    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    float _zoomMax = 30;
    bool _widening = false;
    float _step = 0;  // degrees per second
    Tween _homeMove;
};
