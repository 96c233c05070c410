/*
 * Starts the scene's parts in one pass, handing on what earlier steps produce. Each Ref is
 * dereferenced untested, so the scene must set them all.
 */
#include "joystick_scene/Bootstrapper.h"

#include "joystick_scene/KestCameraController.h"
#include "joystick_scene/KestCharacter.h"
#include "joystick_scene/KestCharacterContainer.h"
#include "joystick_scene/KestEnemyContainer.h"
#include "joystick_scene/KestFadeRenderer.h"
#include "joystick_scene/ResourceContainer.h"
#include "joystick_scene/ResourcesCounter.h"

void Bootstrapper::OnCreate() {
    // Comes first because the follow camera needs the hero it returns.
    KestCharacter& hero = _characterContainer->Init(*_joystick, *_particleHandler, *_cameraController);
    _cameraController->Init();
    _cameraController->InitFollowCamera(hero);
    _enemyContainer->Init();
    _resourceContainer->Init();
    _resourcesCounter->Init(*_resourceContainer);
    _fadeRenderer->Init();
}
