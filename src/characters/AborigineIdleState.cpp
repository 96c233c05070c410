/*
 * Keeps a character wandering in a loop of callbacks: a path request, a walk to the path's end, a
 * rest, then the next request. `Enter` only raises the active flag; `SetSpawnPoint` starts the
 * loop and has to come after it, since a request made while inactive returns at once. `Exit` drops
 * the subscription and both timers, which breaks the loop.
 */
#include "characters/AborigineIdleState.h"

#include "characters/Character.h"
#include "characters/CharacterMover.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"

namespace {

constexpr float kRetrySeconds = 1;
constexpr float kWalkStartDelay = 0.3f;

}  // namespace

AborigineIdleState::AborigineIdleState(Character& character, CharacterMover& mover)
    : _character(character), _mover(mover), _agent(character.Object().Find<NavAgent>()) {}

void AborigineIdleState::Enter() {
    if (_isActive) Exit();
    _isActive = true;
}

void AborigineIdleState::Exit() {
    _isActive = false;
    _character.OnReached.Remove(this, &AborigineIdleState::Reached);
    _retryTimer.Kill();
    _restTimer.Kill();
}

void AborigineIdleState::Pause() { Exit(); }

void AborigineIdleState::Continue(EnemyMover& /*mover*/) {}

void AborigineIdleState::SetSpawnPoint(SceneObject& point) {
    _spawnPoint = &point;
    _mover.ResetPath();
    RequestPath();
}

void AborigineIdleState::RequestPath() {
    if (!_isActive) return;
    NavAgent* agent = _agent;
    SceneObject* spawn = _spawnPoint;
    if (!agent || !spawn) return;
    // Search length in the path finder's own units.
    const auto length = static_cast<float>(Random::IntInclusive(5, 9));
    // The callback holds a reference it can test, so an answer that comes after this state is gone
    // is dropped.
    Ref<AborigineIdleState> self = this;
    agent->RandomPath(spawn->Position(), length, [self](const std::vector<Vec3>& path) {
        if (AborigineIdleState* state = self) state->PathFound(path);
    });
    _retryTimer.Kill();
    // If the agent has no path after a second, the request is made again, and that request arms
    // this timer anew. The tries thus go on until a path is there or the state is left.
    _retryTimer = Tweens::Delay(_character.Object(), kRetrySeconds, [this] {
                      NavAgent* retryAgent = _agent;
                      if (_isActive && retryAgent && !retryAgent->HasPath()) RequestPath();
                  }).LinkTo(*this);
}

void AborigineIdleState::PathFound(const std::vector<Vec3>& path) {
    if (!_isActive || path.empty()) return;
    _mover.MoveToPoint(path.back(), kWalkStartDelay, false);
    _character.SetLookAtTargetPosition(path.back(), false);
    // Removing first keeps a single subscription when another path is found before the character
    // has arrived.
    _character.OnReached.Remove(this, &AborigineIdleState::Reached);
    _character.OnReached.Add(this, &AborigineIdleState::Reached);
}

void AborigineIdleState::Reached() {
    if (!_isActive) return;
    _character.OnReached.Remove(this, &AborigineIdleState::Reached);
    // The walk came through, so nothing is left to retry; a retry now would cut the rest short.
    _retryTimer.Kill();
    _restTimer.Kill();
    // With the default of 6 seconds the rest lasts 7, 8 or 9.
    const float rest = _waitOnPointDuration + static_cast<float>(Random::IntInclusive(1, 3));
    _restTimer = Tweens::Delay(_character.Object(), rest, [this] { RequestPath(); }).LinkTo(*this);
}
