#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Joystick;
class KestCameraController;
class KestCharacter;
class SpawnPortal;

/// Makes the hero and brings it out of the arrival portal.
class CharacterFactory {
public:
    /// Seconds from the portal's opening to the hero's fall.
    static constexpr float kArrivalDelay = 1;

    explicit CharacterFactory(SpawnPortal& spawnPortal);

    /// A hidden copy of `source` under `container`; a second later it falls out of the open portal.
    KestCharacter& SpawnMainCharacter(Joystick& joystick, SceneObject& container, const Template<KestCharacter>& source,
                                      SceneObject& particleHandler);
    /// The joystick scene has only its hero.
    void SpawnFollowingCharacters() {}

private:
    Ref<SpawnPortal> _spawnPortal;
};

/// The hero's holder: it makes the hero, and when the hero has landed it closes the portal, wakes the stick and hands
/// the view to the follow camera.
class KestCharacterContainer : public Component {
public:
    // Set by the scene.
    Template<KestCharacter> _characterTemplate;
    Ref<SpawnPortal> _spawnPortal;

    /// The hero, hidden until it leaves the portal.
    KestCharacter& Init(Joystick& joystick, SceneObject& particleHandler, KestCameraController& cameraController);
    void Landed(KestCharacter& hero);

private:
    std::unique_ptr<CharacterFactory> _factory;
    Ref<Joystick> _joystick;
    Ref<KestCameraController> _cameraController;
};
