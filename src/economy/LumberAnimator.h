#pragma once

#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Animator;
class BodyIK;
class HandTool;
class HandToolsHandler;
class Lumberjack;
class NavAgent;

/// Drives the lumberjack's animator from his events, and shows his axe with the left hand on its grip.
class LumberAnimator : public Component {
public:
    // Set on the template; the animator of the object when left empty.
    Ref<Animator> _animator;

    void Init(SceneObject* particleHandler, Lumberjack& lumberjack);
    void SetWoodChoppingMultiplier(float multiplier);
    /// His own move pace; the animation's pace follows it and the agent's braking.
    void SetMoveMultiplier(float multiplier);
    void SetLanded();
    void PlaySitAnimation();
    void ActivateAxe();
    /// Puts the axe away; nothing when no tool is out.
    void DeactivateAxe();
    /// The stroke's hit: the axe's chips and the tree's shake.
    void SpawnParticle();

    bool IsToolActive() const { return _isToolActive; }
    bool IsSit() const { return _isSit; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void StartMove(float magnitude);
    void StopMove();
    void StartCollecting(bool fromStorage);
    void PutToStorage();
    void Unsubscribe();

    Ref<NavAgent> _pathAgent;
    Ref<Lumberjack> _lumberjack;
    Ref<BodyIK> _bodyIK;
    Ref<HandToolsHandler> _handToolsHandler;
    Ref<HandTool> _currentTool;
    float _currenMoveMultiplier = 1;
    float _inputMagnitude = 0;
    bool _isToolActive = false;
    bool _isMoving = false;
    bool _isSit = false;
    bool _listening = false;  // to the clips' events
    Tween _standUpTween;
    Tween _startMoveStep;
};
