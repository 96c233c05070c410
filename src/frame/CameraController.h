#pragma once

#include "platform/scene/Component.h"

class PetMoving;
class TargetGroup;
class VirtualCamera;

enum class CameraState { Normal = 0, Follow = 1, Crystal = 2 };

/// Switches between the normal camera that the player drags and the follower camera that frames a group: all active
/// characters in events, one tapped character, a pet, or the crystal.
class CameraController : public Component {
public:
    /// The look-at move puts the normal camera this far toward -z from its target: its view centre.
    static constexpr float kLookAtBack = 29;
    /// The fields of view, in degrees, between which the test mode zooms.
    static constexpr float kTestLowestZoom = 10;
    static constexpr float kTestHighestZoom = 70;
    static constexpr float kMemberWeight = 1;
    static constexpr float kMemberRadius = 5;
    static constexpr float kOneCharacterScreenY = 0.29f;
    static constexpr float kDefaultScreenY = 0.5f;
    static constexpr float kCrystalDistance = 78;

    Ref<VirtualCamera> normalCamera;
    Ref<VirtualCamera> followerCamera;
    Ref<TargetGroup> targetGroup;
    Ref<SceneObject> crystalPosition;

    VirtualCamera* NormalCamera() const { return normalCamera; }
    CameraState State() const { return _state; }

    void TurnOnFollowCamera(bool onlyRegular);
    void FollowPet(PetMoving& pet);
    void FollowForChar(SceneObject& character, int charId);
    void TurnOnNormalCamera();
    void UnFollow() { TurnOnNormalCamera(); }
    void TurnOnCrystallCamera();
    void LookAtObject(const SceneObject& target, float time);
    void TurnOnTestMode();
    /// A character lost in a rescue leaves the followed group; an empty group brings the normal camera back.
    void CharacterLost(SceneObject& character);

private:
    void OnStart() override;
    void OnDisable() override { _cameraTween.Kill(); }
    void FollowGroup();
    void BlockControl();

    CameraState _state = CameraState::Normal;
    Tween _cameraTween;
};
