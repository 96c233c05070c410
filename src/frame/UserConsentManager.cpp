/*
 * Decides at startup whether the player must be asked for consent, and keeps the answer in Prefs.
 * HandleGdpr reads the saved answer and either continues at once or opens the window through
 * ShowScreen, which picks the language, fills in the texts and connects the accept button to
 * SetConsent. Settings and texts are loaded once, when the manager is constructed, while the
 * window template has to be assigned separately before the window can open.
 */
#include "frame/UserConsentManager.h"

#include <algorithm>
#include <cctype>

#include "frame/GDPRWindowController.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/host/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"

namespace {

std::string Lower(std::string_view text) {
    std::string lower{text};
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text can have as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// The language part of a code, in lower case. Hebrew has two codes; the old one stands for both.
std::string LanguagePart(std::string_view iso) {
    // Without a hyphen find gives npos and substr keeps the whole code, so both "en-US" and "en"
    // yield "en".
    std::string part = Lower(iso.substr(0, iso.find('-')));
    if (part == "he") part = "iw";
    return part;
}

std::vector<UserConsentLanguage> ReadLanguages(const Data& data) {
    std::vector<UserConsentLanguage> languages;
    for (const Data& entry : data.Items("languages")) {
        entry.AllowOnly({"iso", "header", "description", "terms", "privacy", "accept", "overflow"});
        languages.push_back({entry["iso"].String(), entry["header"].String(), entry["description"].String(),
                             entry["terms"].String(), entry["privacy"].String(), entry["accept"].String(),
                             entry.Bool("overflow", false)});
    }
    // ChooseLanguage ends with front(), which needs at least one entry.
    if (languages.empty()) data.Fail("the consent window needs at least one language");
    return languages;
}

}  // namespace

// The logo and the Hindi switch have defaults. popupTemplate does not come from the data and stays
// unset here.
UserConsentSettings UserConsentSettings::Read(const Data& data) {
    data.AllowOnly({"terms_link", "privacy_link", "company_name", "company_logo", "hindi_font_uses_kruti"});
    UserConsentSettings settings;
    settings.termsLink = data["terms_link"].String();
    settings.privacyLink = data["privacy_link"].String();
    settings.companyName = data["company_name"].String();
    settings.companyLogo = data.String("company_logo", "");
    settings.hindiFontUsesKruti = data.Bool("hindi_font_uses_kruti", false);
    return settings;
}

UserConsentManager& UserConsentManager::Instance() {
    static UserConsentManager manager;
    return manager;
}

UserConsentManager::UserConsentManager()
    : userConsentSettings(UserConsentSettings::Read(Content::Load("consent/UserConsentSettings.yaml"))),
      userConsentLocalization(ReadLanguages(Content::Load("consent/UserConsentLocalization.yaml"))) {
    Log::Info("consent gate of version " + Device::GameVersion());
}

void UserConsentManager::HandleGdpr(std::function<void()> onConfirmed) {
    _noAnsweredBefore = !Prefs::HasKey(ConsentKey);
    // Only a positive value is consent. A saved -1 gives false here but still counts as answered,
    // so the window is not shown again.
    _hasUserConsent = Prefs::GetInt(ConsentKey) > 0;
    if (_noAnsweredBefore) {
        ShowScreen(std::move(onConfirmed));
    } else {
        onConfirmed();
    }
}

void UserConsentManager::SetConsent() {
    Prefs::SetInt(ConsentKey, 1);
    Prefs::Flush();
    _hasUserConsent = true;
}

void UserConsentManager::RemoveConsent() {
    // The key is kept with -1 instead of being deleted, since a missing key means never answered
    // and would bring the window back at the next gate.
    Prefs::SetInt(ConsentKey, -1);
    Prefs::Flush();
    _hasUserConsent = false;
}

// Goes from the closest match to the loosest, ignoring case in the first two passes. The result
// refers into userConsentLocalization, so changing that list can leave it dangling.
const UserConsentLanguage& UserConsentManager::ChooseLanguage(std::string_view deviceIso) const {
    const std::string wanted = Lower(deviceIso);
    for (const UserConsentLanguage& language : userConsentLocalization) {
        if (Lower(language.languageIso) == wanted) return language;
    }
    for (const UserConsentLanguage& language : userConsentLocalization) {
        // List order decides between regions: for "es-MX", with only "es-ES" and "es-AR" listed in
        // that order, "es-ES" wins. "he-IL" finds an "iw" entry, as both reduce to "iw".
        if (LanguagePart(language.languageIso) == LanguagePart(deviceIso)) return language;
    }
    Log::Warning("Can't find language with iso " + std::string(deviceIso));
    for (const UserConsentLanguage& language : userConsentLocalization) {
        if (language.languageIso == kFallbackIso) return language;
    }
    return userConsentLocalization.front();
}

std::string UserConsentManager::Description(const UserConsentLanguage& language) const {
    static constexpr std::string_view kPlaceholder = "<companyname>";
    std::string text = language.GDPRDescription;
    // Replaces every occurrence. The search resumes after the inserted name, so a name that itself
    // contained the placeholder would not be expanded again without end.
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + userConsentSettings.companyName.size())) {
        text.replace(at, kPlaceholder.size(), userConsentSettings.companyName);
    }
    return text;
}

void UserConsentManager::ShowScreen(std::function<void()> onConfirmed) {
    if (!userConsentSettings.popupTemplate) {
        Log::Warning("no consent window in this scene; consent is not asked");
        return;
    }
    GDPRWindowController& window = Instantiate(userConsentSettings.popupTemplate, Scenes::Root());
    const UserConsentLanguage& language = ChooseLanguage(Device::Get().language);
    // Only compared with "hi" and "th" below, to tell the window about those two scripts.
    const std::string iso = Lower(language.languageIso.substr(0, language.languageIso.find('-')));
    const Ref<GDPRWindowController> shown = window;
    // Captures a Ref and tests it before destroying the window. Capturing this works because the
    // manager is a static that outlives the window.
    auto onAccept = [this, shown] {
        SetConsent();
        if (GDPRWindowController* open = shown) open->Object().Destroy();
    };
    std::string accept = language.GDPRAcceptButton;
    // Trims both ends: " OK \n" becomes "OK \n", then "OK". For a text of blanks alone the first
    // erase removes everything, and the second then starts at npos + 1, which is 0, and leaves it
    // empty.
    accept.erase(0, accept.find_first_not_of(" \t\n"));
    accept.erase(accept.find_last_not_of(" \t\n") + 1);
    window._hindiFontUsesKruti = userConsentSettings.hindiFontUsesKruti;
    window.Initialize(onAccept, language.GDPRHeader, Description(language), language.GDPRTermsButton,
                      language.GDPRPrivacyButton, userConsentSettings.termsLink, userConsentSettings.privacyLink,
                      accept, iso == "hi", language.goesOverflow, iso == "th", userConsentSettings.companyName,
                      userConsentSettings.companyLogo, language.languageIso);
    // The caller's continuation is registered apart from onAccept, which does the saving and
    // closing.
    window.AddOnClickListener(std::move(onConfirmed));
}
