/*
 * Keeps the touch camera's zoom limit in line with the level. `LevelUpCamera` looks up the limit,
 * starts the glide home and sets a rate, which `OnUpdate` applies frame by frame until the limit
 * is reached.
 */
#include "frame/PanZoomPersp.h"

#include "frame/FadingManager.h"
#include "platform/camera/TouchCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/timing/Time.h"

namespace {
constexpr float kWidenSeconds = 2;
constexpr float kHomeSeconds = 1;
}  // namespace

float PanZoomPersp::FieldOfView() const { return touchCamera ? touchCamera->Camera()._fieldOfView : 0; }

void PanZoomPersp::SetFieldOfView(float degrees) {
    if (touchCamera) touchCamera->Camera()._fieldOfView = degrees;
}

void PanZoomPersp::OnStart() {
    LevelUpCamera(FadingManager::SavedLevel(), false);
    SetFieldOfView(_zoomMax);
    if (touchCamera) touchCamera->_highestFieldOfView = _zoomMax;
    // On start the saved level's limit applies at once; clearing the flag drops the widening that
    // `LevelUpCamera` has just begun.
    _widening = false;
}

void PanZoomPersp::LevelUpCamera(int lvl, bool /*playSound*/) {
    SeeToHome();
    if (!_maxFovLevels.empty()) {
        const int last = static_cast<int>(_maxFovLevels.size()) - 1;
        // With entries 30, 40 and 50, level 2 takes 40, level 0 takes 30 and level 7 takes 50.
        _zoomMax = static_cast<float>(_maxFovLevels[static_cast<std::size_t>(std::clamp(lvl - 1, 0, last))]);
    }
    if (touchCamera) touchCamera->_highestFieldOfView = _zoomMax;
    // From 30 to 40 degrees the rate is 5 degrees per second.
    _step = (_zoomMax - FieldOfView()) / kWidenSeconds;
    _widening = true;
}

void PanZoomPersp::SeeToHome() {
    _homeMove.Kill();
    if (!touchCamera || !home) return;
    _homeMove = Tweens::Move(touchCamera->Object(), home->Position(), kHomeSeconds);
}

bool PanZoomPersp::OnDefaultPoint() const {
    if (!touchCamera || !home) return true;
    return Distance(touchCamera->Object().Position(), home->Position()) <= kHomeRadius;
}

float PanZoomPersp::UpdateZoomMax(float max) {
    if (touchCamera) touchCamera->_highestFieldOfView = max;
    SetFieldOfView(max);
    return _zoomMax;
}

void PanZoomPersp::OnUpdate() {
    if (_widening) {
        // Not clamped: the last frame may pass the width by up to one frame's step.
        SetFieldOfView(FieldOfView() + _step * Time::Delta());
        // A rate of zero or less, when the view is already at the limit or wider, ends after one
        // frame.
        if (FieldOfView() >= _zoomMax || _step <= 0) _widening = false;
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && touch.finger == 0) _homeMove.Kill();
    }
}
