#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A button's outside link: a press reports the link's name and opens its address.
class LinkTo : public Component {
public:
    // Set by the scene; an empty one is skipped.
    std::string _link;
    std::string _linkName;  // its name in the reports

    /// Bound to the button.
    void GoTo();

    /// Opens an address, with the blanks around it taken off.
    static void OpenTrimmed(const std::string& link);
};
