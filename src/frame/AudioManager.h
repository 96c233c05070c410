#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class AudioSource;
class Data;

/// One named sound of the player's list.
struct Sound {
    std::string name;  // what callers ask for; exact, case-sensitive
    std::string clip;  // content/sounds/<clip>.ogg
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Its own channel, made at creation, so that restarting one sound never cuts another.
    Ref<AudioSource> source;
};

/// The one named-sound player: every caller asks for a sound by its name. The first one created stays for the whole
/// run, with its list; a later one removes itself.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    /// Reads a list of sounds: entries of name, clip (the name when absent), volume, pitch and loop.
    static std::vector<Sound> ReadSounds(const Data& list);

    /// With `isPlaying`, a sound that plays already goes on; otherwise it starts from the beginning.
    void Play(const std::string& name, bool isPlaying = false);
    /// Plays `name` followed by a number from 0 to `range` - 1.
    void PlayRandom(int range, const std::string& name, bool isPlaying = false);
    void Stop(const std::string& name);
    void Volume(const std::string& name, float volume);
    void Pitch(const std::string& name, float pitch);
    /// Silence at once, full volume after `sec` seconds of game time.
    void SoundsDelay(float sec);
    // At most one of each kind starts per second, for animation events.
    void SoundPlayerHit();
    void SoundEnemyHit();
    void SoundPlayerHappy();

    bool IsPlaying(const std::string& name) const;

    // Set by the scene.
    std::vector<Sound> sounds;

private:
    void OnCreate() override;
    Sound* Find(const std::string& name);
    const Sound* Find(const std::string& name) const;
    void LockedOut(bool& flag, const std::string& name);

    bool playerHit = false;
    bool enemyHit = false;
    bool playerHappy = false;
};

/// Plays one sound of its list, chosen at random, from an animation event.
class PlaySoundOnAnim : public Component {
public:
    void PlaySound();

    std::vector<std::string> _sounds;
};

/// The cross-fade between the ambient sounds of the biomes: down over 2 s, switch, up over 2 s.
class SmoothSurroudings : public Component {
public:
    void StartSound(const std::string& lvlType);
    /// Fades to "forest", "snow" or "desert"; the one playing, or any other name, changes nothing.
    void CheckLvlAndPlaySound(const std::string& lvlType);
    void SmoothSoundChanger(const std::string& nextSound);

    const std::string& Playing() const { return _playing; }
    float CurrentVolume() const { return _volume; }

    // Set by the scene: the island's own ambience, faded in as the scene starts and stopped with it; empty for none.
    std::string _startWith;

private:
    static constexpr float kTopVolume = 0.5f;
    static constexpr float kStepPerSecond = 0.25f;
    static constexpr float kSwitchSeconds = 2;

    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::string _playing;
    float _volume = 0;
    bool _fadingUp = false;
    bool _fadingDown = false;
};
