/*
 * Turns the character's events into animator parameters and keeps the held tool, the left hand's
 * grip and the playing pace in step with them. Init stores the character, the mover and the
 * components found on the object, then subscribes the handlers. StartMove marks the character as
 * moving after a short step; from then until StopMove, OnUpdate scales the pace stored by
 * SetAnimationSpeed by the agent's braking. Tools are shown through InitTool, which records the
 * one that DeactivateTool will hide. The finish-event flag is shared with the mover, which
 * withholds free turning while it is set.
 */
#include "characters/CharacterAnimator.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterEffect.h"
#include "characters/CharacterMover.h"
#include "characters/CharacterStats.h"
#include "characters/HandTool.h"
#include "characters/HandToolsHandler.h"
#include "economy/ResourceType.h"
#include "events/InteractiveEvent.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyIK.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/storage/Prefs.h"

namespace {

// The controller's parameters.
constexpr ParameterId kIsCollecting = Animator::Id("IsCollecting");
constexpr ParameterId kWithHandTool = Animator::Id("WithHandTool");
constexpr ParameterId kFromStorage = Animator::Id("FromStorage");
constexpr ParameterId kResourceTypeID = Animator::Id("ResourceTypeID");
constexpr ParameterId kIsFight = Animator::Id("IsFight");
constexpr ParameterId kWeaponLevel = Animator::Id("WeaponLevel");
constexpr ParameterId kIsBuild = Animator::Id("IsBuild");
constexpr ParameterId kPutToStorage = Animator::Id("PutToStorage");
constexpr ParameterId kIsStop = Animator::Id("IsStop");
constexpr ParameterId kInputMagnitude = Animator::Id("InputMagnitude");
constexpr ParameterId kMoveMultiplier = Animator::Id("MoveMultiplier");
constexpr ParameterId kBuildingMultiplier = Animator::Id("BuildingMultiplier");
constexpr ParameterId kWoodChoppingMultiplier = Animator::Id("WoodChoppingMultiplier");
constexpr ParameterId kStoneMiningMultiplier = Animator::Id("StoneMiningMultiplier");
constexpr ParameterId kIronMiningMultiplier = Animator::Id("IronMiningMultiplier");
constexpr ParameterId kFoodCollectingMultiplier = Animator::Id("FoodCollectingMultiplier");
constexpr ParameterId kActionID = Animator::Id("ActionID");
constexpr ParameterId kFinishAnimationID = Animator::Id("FinishAnimationID");
constexpr ParameterId kIdleAction = Animator::Id("IdleAction");
constexpr ParameterId kParty = Animator::Id("Party");
constexpr ParameterId kExcavation = Animator::Id("Excavation");
constexpr ParameterId kExitFromEvent = Animator::Id("ExitFromEvent");
constexpr ParameterId kPlayFinishEventAnimation = Animator::Id("PlayFinishEventAnimation");
constexpr ParameterId kExitFromFinishEvent = Animator::Id("ExitFromFinishEvent");
constexpr ParameterId kFastExitFromFight = Animator::Id("FastExitFromFight");
constexpr ParameterId kLanded = Animator::Id("Landed");
constexpr ParameterId kFastLand = Animator::Id("FastLand");
constexpr ParameterId kFall = Animator::Id("Fall");
constexpr ParameterId kDisappear = Animator::Id("Disappear");
constexpr ParameterId kSit = Animator::Id("Sit");
constexpr ParameterId kWave = Animator::Id("Wave");

// The crafted weapons' levels; above 0 once crafted.
constexpr const char* kSwordLevelKey = "craft_lvl_weapon_sword";
constexpr const char* kClubLevelKey = "craft_lvl_weapon_club";

constexpr float kFreeTurn = 3000;           // degrees a second
constexpr float kMoveStepSeconds = 0.05f;   // from a move order's start to the gait
constexpr float kStandUpSeconds = 3.5f;     // a captive that sat turns freely again this long after it moves
constexpr float kFastExitResetSeconds = 1;  // real seconds
constexpr float kLeastBraking = 0.6f;       // the slowest share of the move pace while braking
constexpr float kMostMoveJitter = 0.15f;    // so that characters do not move in step

// The sword wins over the club: with both crafted the result is 2, with the club alone 1, with
// neither 0. StartFight hands this number to the controller and ActivateTool picks the weapon by
// it, so a level must mean the same in both.
int WeaponLevel() {
    if (Prefs::GetInt(kSwordLevelKey) > 0) return 2;
    if (Prefs::GetInt(kClubLevelKey) > 0) return 1;
    return 0;
}

}  // namespace

// An animator set by the scene is kept; the lookup runs only when there is none. particleHandler
// may be null, and the tools handler then goes without its own Init.
void CharacterAnimator::Init(SceneObject* particleHandler, Character& character, CharacterMover& mover) {
    if (!_animator) _animator = Object().Find<Animator>();
    _agent = Object().Find<NavAgent>();
    _bodyIK = Object().Find<BodyIK>();
    _character = character;
    _mover = mover;
    _handToolsHandler = Object().FindInChildren<HandToolsHandler>(true);
    if (_handToolsHandler && particleHandler) _handToolsHandler->Init(*particleHandler);

    // _character already holds the character passed in, so this takes off the handlers that an
    // earlier Init put on the same one. Without it a repeated Init could leave an event calling
    // its handler twice.
    Unsubscribe();
    character.OnStartMove.Add(this, &CharacterAnimator::StartMove);
    character.OnStopMove.Add(this, &CharacterAnimator::StopMove);
    character.OnStartCollecting.Add(this, &CharacterAnimator::StartCollecting);
    character.OnStartFight.Add(this, &CharacterAnimator::StartFight);
    character.OnStopFight.Add(this, &CharacterAnimator::StopFight);
    character.OnStopBuilding.Add(this, &CharacterAnimator::StopBuilding);
    character.OnPutToStorage.Add(this, &CharacterAnimator::PutToStorage);

    // Unsubscribe does not touch the clip listener, so it is added once per component. A second
    // one would play the particles and shake the resource twice for a single hit frame.
    if (!_listening) {
        _listening = true;
        AnimationEvents::Listen(*this, "SpawnParticle", [this](const AnimationEvent&) { SpawnParticle(); });
    }
}

// Does nothing while _character is empty, so OnDisable may come before Init. The list must mirror
// the Add calls in Init: a handler missing here would stay subscribed after the component is
// disabled.
void CharacterAnimator::Unsubscribe() {
    Character* character = _character.Get();
    if (!character) return;
    character->OnStartMove.Remove(this, &CharacterAnimator::StartMove);
    character->OnStopMove.Remove(this, &CharacterAnimator::StopMove);
    character->OnStartCollecting.Remove(this, &CharacterAnimator::StartCollecting);
    character->OnStartFight.Remove(this, &CharacterAnimator::StartFight);
    character->OnStopFight.Remove(this, &CharacterAnimator::StopFight);
    character->OnStopBuilding.Remove(this, &CharacterAnimator::StopBuilding);
    character->OnPutToStorage.Remove(this, &CharacterAnimator::PutToStorage);
}

// Enabling the component again does not bring the handlers back; that takes another Init.
void CharacterAnimator::OnDisable() { Unsubscribe(); }

float CharacterAnimator::SetAnimationSpeed(CharacterStats& stats) {
    const CharacterEffect* effect = _character.Get() ? _character->Effect.Get() : nullptr;
    // Stands in when the character has no effect component: its multipliers are all 1, so the
    // formulas below need no separate case.
    const CharacterEffect plain;
    const CharacterEffect& buffs = effect ? *effect : plain;
    // With a buff of 1 and a move speed of 2, the pace lands between 2 and 2.3. The jitter is
    // drawn anew on each call.
    const float move = (Random::Float(0, kMostMoveJitter) + buffs.RunningSpeedBuff) * stats.CurrentMoveSpeed;
    // Kept without braking, so that OnUpdate can scale it afresh each frame and StopMove can put
    // it back.
    _currenMoveMultiplier = move;
    _animator->SetFloat(kMoveMultiplier, move);
    // Default over current: a building time cut from 4 to 2 gives 2, and a buff of 1.5 makes that
    // 3. The gathering paces below work the same way, so their divisors, though named speeds, act
    // as durations: a smaller value plays the clip faster.
    _animator->SetFloat(kBuildingMultiplier,
                        stats._defaultBuildingTime / stats.CurrentBuildingTime * buffs.BuildingSpeedBuff);
    _animator->SetFloat(kWoodChoppingMultiplier, stats._defaultWoodGatheringDuration / stats.CurrentWoodGatheringSpeed *
                                                     buffs.WoodGatheringBuff);
    _animator->SetFloat(kStoneMiningMultiplier, stats._defaultStoneGatheringDuration /
                                                    stats.CurrentStoneGatheringSpeed * buffs.StoneGatheringBuff);
    _animator->SetFloat(kIronMiningMultiplier, stats._defaultIronGatheringDuration / stats.CurrentIronGatheringSpeed *
                                                   buffs.IronGatheringBuff);
    _animator->SetFloat(kFoodCollectingMultiplier, stats._defaultFoodGatheringDuration /
                                                       stats.CurrentFoodGatheringSpeed * buffs.FoodGatheringBuff);
    return move;
}

void CharacterAnimator::OnUpdate() {
    if (!_isMoving || !_agent) return;
    // A multiplier of 0.3 is raised to 0.6, so a pace of 2 drops no lower than 1.2. Scaling the
    // stored pace, not the parameter's last value, keeps the slowdown from compounding from frame
    // to frame.
    const float braking = std::max(_agent->SlowDownMultiplier(), kLeastBraking);
    _animator->SetFloat(kMoveMultiplier, braking * _currenMoveMultiplier);
}

// The mover raises the event with 1 for a run and 0.5 otherwise. The work and fight flags drop at
// once, while the gait itself waits for the delayed step.
void CharacterAnimator::StartMove(float inputMagnitude) {
    if (_isSit) {
        // Cleared at once, so only the first move after PlaySitAnimation starts the stand-up
        // timer.
        _isSit = false;
        After(kStandUpSeconds, [this] {
            if (_agent) _agent->_turningRate = kFreeTurn;
        });
    }
    _animator->SetBool(kIsCollecting, false);
    _animator->SetBool(kIsFight, false);
    _animator->SetBool(kIsBuild, false);
    // Only the latest order's step may take effect; an earlier one would apply its old magnitude.
    _startMoveStep.Kill();
    _startMoveStep = After(kMoveStepSeconds, [this, inputMagnitude] {
        _inputMagnitude = inputMagnitude;
        _animator->SetBool(kIsStop, false);
        _animator->SetFloat(kInputMagnitude, inputMagnitude);
        // Set inside the step, so OnUpdate leaves the pace alone until the gait has begun.
        _isMoving = true;
    });
}

void CharacterAnimator::StopMove() {
    // A stop inside the gait's step cancels that step, or the character would run on.
    _startMoveStep.Kill();
    // OnUpdate may have left a braked pace in the controller; the full one goes back for the next
    // start.
    _animator->SetFloat(kMoveMultiplier, _currenMoveMultiplier);
    _animator->SetFloat(kInputMagnitude, 0);
    _animator->SetBool(kIsStop, true);
    _isMoving = false;
}

void CharacterAnimator::StartCollecting(bool withHandTool, bool fromStorage, int resourceType, bool isRog) {
    // An idle action requested but not yet played must not break into the work. StartBuilding does
    // the same.
    _animator->ResetTrigger(kIdleAction);
    _animator->SetBool(kWithHandTool, withHandTool);
    _animator->SetBool(kFromStorage, fromStorage);
    // With isRog set, -1 replaces the resource's own number, whatever resource was passed.
    _animator->SetInt(kResourceTypeID, isRog ? -1 : resourceType);
    _animator->SetBool(kIsCollecting, true);
}

void CharacterAnimator::StartFight() {
    // Also cancels a pending gait step, which would otherwise clear IsStop and set the run going
    // after the fight had begun.
    StopMove();
    _animator->SetInt(kWeaponLevel, WeaponLevel());
    _animator->SetBool(kIsFight, true);
}

void CharacterAnimator::StopFight() {
    _animator->SetFloat(kInputMagnitude, 0);
    _animator->SetBool(kIsFight, false);
}

// The flag stays true until ResetAnimatorStates clears it.
void CharacterAnimator::PutToStorage() { _animator->SetBool(kPutToStorage, true); }

void CharacterAnimator::StartBuilding() {
    _animator->ResetTrigger(kIdleAction);
    _animator->SetBool(kIsBuild, true);
}

void CharacterAnimator::StopBuilding() { _animator->SetBool(kIsBuild, false); }

// Without isSword the choice rests on _currentResource, so ActivateHandTool or SetCurrentResource
// has to set it first. When no tool fits, as for food without isRog, nothing changes and a tool
// already held stays in hand.
void CharacterAnimator::ActivateTool(bool isSword, bool isRog) {
    if (!_handToolsHandler) return;
    HandTool* tool = nullptr;
    if (isSword) {
        const auto& swords = _handToolsHandler->Swords();
        const int level = WeaponLevel();
        // Level 2 takes the second entry and level 1 the first, each guarded by the list's size.
        // Level 0, or a list too short for the level, selects nothing.
        if (level == 2 && swords.size() > 1) tool = swords[1].Get();
        if (level == 1 && !swords.empty()) tool = swords[0].Get();
    } else {
        switch (_currentResource) {
            case ResourceType::Stone:
            case ResourceType::Iron:
                if (Pickaxe* pickaxe = _handToolsHandler->GetPickaxe()) {
                    // A missing grip skips only the placing of the left hand; the tool is still
                    // shown.
                    if (SceneObject* grip = pickaxe->LeftHandTarget()) ActivateHandIK(*grip);
                    tool = pickaxe;
                }
                break;
            case ResourceType::Tree:
                if (Axe* axe = _handToolsHandler->GetAxe()) {
                    if (SceneObject* grip = axe->LeftHandTarget()) ActivateHandIK(*grip);
                    tool = axe;
                }
                break;
            case ResourceType::Food:
                if (isRog) tool = _handToolsHandler->GetFishingRog();
                break;
            case ResourceType::None: break;
        }
    }
    if (tool) InitTool(*tool);
}

void CharacterAnimator::ActivateHandTool(ResourceType resourceType, bool isRog) {
    _currentResource = resourceType;
    ActivateTool(false, isRog);
}

void CharacterAnimator::ActivateHummer() {
    if (_handToolsHandler) {
        if (Hammer* hammer = _handToolsHandler->GetHammer()) InitTool(*hammer);
    }
    // Runs even when no hammer was found, so the build animation does not depend on the tool.
    StartBuilding();
}

void CharacterAnimator::ActivateShovel() {
    if (!_handToolsHandler) return;
    if (Shovel* shovel = _handToolsHandler->GetShovel()) InitTool(*shovel);
}

// Tracks one tool at a time and does not hide the previous one, so a switch to a different tool
// needs DeactivateTool first, while _currentTool still points at the old one.
void CharacterAnimator::InitTool(HandTool& tool) {
    tool.Object().SetActive(true);
    _currentTool = tool;
    _isToolActive = true;
}

// May be called with no tool in hand: the build flag and the hand's grip are still cleared, and
// the cast of a null tool yields null, so the fight exit is not triggered.
void CharacterAnimator::DeactivateTool() {
    _animator->SetBool(kIsBuild, false);
    HandTool* tool = _currentTool.Get();
    if (_isToolActive && dynamic_cast<Sword*>(tool)) {
        _animator->SetTrigger(kFastExitFromFight);
        // Takes the trigger back if the controller has not used it by then, so that it cannot cut
        // a later fight short. Real time keeps the wait at one second even when game time is
        // slowed or paused.
        Tweens::Delay(*this, kFastExitResetSeconds, [this] {
            _animator->ResetTrigger(kFastExitFromFight);
        }).InRealTime();
    }
    DeactivateHandIK();
    if (tool) tool->Object().SetActive(false);
    _isToolActive = false;
    _currentTool = nullptr;
}

void CharacterAnimator::ActivateHandIK(SceneObject& target) {
    if (BodyIK* ik = _bodyIK.Get()) ik->SetLeftHand(&target, 1, 1);
}

void CharacterAnimator::DeactivateHandIK() {
    if (BodyIK* ik = _bodyIK.Get()) ik->ClearLeftHand();
}

// The resource shakes even when no tool is held, since the two checks are independent.
void CharacterAnimator::SpawnParticle() {
    if (HandTool* tool = _currentTool.Get()) tool->PlayParticle(*tool);
    if (Character* character = _character.Get()) character->ShakeResource();
}

// Leaves the move and fight flags alone; those belong to StopMove and StopFight.
void CharacterAnimator::ResetAnimatorStates() {
    _animator->SetBool(kIsCollecting, false);
    _animator->SetBool(kIsBuild, false);
    _animator->SetBool(kPutToStorage, false);
    DeactivateTool();
}

void CharacterAnimator::PlayIdleActionAnimation() {
    // The variant goes in before the trigger, so the controller already has it when the transition
    // fires. PlayEventAnimation writes the same ActionID and keeps the same order.
    _animator->SetInt(kActionID, Random::IntInclusive(0, 5));
    _animator->SetTrigger(kIdleAction);
}

void CharacterAnimator::PlayEventAnimation(InteractiveEvent eventType) {
    if (eventType == InteractiveEvent::Excavations) {
        const int action = Random::IntInclusive(0, 1);
        _animator->SetInt(kActionID, action);
        // Of the two digging variants only number 1 uses the shovel; variant 0 adds no tool.
        if (action == 1) ActivateShovel();
        _animator->SetTrigger(kExcavation);
    } else if (eventType == InteractiveEvent::Party) {
        _animator->SetInt(kActionID, Random::IntInclusive(0, 5));
        _animator->SetTrigger(kParty);
    }
}

// Serves both digging variants, as DeactivateTool copes with there being no shovel to hide.
void CharacterAnimator::ResetExcavateAnimation() {
    DeactivateTool();
    _animator->SetTrigger(kExitFromEvent);
}

void CharacterAnimator::ExitFromInteractiveEvent() { _animator->SetTrigger(kExitFromEvent); }

void CharacterAnimator::PlayEventFinishAnimation() {
    // While this is set, the mover's MoveToPoint does not switch on free turning, so a new order
    // does not swing the character round in mid-animation. ExitFromEvent clears it.
    _isPlayFinishEventAnimation = true;
    SceneObject& body = _character.Get() ? _character->Object() : Object();
    // Upright: keep the heading, drop any tilt.
    Vec3 forward = body.Forward();
    // A forward of (0.6, 0.8, 0) becomes (0.6, 0, 0). One pointing straight up or down is left
    // with no length and gives no heading, so the body then keeps its rotation.
    forward.y = 0;
    if (Length(forward) > 0) body.LookAt(body.Position() + forward);
    _animator->SetInt(kFinishAnimationID, Random::IntInclusive(0, 3));
    _animator->SetTrigger(kPlayFinishEventAnimation);
}

void CharacterAnimator::ExitFromEvent() {
    _isPlayFinishEventAnimation = false;
    // Makes up for the free turning that MoveToPoint withheld if an order began during the
    // animation. A character standing still needs nothing, as its next order sets the rate.
    if (_mover && _mover->IsMoving() && _agent) _agent->_turningRate = kFreeTurn;
    _animator->SetTrigger(kExitFromFinishEvent);
}

void CharacterAnimator::PlayDisappearAnimation() {
    // Lets the clip itself move the object; no method here switches root motion off again.
    _animator->SetApplyRootMotion(true);
    _animator->SetTrigger(kDisappear);
}

void CharacterAnimator::PlayFallAnimation() { _animator->SetTrigger(kFall); }

void CharacterAnimator::PlaySitAnimation() {
    // Read by the next StartMove, which then schedules the delayed return of free turning.
    _isSit = true;
    _animator->SetTrigger(kSit);
}

void CharacterAnimator::PlayWaveAnimation() { _animator->SetTrigger(kWave); }
void CharacterAnimator::Land() { _animator->SetTrigger(kLanded); }
void CharacterAnimator::SetLanded() { _animator->SetTrigger(kFastLand); }
// Changes the speed of the whole animator, on top of the separate pace parameters, until
// SetNormalSpeed puts it back to 1.
void CharacterAnimator::SlowDown(float speed) { _animator->SetSpeed(speed); }
void CharacterAnimator::SetNormalSpeed() { _animator->SetSpeed(1); }
