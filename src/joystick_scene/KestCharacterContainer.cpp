/*
 * Brings the hero into the scene in stages. A hidden copy is made at once, and a delayed call then
 * shows it, places it at the portal and connects it to the stick. The landing clip ends the
 * arrival: KestCharacter::Land finds the container among the hero's parents and calls Landed, so
 * the hero has to be spawned under it.
 */
#include "joystick_scene/KestCharacterContainer.h"

#include "characters/SpawnPortal.h"
#include "joystick_scene/Joystick.h"
#include "joystick_scene/KestCameraController.h"
#include "joystick_scene/KestCharacter.h"
#include "joystick_scene/TargetFollower.h"
#include "platform/render/ParticleEffect.h"
#include "platform/timing/Tween.h"

CharacterFactory::CharacterFactory(SpawnPortal& spawnPortal) : _spawnPortal(spawnPortal) {}

KestCharacter& CharacterFactory::SpawnMainCharacter(Joystick& joystick, SceneObject& container,
                                                    const Template<KestCharacter>& source,
                                                    SceneObject& particleHandler) {
    KestCharacter& hero = source(container);
    hero.Object().SetActive(false);
    SpawnPortal& portal = *_spawnPortal;
    portal.Activate(1, false);
    // The delayed call holds Refs and checks them when it runs, so if one of the four has gone by
    // then, the arrival is dropped.
    Ref<KestCharacter> arriving = hero;
    Ref<Joystick> stick = joystick;
    Ref<SceneObject> effects = particleHandler;
    Ref<SpawnPortal> from = portal;
    Tweens::Delay(portal._defaultPortal->Object(), kArrivalDelay, [arriving, stick, effects, from] {
        KestCharacter* falling = arriving;
        if (!falling || !stick || !effects || !from) return;
        SceneObject& body = falling->Object();
        body.SetActive(true);
        falling->ExitFromPortal();
        body.SetPosition(from->DefaultSpawnPoint());
        FaceAtOwnHeight(body, from->DefaultLookPoint());
        // From here the hero listens to the stick, but the stick takes no input until Landed
        // activates it.
        falling->Init(*stick, *effects);
    });
    // The caller gets a hero that is not set up yet: its health and fight handlers come with Init,
    // after the delay.
    return hero;
}

KestCharacter& KestCharacterContainer::Init(Joystick& joystick, SceneObject& particleHandler,
                                            KestCameraController& cameraController) {
    _joystick = joystick;
    _cameraController = cameraController;
    _factory = std::make_unique<CharacterFactory>(*_spawnPortal);
    KestCharacter& hero = _factory->SpawnMainCharacter(joystick, Object(), _characterTemplate, particleHandler);
    _factory->SpawnFollowingCharacters();
    return hero;
}

void KestCharacterContainer::Landed(KestCharacter&) {
    _spawnPortal->Deactivate(false);
    _joystick->SetActive(true);
    _cameraController->ActivateFollowCamera(true);
}
