#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// The standard window. Opening it raises the open-window flag, which keeps taps off the world, and switches off the
/// map's drag and pinch; closing it gives both back, the flag a quarter of a second later, so that the tap that closed
/// the window does not reach the world behind it. The component sits on an object that stays shown while the window
/// is hidden, so that the delayed clear still runs.
class OpenCloseSelf : public Component {
public:
    /// 1 while a modal window is open; world taps are ignored then.
    static constexpr std::string_view kUiIsOpenKey = "UI_IS_OPEN";
    static constexpr float kClearDelay = 0.25f;  // seconds of game time

    // Set by the scene.
    Ref<SceneObject> _obj;
    /// Sub-panels hidden, in order, before the window closes.
    std::vector<Ref<SceneObject>> _objToCloseBeforeSelfClose;
    /// The window neither sets nor clears the open-window flag; the map's drag is still switched off.
    bool _ignoreUiOpen = false;

    Event<> IsOpen;
    Event<> IsClose;

    void Open();
    void Close();
    /// Closes the window when it is shown, else opens it.
    void BtnOpenClose();
    bool IsWindowOpen() const;

private:
    void ClearUiOpen();
};
