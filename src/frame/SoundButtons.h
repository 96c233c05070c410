#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

class Image;

/// The saved switches of the settings window; 1 on (the default), 0 off.
inline constexpr const char* kMusicOnKey = "is_music_on";
inline constexpr const char* kSoundOnKey = "is_sound_on";

/// A settings toggle drawn as one of two icons: 0 on, 1 off.
class ToggleIcon : public Component {
public:
    Ref<Image> _image;
    std::array<std::string, 2> _icons;

protected:
    void ShowIcon(int index);
};

/// The music switch: the loop "surround_01" plays while it is on and the intro comics have been seen.
class BtnMusic : public ToggleIcon {
public:
    void BtnSoundOnOff();

private:
    void OnStart() override;
};

/// The switch of all sound: the listener volume is 1 while it is on, else 0.
class BtnSound : public ToggleIcon {
public:
    void BtnSoundOnOff();

private:
    void OnStart() override;
};
