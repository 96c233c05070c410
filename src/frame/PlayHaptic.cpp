/*
 * Gates vibrations on a device level and keeps the saved switch in line with the haptics client.
 * The gated plays from animation events and buttons do nothing until an instance exists.
 */
#include "frame/PlayHaptic.h"

#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "platform/storage/Prefs.h"

namespace {

// With the level check off, every device counts as this level.
constexpr int kUncheckedLevel = 100;

// Inside `PlayHaptic` the name `Allowed` finds the class's own method; the other classes get this
// one, which also covers a missing instance.
bool Allowed() { return PlayHaptic::instance && PlayHaptic::instance->Allowed(); }

}  // namespace

void PlayHaptic::OnCreate() {
    if (!instance) instance = this;
}

// With a minimum of 30, a checked level of 29 is refused, while the unchecked 100 passes.
void PlayHaptic::OnStart() { apiLvl = _checkApiLvl ? _deviceApiLevel : kUncheckedLevel; }

void PlayHaptic::PlayHapticPreset(const std::string& preset) {
    if (Allowed()) Haptics::Play(preset);
}

void PlayHaptic::PlayHapticClip(HapticClip clip) {
    if (Allowed()) Haptics::Play(clip);
}

bool PlayHaptic::OnOffHaptics() {
    // Either sign of being on counts, so a client and a saved value that disagree both end up off.
    if (Haptics::IsEnabled() || Prefs::GetInt(kVibroOnKey, 1) != 0) {
        Prefs::SetInt(kVibroOnKey, 0);
        Haptics::SetEnabled(false);
        return false;
    }
    Prefs::SetInt(kVibroOnKey, 1);
    Haptics::SetEnabled(true);
    return true;
}

void HapticOnAnimClip::PlayClip(int index) {
    if (Allowed()) Haptics::Play(_clips[index]);
}

void HapticOnAnimPreset::PlayHapticPreset() {
    if (Allowed()) Haptics::Play(_preset);
}

void PlayVibro::BtnPlayVibro(const std::string& presetName) {
    if (Allowed()) Haptics::Play(presetName);
}

void BtnVibro::OnStart() {
    const bool on = Prefs::GetInt(kVibroOnKey, 1) == 1;
    ShowIcon(on ? 0 : 1);
    Haptics::SetEnabled(on);
}

void BtnVibro::BtnVibroOnOff() {
    // Read before the toggle rewrites the key; the icon and the report below show the opposite of
    // this value.
    const bool wasOn = Prefs::GetInt(kVibroOnKey, 1) != 0;
    if (PlayHaptic::instance) {
        PlayHaptic::instance->OnOffHaptics();
        PlayHaptic::instance->PlayHapticPreset("LightImpact");
    }
    ShowIcon(wasOn ? 1 : 0);
    if (AllAnalytics::instance) AllAnalytics::instance->SettingsReport("vibro", wasOn ? "off" : "on");
    if (AudioManager::instance) AudioManager::instance->Play("click");
}
