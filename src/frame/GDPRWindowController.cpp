/*
 * Fills the consent window in one pass: the logo, then what the script needs, then the texts and
 * the button handlers. Hindi moves the description into its own block, while Thai keeps the main
 * text and changes the sizes. A widget the scene left empty is skipped, so a window may lack some
 * of them.
 */
#include "frame/GDPRWindowController.h"

#include "frame/HindiBlockController.h"
#include "frame/UnicodeToKruti.h"
#include "platform/host/Device.h"
#include "platform/render/Icons.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace {

void SetText(const Ref<Text>& field, const std::string& text) {
    if (Text* shown = field) shown->SetText(text);
}

// The shrink bound follows the size: the Thai header's 26 gives 15.6.
void SetMaxSize(const Ref<Text>& field, float size) {
    if (Text* shown = field) {
        shown->SetSize(size);
        shown->SetShrinkToFit(size * 0.6f);
    }
}

}  // namespace

void GDPRWindowController::Initialize(std::function<void()> onAccept, const std::string& headerText,
                                      const std::string& mainText, const std::string& termsButton,
                                      const std::string& privacyButton, const std::string& linkTerms,
                                      const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                                      bool goesOverflow, bool isThai, const std::string& companyName,
                                      const std::string& companyLogo, const std::string& iso) {
    // An empty logo name leaves the icon the scene set.
    if (Image* logo = _logo; logo && !companyLogo.empty()) {
        logo->_icon = &Icons::Get(companyLogo, 128);
    }
    // Copies, since the conversion below rewrites them in place; the description is converted only
    // for the Hindi block.
    std::string header = headerText, terms = termsButton, privacy = privacyButton, acceptText = accept;
    if (isHindi) {
        if (_hindiFontUsesKruti) {
            for (std::string* text : {&header, &terms, &privacy, &acceptText}) *text = UnicodeToKruti::Convert(*text);
        }
        if (HindiBlockController* block = _hindiBlock) {
            block->Object().SetActive(true);
            block->SetDescription(_hindiFontUsesKruti ? UnicodeToKruti::Convert(mainText) : mainText);
            block->SetCompanyName(companyName);
        }
        if (Text* main = _mainText) main->Object().SetActive(false);
    } else if (isThai) {
        // Reached only when `isHindi` is false, so Hindi wins if both flags are set.
        SetMaxSize(_header, _thaiSizes.header);
        SetMaxSize(_mainText, _thaiSizes.main);
        SetMaxSize(_termsText, _thaiSizes.links);
        SetMaxSize(_privacyText, _thaiSizes.links);
        SetMaxSize(_acceptText, _thaiSizes.accept);
    }
    if (Text* main = _mainText; main && goesOverflow) main->SetWrap(false);

    SetText(_header, header);
    // Under Hindi this text goes to an object already switched off; the block above has taken the
    // description.
    SetText(_mainText, mainText);
    SetText(_termsText, terms);
    SetText(_privacyText, privacy);
    SetText(_acceptText, acceptText);
    if (Button* button = _acceptButton) button->_onClick.Bind(*this, std::move(onAccept));
    // The link is captured by value because a press can come long after the reference parameter is
    // gone.
    if (Button* button = _termsButton) button->_onClick.Bind(*this, [linkTerms] { Device::OpenUrl(linkTerms); });
    if (Button* button = _privacyButton) {
        button->_onClick.Bind(*this, [linkPrivacy] { Device::OpenUrl(linkPrivacy); });
    }
    SetText(_languageLabel, iso);
#ifndef NDEBUG
    if (Text* label = _languageLabel) label->Object().SetActive(false);
#endif
}

void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
    if (Button* button = _acceptButton) button->_onClick.Bind(*this, std::move(onConfirmed));
}
