#pragma once

#include <array>
#include <string>

#include "frame/SoundButtons.h"
#include "platform/clients/Haptics.h"

/// The saved vibration switch: 1 on (the default), 0 off.
inline constexpr const char* kVibroOnKey = "is_vibro_on";

/// A recorded vibration pattern set in the scene.
using HapticClip = HapticKind;

/// The one entry point of vibrations: named presets gated on the device's system level, and the clips of the scene.
/// The first one created is the instance; a later one does not replace it.
class PlayHaptic : public Component {
public:
    static inline Ref<PlayHaptic> instance;

    /// Names compare exactly; any other name is the light impact.
    void PlayHapticPreset(const std::string& preset);
    void PlayHapticClip(HapticClip clip);
    // Without the level gate.
    void PlayClipFirework() { Haptics::Play(_firework); }
    void PlayClipOpenChest() { Haptics::Play(_openChest); }
    void PlayClipFoodGrade() { Haptics::Play(_foodGrade); }
    void PlayClipPetClick() { Haptics::Play(_petClick); }
    void PlayClipShopBtn() { Haptics::Play(_shopButton); }
    void PlayClipSpellLightning() { Haptics::Play(_spellLightning); }
    void PlayClipSpellHeal() { Haptics::Play(_spellHeal); }
    void PlayClipSpellRise() { Haptics::Play(_spellRise); }
    void PlayClipSpellFreeze() { Haptics::Play(_spellFreeze); }
    void PlayClipSpellBaloon() { Haptics::Play(_spellBaloon); }
    /// Flips the switch and saves it; true when haptics are now on.
    bool OnOffHaptics();
    /// Whether the device's level lets presets and gated clips play.
    bool Allowed() const { return apiLvl >= minApiForHaptics; }

    // Set by the scene.
    bool _checkApiLvl = false;
    int minApiForHaptics = 0;
    HapticClip _firework = HapticKind::HeavyImpact;
    HapticClip _openChest = HapticKind::MediumImpact;
    HapticClip _foodGrade = HapticKind::SoftImpact;
    HapticClip _petClick = HapticKind::LightImpact;
    HapticClip _shopButton = HapticKind::Selection;
    HapticClip _spellLightning = HapticKind::HeavyImpact;
    HapticClip _spellHeal = HapticKind::SoftImpact;
    HapticClip _spellRise = HapticKind::MediumImpact;
    HapticClip _spellFreeze = HapticKind::RigidImpact;
    HapticClip _spellBaloon = HapticKind::LightImpact;
    /// The system level this device reports; a desktop reports none, 0.
    int _deviceApiLevel = 0;

    /// The device level, from the first frame on; 0 before.
    int apiLvl = 0;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Plays one of three clips from animation events, when the device level allows.
class HapticOnAnimClip : public Component {
public:
    void PlayHapticClipOne() { PlayClip(0); }
    void PlayHapticClipTwo() { PlayClip(1); }
    void PlayHapticClipThree() { PlayClip(2); }

    std::array<HapticClip, 3> _clips{HapticKind::LightImpact, HapticKind::MediumImpact, HapticKind::HeavyImpact};

private:
    void PlayClip(int index);
};

/// Plays its preset from an animation event.
class HapticOnAnimPreset : public Component {
public:
    void PlayHapticPreset();

    std::string _preset;
};

/// Plays a preset from a button.
class PlayVibro : public Component {
public:
    void BtnPlayVibro(const std::string& presetName);
};

/// The settings switch of vibrations.
class BtnVibro : public ToggleIcon {
public:
    void BtnVibroOnOff();

private:
    void OnStart() override;
};
