/*
 * Applies the saved music and sound switches at start and flips them on a tap. A tap saves the new
 * value first, then updates playback or volume, the icon and the report, and ends with a click
 * sound.
 */
#include "frame/SoundButtons.h"

#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/ComicsAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Panel.h"

namespace {

constexpr const char* kMusic = "surround_01";

void PlaySound(const char* name, bool play) {
    if (!AudioManager::instance) return;
    if (play) {
        AudioManager::instance->Play(name);
    } else {
        AudioManager::instance->Stop(name);
    }
}

void Report(const char* name, bool on) {
    if (AllAnalytics::instance) AllAnalytics::instance->SettingsReport(name, on ? "on" : "off");
}

}  // namespace

void ToggleIcon::ShowIcon(int index) {
    if (_image) _image->_emoji = _icons[index];
}

void BtnMusic::OnStart() {
    // At start the music also needs the comics value to be 1; until then the icon shows off as
    // well.
    const bool on = Prefs::GetInt(kMusicOnKey, 1) == 1 && Prefs::GetInt(ComicsAnimation::kComicsForMap1) == 1;
    PlaySound(kMusic, on);
    ShowIcon(on ? 0 : 1);
}

void BtnMusic::BtnSoundOnOff() {
    // This is the new state: a saved 0 gives true, a saved 1 gives false.
    const bool on = Prefs::GetInt(kMusicOnKey, 1) == 0;
    Prefs::SetInt(kMusicOnKey, on ? 1 : 0);
    PlaySound(kMusic, on);
    ShowIcon(on ? 0 : 1);
    Report("music", on);
    PlaySound("click", true);
}

void BtnSound::OnStart() {
    const bool on = Prefs::GetInt(kSoundOnKey, 1) == 1;
    AudioListener::SetVolume(on ? 1.f : 0.f);
    ShowIcon(on ? 0 : 1);
}

void BtnSound::BtnSoundOnOff() {
    const bool on = Prefs::GetInt(kSoundOnKey, 1) == 0;
    Prefs::SetInt(kSoundOnKey, on ? 1 : 0);
    // Set before the click below, so the click is heard when sound goes on and muted when it goes
    // off.
    AudioListener::SetVolume(on ? 1.f : 0.f);
    ShowIcon(on ? 0 : 1);
    Report("all_sound", on);
    PlaySound("click", true);
}
