/*
 * Switches the view between two cameras by swapping their priorities, 1 for the live one and 0 for
 * the other.
 */
#include "joystick_scene/KestCameraController.h"

#include "joystick_scene/KestCharacter.h"
#include "platform/camera/VirtualCamera.h"

void KestCameraController::Init() { ActivateFollowCamera(false); }

void KestCameraController::InitFollowCamera(KestCharacter& hero) { _followCamera->Follow(hero.Object()); }

void KestCameraController::ActivateFollowCamera(bool state) {
    _followCamera->SetPriority(state ? 1 : 0);
    _centerCamera->SetPriority(state ? 0 : 1);
}
