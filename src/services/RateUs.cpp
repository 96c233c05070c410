/*
 * Takes a rating request from its delay to the sent answer. ShowRateUs filters requests and starts
 * the wait, AskAfterDelay opens the window, SetStars records the choice and unlocks the send
 * button, and BtnGoRateUs sends it. Saved keys carry the shown and rated marks over to later
 * sessions.
 */
#include "services/RateUs.h"

#include "frame/AllAnalytics.h"
#include "frame/HudViews.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "services/LinkTo.h"

std::string RateUs::ShownKey(int request) { return std::string{kShownKey} + std::to_string(request); }

bool RateUs::IsOpen() const { return _closeSelf && _closeSelf->IsWindowOpen(); }

void RateUs::ShowRateUs(int request) {
    if (Prefs::GetInt(SettingsWindow::kGameRatedKey) == 1 || Prefs::GetInt(ShownKey(request)) == 1) return;
    // A second request while one is pending or the window is up would toggle it shut again.
    if (!_closeSelf || _asking || IsOpen()) return;
    // Set before the wait starts, so a further request during the delay is turned away.
    _asking = true;
    StartRoutine(AskAfterDelay(request));
}

Routine RateUs::AskAfterDelay(int request) {
    co_await Seconds{kAskDelay};
    _asking = false;
    // Saved only after the delay: if the game is left while waiting, this request can still be
    // made again.
    Prefs::SetInt(ShownKey(request), 1);
    if (OpenCloseSelf* window = _closeSelf) window->Open();
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->ShowRateUs(Format("{0} time", request));
}

void RateUs::SetStars(int n) {
    for (int i = 0; i < static_cast<int>(_star.size()); ++i) {
        // A rating of 3 lights indexes 0, 1 and 2 and turns the others off.
        if (SceneObject* star = _star[i]) star->SetActive(i < n);
    }
    _starsAmount = n;
    ActivateRateBtn();
}

void RateUs::ActivateRateBtn() {
    if (Button* send = _rate) send->SetInteractable(true);
}

void RateUs::BtnGoRateUs() {
    if (_starsAmount == kStoreStars && !_iosBuild) LinkTo::OpenTrimmed(_linkAndroid);
    if (OpenCloseSelf* window = _closeSelf) window->Close();
    // Written for every rating, not only five stars; ShowRateUs reads it and stops all later
    // requests.
    Prefs::SetInt(SettingsWindow::kGameRatedKey, 1);
    if (SettingsWindow* settings = _settings) settings->HideRateUs();
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->SendRateUs(Format("{0} stars", _starsAmount));
}
