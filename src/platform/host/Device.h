#pragma once

#include <functional>
#include <string>

/// Facts about the device, and what the game may ask it to do.
namespace Device {

struct Facts {
    /// The two-letter code of the device's language.
    std::string language = "en";
    bool isPhone = false;
    bool isOnline = true;
    /// The level of a phone's system software; the greatest there is elsewhere.
    int softwareLevel = 1000;
    bool cheats = false;
};

const Facts& Get();
void Set(Facts facts);
std::string GameVersion();
/// Opens an `https` address in the browser; any other is refused.
void OpenUrl(const std::string& url);
/// Replaces the browser, for a run without one; empty gives the browser back.
void SetUrlOpener(std::function<void(const std::string&)> opener);
/// Ends the game after this frame.
void RequestQuit();
bool IsQuitRequested();
void ResetQuitRequest();

}  // namespace Device
