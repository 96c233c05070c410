#pragma once

#include "platform/scene/Component.h"

/// Would lift the game screen's canvas to make room for a banner. No banner is shown, so the canvas stays.
class BannerChangingCanvas : public Component {
public:
    bool CanvasWentUp() const { return _canvasWentUp; }
    void ChangeCanvas() {}

private:
    bool _canvasWentUp = false;
};

/// Asks the wrapper's canvas shifter to make room when it is shown.
class IAmHere : public Component {
protected:
    void OnEnable() override;
};
