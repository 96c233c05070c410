#pragma once

#include "frame/IClickable.h"
#include "platform/scene/Component.h"

class OpenCloseSelf;

/// The portal's tappable object: once the end-portal craft is built, a tap opens the end-of-location window.
class PortalUI : public Component, public IClickable {
public:
    static constexpr const char* kEndPortalCraftKey = "craft_lvl_end_portal";

    Ref<OpenCloseSelf> rebordWindow;

    int Priority() const override { return 9; }
    bool ClickableOnlyWithActiveUI() const override { return true; }
    void Click() override { ShowUI(); }
    void ShowUI();
};
