/*
 * Turns the lumberjack's move, collect and storage events into animator parameters and handles the
 * axe in his hands. Init must come first: it finds the components, sets the starting parameters
 * and subscribes. While he moves, each update scales the pace of the gait by the agent's braking;
 * a stop puts back his own pace. Sitting is remembered until the next move, which then holds his
 * turning while he stands up.
 */
#include "economy/LumberAnimator.h"

#include <algorithm>

#include "characters/HandTool.h"
#include "characters/HandToolsHandler.h"
#include "economy/Lumberjack.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyIK.h"
#include "platform/navigation/NavAgent.h"

namespace {

// The names must match the animator's parameters exactly, as the ids are made from them.
constexpr ParameterId kIsCollecting = Animator::Id("IsCollecting");
constexpr ParameterId kPutToStorage = Animator::Id("PutToStorage");
constexpr ParameterId kIsStop = Animator::Id("IsStop");
constexpr ParameterId kInputMagnitude = Animator::Id("InputMagnitude");
constexpr ParameterId kWithHandTool = Animator::Id("WithHandTool");
constexpr ParameterId kMoveMultiplier = Animator::Id("MoveMultiplier");
constexpr ParameterId kIdleAction = Animator::Id("IdleAction");
constexpr ParameterId kFromStorage = Animator::Id("FromStorage");
constexpr ParameterId kResourceTypeID = Animator::Id("ResourceTypeID");
constexpr ParameterId kFastLand = Animator::Id("FastLand");
constexpr ParameterId kWoodChoppingMultiplier = Animator::Id("WoodChoppingMultiplier");
constexpr ParameterId kIsLumber = Animator::Id("IsLumber");
constexpr ParameterId kSit = Animator::Id("Sit");

constexpr float kFreeTurn = 3000;          // degrees a second
constexpr float kStandUpSeconds = 3.5f;    // from the first move after sitting to turning freely again
constexpr float kMoveStepSeconds = 0.05f;  // from a move's start to the gait
constexpr float kLeastBraking = 0.6f;      // the slowest share of the move pace while braking

}  // namespace

void LumberAnimator::Init(SceneObject* particleHandler, Lumberjack& lumberjack) {
    if (!_animator) _animator = Object().Find<Animator>();
    _pathAgent = Object().Find<NavAgent>();
    _bodyIK = Object().Find<BodyIK>();
    // Unlike the other components, the tools may sit on a child; without a handler he simply gets
    // no axe.
    _handToolsHandler = Object().FindInChildren<HandToolsHandler>(true);
    if (_handToolsHandler && particleHandler) _handToolsHandler->Init(*particleHandler);
    _lumberjack = lumberjack;
    Animator& animator = *_animator;
    animator.SetBool(kWithHandTool, true);
    animator.SetBool(kFromStorage, false);
    animator.SetInt(kResourceTypeID, 0);
    animator.SetBool(kIsLumber, true);

    // Init can run again for the same lumberjack; without this, each of his events would be
    // handled twice.
    Unsubscribe();
    lumberjack.OnStartMove.Add(this, &LumberAnimator::StartMove);
    lumberjack.OnStopMove.Add(this, &LumberAnimator::StopMove);
    lumberjack.OnStartCollecting.Add(this, &LumberAnimator::StartCollecting);
    lumberjack.OnPutToStorage.Add(this, &LumberAnimator::PutToStorage);
    // The clip listener has no matching removal here, so the flag keeps a repeated Init from
    // adding a second one, which would double the chips and shakes.
    if (!_listening) {
        _listening = true;
        AnimationEvents::Listen(*this, "SpawnParticle", [this](const AnimationEvent&) { SpawnParticle(); });
    }
}

void LumberAnimator::Unsubscribe() {
    Lumberjack* lumberjack = _lumberjack;
    if (!lumberjack) return;
    lumberjack->OnStartMove.Remove(this, &LumberAnimator::StartMove);
    lumberjack->OnStopMove.Remove(this, &LumberAnimator::StopMove);
    lumberjack->OnStartCollecting.Remove(this, &LumberAnimator::StartCollecting);
    lumberjack->OnPutToStorage.Remove(this, &LumberAnimator::PutToStorage);
}

// The lumberjack's events reach this component again only after another Init.
void LumberAnimator::OnDisable() { Unsubscribe(); }

void LumberAnimator::SetWoodChoppingMultiplier(float multiplier) {
    _animator->SetFloat(kWoodChoppingMultiplier, multiplier);
}

void LumberAnimator::SetMoveMultiplier(float multiplier) {
    // Kept beside the animator's value, because OnUpdate overwrites that one while he moves and
    // needs the unbraked pace to start from.
    _currenMoveMultiplier = multiplier;
    _animator->SetFloat(kMoveMultiplier, multiplier);
}

void LumberAnimator::SetLanded() { _animator->SetTrigger(kFastLand); }

void LumberAnimator::OnUpdate() {
    if (!_isMoving || !_pathAgent) return;
    // The floor keeps the legs going on the last steps: an agent slowed to 0.3 with a pace of 1.5
    // plays at 0.6 * 1.5 = 0.9, not 0.45.
    const float braking = std::max(_pathAgent->SlowDownMultiplier(), kLeastBraking);
    _animator->SetFloat(kMoveMultiplier, braking * _currenMoveMultiplier);
}

void LumberAnimator::StartMove(float magnitude) {
    if (_isSit) {
        _isSit = false;
        // The mover sets a high turning rate just before it raises this event, so the zero written
        // here wins. Without it he would spin round while still getting up.
        if (_pathAgent) _pathAgent->_turningRate = 0;
        _standUpTween.Kill();
        _standUpTween = After(kStandUpSeconds, [this] {
            if (_pathAgent) _pathAgent->_turningRate = kFreeTurn;
        });
    }
    // Collecting ends at once, while the gait waits for the short step below.
    _animator->SetBool(kIsCollecting, false);
    _startMoveStep.Kill();
    // The magnitude is 1 for a run and 0.5 for a walk, as the mover raises it.
    _startMoveStep = After(kMoveStepSeconds, [this, magnitude] {
        _animator->SetBool(kIsStop, false);
        _inputMagnitude = magnitude;
        _animator->SetFloat(kInputMagnitude, magnitude);
        _isMoving = true;
    });
}

void LumberAnimator::StopMove() {
    // A stop inside the gait's step cancels that step, or he would walk on.
    _startMoveStep.Kill();
    // The last update may have left a braked pace, and with `_isMoving` off no later update would
    // correct it.
    _animator->SetFloat(kMoveMultiplier, _currenMoveMultiplier);
    _inputMagnitude = 0;
    _animator->SetFloat(kInputMagnitude, 0);
    _animator->SetBool(kIsStop, true);
    _isMoving = false;
}

void LumberAnimator::StartCollecting(bool fromStorage) {
    // An idle action still waiting in the animator must not play into the work.
    _animator->ResetTrigger(kIdleAction);
    _animator->SetBool(kIsCollecting, true);
    // The two flags are opposites: he works with the tool at a tree and without it at a storage.
    _animator->SetBool(kWithHandTool, !fromStorage);
    _animator->SetBool(kFromStorage, fromStorage);
}

void LumberAnimator::PutToStorage() { _animator->SetBool(kPutToStorage, true); }

void LumberAnimator::PlaySitAnimation() {
    // Read by the next StartMove, which must know that he has to get up first.
    _isSit = true;
    _animator->SetTrigger(kSit);
}

void LumberAnimator::ActivateAxe() {
    HandToolsHandler* tools = _handToolsHandler;
    Axe* axe = tools ? tools->GetAxe() : nullptr;
    if (!axe) return;
    if (BodyIK* ik = _bodyIK.Get()) {
        // An axe without a grip target is still shown; the left hand then just follows the
        // animation.
        if (SceneObject* grip = axe->LeftHandTarget()) ik->SetLeftHand(grip, 1, 1);
    }
    axe->Object().SetActive(true);
    _currentTool = axe;
    _isToolActive = true;
}

void LumberAnimator::DeactivateAxe() {
    // The left hand is released only when this component had taken a tool out.
    if (!_isToolActive) return;
    if (BodyIK* ik = _bodyIK.Get()) ik->ClearLeftHand();
    if (HandTool* tool = _currentTool) tool->Object().SetActive(false);
    _currentTool = nullptr;
    _isToolActive = false;
}

void LumberAnimator::SpawnParticle() {
    if (HandTool* tool = _currentTool) tool->PlayParticle(*tool);
    // Asked for even with no tool out; the lumberjack ignores it unless he is collecting.
    if (Lumberjack* lumberjack = _lumberjack) lumberjack->ShakeResource();
}
