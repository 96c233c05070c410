#pragma once

#include <string>

#include "platform/scene/Component.h"

class Image;

/// The price mark of a reward button: a ticket while the player holds tickets, otherwise the watch-a-video mark.
class ButtonIconChanger : public Component {
public:
    // Set by the scene.
    Ref<Image> _icon;
    std::string _ticketIcon;
    std::string _youTubeIcon;

    void SetIcon();
};
