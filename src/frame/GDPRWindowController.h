#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

class Button;
class HindiBlockController;
class Image;
class Text;

/// The consent window: a header, the description with the company's name, links to the terms and the privacy policy,
/// and the accept button. There is no decline.
class GDPRWindowController : public Component {
public:
    /// Sizes in units for the Thai script, whose marks stand tall above and below the line.
    struct Sizes {
        float header = 32;
        float main = 19;
        float links = 18;
        float accept = 24;
    };

    // Set by the scene.
    Ref<Text> _header;
    Ref<Text> _mainText;
    Ref<Text> _termsText;
    Ref<Text> _privacyText;
    Ref<Text> _acceptText;
    Ref<Button> _acceptButton;
    Ref<Button> _termsButton;
    Ref<Button> _privacyButton;
    Ref<HindiBlockController> _hindiBlock;
    Ref<Image> _logo;
    Ref<Text> _languageLabel;
    Sizes _thaiSizes{26, 17, 16, 22};
    /// The Hindi face expects Kruti Dev codes: the Hindi texts are converted for it.
    bool _hindiFontUsesKruti = false;

    void Initialize(std::function<void()> onAccept, const std::string& headerText, const std::string& mainText,
                    const std::string& termsButton, const std::string& privacyButton, const std::string& linkTerms,
                    const std::string& linkPrivacy, const std::string& accept, bool isHindi, bool goesOverflow,
                    bool isThai, const std::string& companyName, const std::string& companyLogo,
                    const std::string& iso);
    void AddOnClickListener(std::function<void()> onConfirmed);
};
