/*
 * Switches the view between two virtual cameras by swapping their priorities: 1 for the one in
 * use, 0 for the other. The follow methods fill targetGroup first and then call FollowGroup, which
 * aims the follower camera at it. _state records the mode, and both CharacterLost and the window
 * opening in FollowForChar depend on it. OnStart subscribes to rescue losses, which shrink the
 * group until TurnOnNormalCamera takes over.
 */
#include "frame/CameraController.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "combat/SpellAction.h"
#include "events/PetMoving.h"
#include "frame/CanvasUIScreens.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/camera/TouchCamera.h"
#include "platform/camera/VirtualCamera.h"

namespace {
InstanceCollection* Registry() { return InstanceCollection::Instance; }
}  // namespace

void CameraController::OnStart() {
    if (EventManager::Instance)
        EventManager::Instance->OnCharacterLoseInRescue.Add(this, &CameraController::CharacterLost);
}

void CameraController::FollowGroup() {
    // Leaves before any priority changes, so the normal camera keeps the view when there is
    // nothing to follow with.
    if (!followerCamera || !targetGroup) return;
    followerCamera->Follow(*targetGroup);
    followerCamera->SetPriority(1);
    if (normalCamera) normalCamera->SetPriority(0);
}

void CameraController::BlockControl() {
    if (Registry() && Registry()->CanvasUIScreens()) Registry()->CanvasUIScreens()->ShowIconBlockControl();
}

void CameraController::TurnOnFollowCamera(bool onlyRegular) {
    _state = CameraState::Follow;
    // Members of an earlier follow must go first, or the camera would frame them too.
    if (targetGroup) targetGroup->Clear();
    if (CharactersContainer* characters = Registry() ? Registry()->CharactersContainer().Get() : nullptr) {
        characters->HealCharactersBeforeEvent();
        for (Character* character : characters->GetActiveCharacters(SpellAction::Null, onlyRegular)) {
            if (targetGroup) targetGroup->Add(character->Object(), kMemberWeight, kMemberRadius);
        }
    }
    FollowGroup();
    BlockControl();
}

void CameraController::FollowPet(PetMoving& pet) {
    _state = CameraState::Follow;
    if (targetGroup) {
        targetGroup->Clear();
        targetGroup->Add(pet.Object(), kMemberWeight, kMemberRadius);
    }
    FollowGroup();
    BlockControl();
}

// Leaves the controls unblocked, unlike TurnOnFollowCamera and FollowPet.
void CameraController::FollowForChar(SceneObject& character, int charId) {
    if (targetGroup) {
        targetGroup->Clear();
        targetGroup->Add(character, kMemberWeight, kMemberRadius);
    }
    FollowGroup();
    // Stays in force until TurnOnNormalCamera puts 0.5 back.
    if (followerCamera) followerCamera->_screenY = kOneCharacterScreenY;
    // Switching from one followed character to another does not open the window again.
    if (_state != CameraState::Follow) {
        _state = CameraState::Follow;
        if (Registry() && Registry()->CanvasUIScreens()) Registry()->CanvasUIScreens()->OpenCharWindow(charId);
    }
}

void CameraController::TurnOnNormalCamera() {
    // Set before the early returns, so the next FollowForChar opens the window even if no camera
    // had to change here.
    _state = CameraState::Normal;
    if (!normalCamera || !followerCamera) return;
    // With the normal camera already in use, going on would drag it from where the player left it
    // to the follower's old position.
    if (followerCamera->Priority() == 0 && normalCamera->Priority() == 1) return;
    // The player goes on from where the follower looked, at the normal camera's own height.
    SceneObject& normal = normalCamera->Object();
    const Vec3 looked = followerCamera->Object().Position();
    normal.SetPosition({looked.x, normal.Position().y, looked.z});
    followerCamera->SetPriority(0);
    normalCamera->SetPriority(1);
    followerCamera->_screenY = kDefaultScreenY;
}

void CameraController::TurnOnCrystallCamera() {
    // Outside the Follow state CharacterLost does nothing, so a loss cannot pull the view away
    // from the crystal.
    _state = CameraState::Crystal;
    if (!followerCamera) return;
    followerCamera->_distance = kCrystalDistance;
    if (crystalPosition) followerCamera->Follow(*crystalPosition);
    if (normalCamera) normalCamera->SetPriority(0);
    followerCamera->SetPriority(1);
}

void CameraController::LookAtObject(const SceneObject& target, float time) {
    if (!normalCamera) return;
    SceneObject& normal = normalCamera->Object();
    const Vec3 at = target.Position();
    // An earlier move is not stopped; the last one started wins where they overlap.
    _cameraTween = Tweens::Move(normal, {at.x, normal.Position().y, at.z - kLookAtBack}, time);
}

void CameraController::TurnOnTestMode() {
    if (TouchCamera* camera = Registry() ? Registry()->DragPinchCamera().Get() : nullptr) {
        camera->SetZoomLimits(kTestLowestZoom, kTestHighestZoom);
    }
}

void CameraController::CharacterLost(SceneObject& character) {
    // A loss can be announced while no group is being followed; the group and camera are then left
    // alone.
    if (_state != CameraState::Follow || !targetGroup) return;
    targetGroup->Remove(character);
    if (targetGroup->IsEmpty()) TurnOnNormalCamera();
}
