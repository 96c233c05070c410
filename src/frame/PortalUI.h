#pragma once

#include "platform/scene/Component.h"

/// The portal's tappable object: once the end-portal craft is built, a tap opens the end-of-location window.
class PortalUI : public Component {
public:
    static constexpr const char* kEndPortalCraftKey = "craft_lvl_end_portal";
    static constexpr int Priority = 9;
    static constexpr bool ClickableOnlyWithActiveUI = true;

    Ref<SceneObject> rebordWindow;

    void Click() { ShowUI(); }
    void ShowUI();
};
