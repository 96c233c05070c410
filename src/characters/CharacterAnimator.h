#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Animator;
class BodyIK;
class Character;
class CharacterMover;
class CharacterStats;
class HandTool;
class HandToolsHandler;
class NavAgent;
enum class InteractiveEvent : int;
enum class ResourceType : int;

/// Drives a colonist's animator from the character's events, sets the animation paces from the stats, shows the tool
/// in hand with the left hand on its grip, and plays the one-shot animations of events, idling, landing and leaving.
class CharacterAnimator : public Component {
public:
    /// Set by the scene: the animator of the character's model.
    Ref<Animator> _animator;

    void Init(SceneObject* particleHandler, Character& character, CharacterMover& mover);
    /// Sets every pace from the stats and the character's multipliers; returns the move pace.
    float SetAnimationSpeed(CharacterStats& stats);

    // Handlers of the character's events.
    void StartMove(float inputMagnitude);
    void StopMove();
    void StartCollecting(bool withHandTool, bool fromStorage, int resourceType, bool isRog);
    void StartFight();
    void StopFight();
    void PutToStorage();
    void StartBuilding();
    void StopBuilding();

    // Tools.
    void ActivateTool(bool isSword, bool isRog);
    void ActivateWeapon() { ActivateTool(true, false); }
    void ActivateHandTool(ResourceType resourceType, bool isRog);
    void SetCurrentResource(ResourceType resourceType) { _currentResource = resourceType; }
    void ActivateHummer();
    void ActivateShovel();
    void InitTool(HandTool& tool);
    void DeactivateTool();
    void ActivateHandIK(SceneObject& target);
    void DeactivateHandIK();
    /// Animation event at the hit frame of a tool.
    void SpawnParticle();

    // One-shot animations.
    void PlayIdleActionAnimation();
    void PlayEventAnimation(InteractiveEvent eventType);
    void ResetExcavateAnimation();
    void ExitFromInteractiveEvent();
    void PlayEventFinishAnimation();
    void ExitFromEvent();
    void PlayDisappearAnimation();
    void PlayFallAnimation();
    void PlaySitAnimation();
    void PlayWaveAnimation();
    void Land();
    void SetLanded();
    void ResetAnimatorStates();
    void SlowDown(float speed);
    void SetNormalSpeed();

    bool IsPlayFinishEventAnimation() const { return _isPlayFinishEventAnimation; }
    bool IsToolActive() const { return _isToolActive; }
    HandTool* CurrentTool() const { return _currentTool.Get(); }
    HandToolsHandler* Tools() const { return _handToolsHandler.Get(); }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Unsubscribe();

    Ref<NavAgent> _agent;
    Ref<Character> _character;
    Ref<CharacterMover> _mover;
    Ref<BodyIK> _bodyIK;
    Ref<HandToolsHandler> _handToolsHandler;
    Ref<HandTool> _currentTool;
    ResourceType _currentResource{};
    float _inputMagnitude = 0;
    float _currenMoveMultiplier = 1;
    bool _isToolActive = false;
    bool _isMoving = false;
    bool _isSit = false;
    bool _isPlayFinishEventAnimation = false;
    Tween _startMoveStep;
    bool _listening = false;  // to the clips' events
};
