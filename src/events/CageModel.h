#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

class LevelPet;
class ParticleEffect;
class Text;

/// The visible cage: its count of watched ads, and its door.
class CageView : public Component {
public:
    static constexpr float kOpenYaw = 160;  // degrees, the door swung open
    static constexpr float kDoorSeconds = 1.5f;

    // Set by the scene.
    Ref<Text> _counter;
    Ref<SceneObject> _icon;
    Ref<SceneObject> _cageDoor;
    Ref<SceneObject> _counterBlock;

    /// Shows the cage as opened at once.
    void Opened();
    void UpdateCounter(int count, int maxAds);
    /// The count reached the threshold: the offer opens.
    void ReadyForOpen(int id);
    void DisableConter();
    void OpenDoor();
    void DisableCage();

private:
    Tween _openDoorTween;
};

/// A pet's cage on the map. It opens for good once the player has taken the pet, which they may once the game-wide
/// count of watched ads reaches the cage's threshold.
class CageModel : public Component {
public:
    /// Followed by the pet id, then "_OPENED": 1 once the cage has been opened.
    static constexpr std::string_view kOpenedPrefix = "CAGE_";
    static constexpr std::string_view kOpenedSuffix = "_OPENED";
    static constexpr float kFireworkSeconds = 0.5f;
    static constexpr float kSoundSeconds = 0.5f;
    static constexpr float kCloudSeconds = 3;

    // Set by the scene.
    int _maxAds = 3;
    Ref<CageView> _cageView;
    Ref<LevelPet> _pet;  // its object stays hidden until the cage opens
    Ref<ParticleEffect> _particleFirework;
    Ref<ParticleEffect> _particleCloud;

    SceneObject* Pet() const;
    int MaxAds() const { return _maxAds; }
    int PetId() const;
    bool IsOpened() const { return _opened != 0; }

    static std::string OpenedKey(int petId);

    void UpdateView();
    /// The opening: fireworks, the door, a cloud, and the pet comes out.
    Routine Open();

private:
    void OnStart() override;
    void OnDisable() override;
    void PutCloudBack();

    Tween _timerTween;
    int _opened = 0;
};
