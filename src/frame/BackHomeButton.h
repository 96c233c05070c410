#pragma once

#include "platform/scene/Component.h"

class Button;
class PanZoomPersp;

/// Shows a return-home button while the camera is away from home, checked every 1.5 s.
class BackHomeButton : public Component {
public:
    static constexpr float kCheckSeconds = 1.5f;

    Ref<PanZoomPersp> panZoom;
    Ref<Button> button;

    void BackHome();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Check();
};
