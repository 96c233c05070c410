#include "combat/IdleGolemState.h"

#include "combat/GolemAnimator.h"
#include "combat/GolemManager.h"
#include "combat/GolemMover.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"

namespace {

constexpr float kStartDelay = 0.3f;  // seconds before he sets off for a way point
constexpr float kStoneMin = 30;      // seconds as stone, both ends included
constexpr float kStoneMax = 60;
constexpr float kRiseSeconds = 3;  // the rise from stone, before he walks on

GolemManager* Manager() {
    InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->GolemManager().Get() : nullptr;
}

}  // namespace

IdleGolemState::IdleGolemState(GolemMover& mover, GolemAnimator& animator, float waitDelay, float stoneChance)
    : _mover(mover), _animator(animator), _waitDelay(waitDelay), _stoneChance(stoneChance) {}

void IdleGolemState::Enter() {
    _mover.OnReached.Remove(this, &IdleGolemState::Reached);
    _mover.OnReached.Add(this, &IdleGolemState::Reached);
    StartMove();
}

void IdleGolemState::Exit() {
    _waitBeforeMoveTween.Kill();
    _mover.OnReached.Remove(this, &IdleGolemState::Reached);
}

void IdleGolemState::StartMove() {
    GolemManager* manager = Manager();
    if (!manager) return;
    // A walk cut short by a fight goes on to the stop it was heading for.
    const Vec3 target = _isReached ? manager->GetNextWayPoint() : manager->GetCurrentWayPoint();
    _isReached = false;
    _mover.Move(target, kStartDelay, false);
}

void IdleGolemState::Reached() {
    _waitBeforeMoveTween.Kill();
    _isReached = true;
    const int draw = Random::IntInclusive(0, 99);
    if (_stoneChance < static_cast<float>(draw) && !_isFirstAfterStone) {
        _isFirstAfterStone = true;
        _animator.GoToStone();
        _waitBeforeMoveTween = _mover.After(Random::Float(kStoneMin, kStoneMax), [this] { Rise(); });
    } else {
        _isFirstAfterStone = false;
        _waitBeforeMoveTween = _mover.After(_waitDelay, [this] { StartMove(); });
    }
}

void IdleGolemState::Rise() {
    _animator.GoToRise();
    _waitBeforeMoveTween = _mover.After(kRiseSeconds, [this] { StartMove(); });
}
