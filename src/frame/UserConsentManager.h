#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Template.h"

class Data;
class GDPRWindowController;

/// The consent window's texts in one language. Descriptions hold "<companyname>" where the company's name goes.
struct UserConsentLanguage {
    std::string languageIso;  // such as "en-US"
    std::string GDPRHeader;
    std::string GDPRDescription;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
    std::string GDPRAcceptButton;
    /// The description may run past its box sideways.
    bool goesOverflow = false;
};

/// The company and its links, which are settings, not code.
struct UserConsentSettings {
    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    /// A model of the game, drawn as the logo.
    std::string companyLogo;
    /// Whether the Hindi face expects Kruti Dev codes in place of Unicode.
    bool hindiFontUsesKruti = false;
    /// The window of the question, set by the loading scene.
    Template<GDPRWindowController> popupTemplate;

    static UserConsentSettings Read(const Data& data);
};

/// The consent gate: on a start with no saved answer it shows the consent window and waits for the accept button;
/// later starts pass straight through. It lives as long as the game.
class UserConsentManager {
public:
    /// 1 accepted, -1 withdrawn; absent: never answered.
    static constexpr std::string_view ConsentKey = "cons";
    /// The language used when none matches the device's.
    static constexpr std::string_view kFallbackIso = "en-US";

    /// Made on first use, from the settings and texts under content/consent/.
    static UserConsentManager& Instance();

    /// Calls `onConfirmed` once consent is given: at once when the question was answered before, else when the accept
    /// button is pressed. The saved answer is read at every gate, so that a full reset asks again.
    void HandleGdpr(std::function<void()> onConfirmed);
    /// Save 1 or -1 and have the store write itself out at once.
    void SetConsent();
    void RemoveConsent();
    bool HasUserConsent() const { return _hasUserConsent; }
    bool NoAnsweredBefore() const { return _noAnsweredBefore; }

    /// The texts for a device language such as "en-US" or "es": the first whose code matches it, else the first of
    /// the same language, else "en-US".
    const UserConsentLanguage& ChooseLanguage(std::string_view deviceIso) const;
    /// The description as shown: the company's name put in.
    std::string Description(const UserConsentLanguage& language) const;

    UserConsentSettings userConsentSettings;
    std::vector<UserConsentLanguage> userConsentLocalization;

private:
    UserConsentManager();
    void ShowScreen(std::function<void()> onConfirmed);

    bool _hasUserConsent = false;
    bool _noAnsweredBefore = false;
};
