/*
 * Keeps the device's facts, the wish to quit and the way to open links in one shared state. A link
 * is checked first, then goes to the replacement opener if one is set, otherwise to SDL. Quitting
 * is only noted here; the engine reads the flag at the end of its frame.
 */
#include "platform/host/Device.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "platform/core/Log.h"

#ifndef QUILLMERE_VERSION
#define QUILLMERE_VERSION "0.0.0"
#endif

namespace Device {
namespace {

struct State {
    Facts facts;
    bool quitRequested = false;
    std::function<void(const std::string&)> opener;
};

State& Shared() {
    static State state;
    return state;
}

// An address that a browser may open: https, a host, and no spaces or control characters.
bool IsSafeLink(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    // Requiring more than the scheme's 8 characters also keeps the reads below within the text.
    if (url.size() <= kScheme.size() || url.size() > 2048) return false;
    const bool schemeMatches = std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
    if (!schemeMatches) return false;
    const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c != 127; });
    const char afterScheme = url[kScheme.size()];
    // A slash or an at sign right after the scheme would mean that the host or the user name is
    // empty.
    return printable && afterScheme != '/' && afterScheme != '@';
}

}  // namespace

const Facts& Get() { return Shared().facts; }
void Set(Facts facts) { Shared().facts = std::move(facts); }
std::string GameVersion() { return QUILLMERE_VERSION; }

void OpenUrl(const std::string& url) {
    if (!IsSafeLink(url)) {
        Log::Warning("refused to open a link that is not a plain https address: " + url);
        return;
    }
    State& state = Shared();
    if (state.opener) {
        state.opener(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string{"could not open a link: "} + SDL_GetError());
    }
}

void SetUrlOpener(std::function<void(const std::string&)> opener) { Shared().opener = std::move(opener); }

void RequestQuit() { Shared().quitRequested = true; }
bool IsQuitRequested() { return Shared().quitRequested; }
void ResetQuitRequest() { Shared().quitRequested = false; }

}  // namespace Device
