/*
 * Gives every listed sound its own audio source and plays, stops and adjusts sounds by name.
 * OnCreate must run first: it sets the shared instance and fills the source of each Sound, and a
 * request for a sound without a source does nothing. PlaySoundOnAnim and SmoothSurroudings reach
 * the player through that instance. SmoothSurroudings moves one volume in OnUpdate under two fade
 * flags, while a delayed callback swaps the track between the two fades.
 */
#include "frame/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/timing/Time.h"

namespace {

constexpr float kLockoutSeconds = 1;

}  // namespace

std::vector<Sound> AudioManager::ReadSounds(const Data& list) {
    std::vector<Sound> read;
    for (const Data& entry : list.Items()) {
        entry.AllowOnly({"name", "clip", "volume", "pitch", "loop"});
        Sound sound;
        sound.name = entry["name"].String();
        sound.clip = entry.String("clip", sound.name);
        sound.volume = entry.Float("volume", 1);
        sound.pitch = entry.Float("pitch", 1);
        sound.loop = entry.Bool("loop", false);
        read.push_back(std::move(sound));
    }
    return read;
}

void AudioManager::OnCreate() {
    if (instance && instance.Get() != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().SurviveSceneSwitch();
    // Taken by reference so that the source is stored in the list itself. An entry added to the
    // list after this loop has no source and stays silent.
    for (Sound& sound : sounds) {
        AudioSource& source = Object().Add<AudioSource>();
        source.SetClip(sound.clip);
        source.SetVolume(sound.volume);
        source.SetPitch(sound.pitch);
        source.SetLoop(sound.loop);
        sound.source = &source;
    }
}

// The first entry wins when names repeat, and a miss is logged. The pointer leads into the vector,
// so it holds only until the list is resized.
Sound* AudioManager::Find(const std::string& name) {
    for (Sound& sound : sounds) {
        if (sound.name == name) return &sound;
    }
    Log::Warning("Звук: " + name + " не найден!");
    return nullptr;
}

// The cast merely reuses the search above, which changes no member; the caller gets a const
// pointer again.
const Sound* AudioManager::Find(const std::string& name) const { return const_cast<AudioManager*>(this)->Find(name); }

void AudioManager::Play(const std::string& name, bool isPlaying) {
    Sound* sound = Find(name);
    if (!sound || !sound->source) return;
    // The parameter is a request to leave a running sound alone, not a statement that it is
    // running.
    if (isPlaying && sound->source->IsPlaying()) return;
    sound->source->Play();
}

void AudioManager::PlayRandom(int range, const std::string& name, bool isPlaying) {
    // The upper bound is excluded: range 3 with "step_" picks "step_0", "step_1" or "step_2".
    Play(name + std::to_string(Random::IntExclusive(0, range)), isPlaying);
}

void AudioManager::Stop(const std::string& name) {
    if (Sound* sound = Find(name); sound && sound->source) sound->source->Stop();
}

void AudioManager::Volume(const std::string& name, float volume) {
    if (Sound* sound = Find(name); sound && sound->source) sound->source->SetVolume(volume);
}

void AudioManager::Pitch(const std::string& name, float pitch) {
    if (Sound* sound = Find(name); sound && sound->source) sound->source->SetPitch(pitch);
}

bool AudioManager::IsPlaying(const std::string& name) const {
    const Sound* sound = Find(name);
    return sound && sound->source && sound->source->IsPlaying();
}

void AudioManager::SoundsDelay(float sec) {
    // Mutes the listener rather than the sources, so the volume set for each sound is still there
    // afterwards.
    AudioListener::SetVolume(0);
    After(sec, [] { AudioListener::SetVolume(1); });
}

// The flag is a reference because the callback clears it a second later. It must therefore be a
// member that is still there by then, not a caller's local.
void AudioManager::LockedOut(bool& flag, const std::string& name) {
    if (flag) return;
    flag = true;
    Play(name);
    After(kLockoutSeconds, [&flag] { flag = false; });
}

void AudioManager::SoundPlayerHit() {
    LockedOut(playerHit, "trap_player_hit_" + std::to_string(Random::IntInclusive(0, 2)));
}
void AudioManager::SoundEnemyHit() {
    // This group of names is numbered from 1, unlike the other two, which start at 0.
    LockedOut(enemyHit, "other_enemy_hit_" + std::to_string(Random::IntInclusive(1, 3)));
}
void AudioManager::SoundPlayerHappy() {
    LockedOut(playerHappy, "player_happy_" + std::to_string(Random::IntInclusive(0, 3)));
}

void PlaySoundOnAnim::PlaySound() {
    // An empty list must be caught before the pick, which needs at least one entry.
    if (_sounds.empty() || !AudioManager::instance) return;
    AudioManager::instance->Play(Random::Pick(_sounds));
}

void SmoothSurroudings::StartSound(const std::string& lvlType) {
    if (AudioManager::instance) AudioManager::instance->Volume(lvlType, 0);
    CheckLvlAndPlaySound(lvlType);
}

void SmoothSurroudings::CheckLvlAndPlaySound(const std::string& lvlType) {
    if (lvlType.empty() || lvlType == _playing) return;
    if (lvlType == "forest" || lvlType == "snow" || lvlType == "desert") SmoothSoundChanger(lvlType);
}

void SmoothSurroudings::SmoothSoundChanger(const std::string& nextSound) {
    // The fade down starts at 0.5 and loses 0.25 per second, so it reaches 0 after 2 s, just when
    // the callback below swaps the tracks. Changing one of the three constants alone would cut the
    // old sound while audible or leave a gap.
    _volume = kTopVolume;
    _fadingDown = true;
    _fadingUp = false;
    // The name is captured by value, since the caller's string may be gone when the callback runs.
    After(kSwitchSeconds, [this, nextSound] {
        AudioManager* audio = AudioManager::instance;
        if (audio && !_playing.empty()) audio->Stop(_playing);
        _playing = nextSound;
        if (audio) {
            // Silenced before it starts, so the new track does not sound at its old volume until
            // the next update.
            audio->Volume(_playing, 0);
            audio->Play(_playing);
        }
        _volume = 0;
        _fadingUp = true;
        _fadingDown = false;
    });
}

void SmoothSurroudings::OnStart() {
    if (!_startWith.empty()) StartSound(_startWith);
}

void SmoothSurroudings::OnDisable() {
    // The sounds belong to the audio manager, which outlives the scene: the next island's ambience fades in alone.
    if (AudioManager::instance && !_playing.empty()) AudioManager::instance->Stop(_playing);
    // CheckLvlAndPlaySound ignores the name held here, so clearing it lets the same ambience be
    // requested again.
    _playing.clear();
    _fadingUp = _fadingDown = false;
}

void SmoothSurroudings::OnUpdate() {
    AudioManager* audio = AudioManager::instance;
    // The equal case is let in, so the last step goes slightly past the top and ends the fade:
    // from 0.5, a step of 0.005 gives 0.505 and clears the flag.
    if (_fadingUp && _volume <= kTopVolume) {
        _volume += kStepPerSecond * Time::Delta();
        if (audio && !_playing.empty()) audio->Volume(_playing, _volume);
        if (_volume > kTopVolume) _fadingUp = false;
    } else if (_fadingDown && _volume > 0) {
        _volume -= kStepPerSecond * Time::Delta();
        if (audio && !_playing.empty()) audio->Volume(_playing, _volume);
        if (_volume <= 0) _fadingDown = false;
    }
}
