/*
 * Carries out the golem's moves and reports their start and arrival as events. Move sets the
 * destination, waits, raises OnStartMove and leaves Arrived with the agent, which ends the move by
 * raising the golem's events and then the mover's own. They are tied together by _order: a new
 * move, a reset, an arrival or a disable advances it, and a callback holding an older number does
 * nothing. Footsteps come separately, from animation events.
 */
#include "combat/GolemMover.h"

#include "characters/CharactersContainer.h"
#include "combat/Golem.h"
#include "frame/AudioManager.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/ParticleEffect.h"

namespace {

constexpr float kFreeTurn = 3000;  // degrees a second: he turns along his path at once
constexpr float kNoTurn = 0;       // standing, only his own turns move him
constexpr int kWalk = 1;
constexpr int kRun = 2;

}  // namespace

void GolemMover::OnCreate() {
    _agent = Object().Find<NavAgent>();
    AnimationEvents::Listen(*this, "Step", [this](const AnimationEvent& event) { Step(event.intValue); });
}

void GolemMover::Init(Golem& golem) {
    _golem = golem;
    // Agent() dereferences this unchecked, so it is looked up here in case Init comes before the
    // creation step.
    if (!_agent) _agent = Object().Find<NavAgent>();
}

void GolemMover::OnStart() {
    if (!_footstepParticle) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    CharactersContainer* roster = registry ? registry->CharactersContainer().Get() : nullptr;
    SceneObject* holder = roster ? roster->ParticleHandler() : nullptr;
    for (int i = 0; i < kFootsteps; ++i) {
        ParticleEffect& dust = _footstepParticle(holder ? *holder : Object());
        // Stopped and cleared, so that new dust stays unseen until a step plays it.
        dust.Stop();
        dust.Clear();
        _particlePool.emplace_back(&dust);
    }
}

void GolemMover::OnDisable() {
    _waitBeforeMoveTween.Kill();
    ++_order;  // a pending arrival is not reported
}

void GolemMover::Move(Vec3 position, float waitDuration, bool isRunning) {
    _waitBeforeMoveTween.Kill();
    // If this move gets number 5 and another follows, _order becomes 6 and the callbacks holding 5
    // return at once.
    const unsigned order = ++_order;  // an earlier move no longer reports its arrival
    Agent().SetDestination(position);
    _waitBeforeMoveTween = After(waitDuration, [this, order, isRunning] {
        if (order != _order) return;
        Agent()._turningRate = kFreeTurn;
        if (Golem* golem = _golem.Get()) golem->OnStartMove.Raise(isRunning ? kRun : kWalk);
        // Heard also when he got there during the wait, so that every move ends in one arrival.
        Agent().WhenArrived(*this, [this, order] { Arrived(order); });
    });
}

void GolemMover::Arrived(unsigned order) {
    if (order != _order) return;
    Agent()._turningRate = kNoTurn;
    // Advanced before the events, so a listener may call Move from inside them and the number it
    // draws stays current.
    ++_order;
    if (Golem* golem = _golem.Get()) {
        golem->OnReached.Raise();
        golem->OnStopMove.Raise();
    }
    OnReached.Raise();
}

void GolemMover::ResetPath(bool stopMove) {
    _waitBeforeMoveTween.Kill();
    ++_order;
    if (stopMove) {
        if (Golem* golem = _golem.Get()) golem->OnStopMove.Raise();
    }
}

void GolemMover::Step(int id) {
    if (!_particlePool.empty()) {
        // Wraps around the pool: after ten steps the index is 10, which becomes 0, and the oldest
        // dust is used again.
        _currentParticleID %= static_cast<int>(_particlePool.size());
        ParticleEffect* dust = _particlePool[static_cast<std::size_t>(_currentParticleID)].Get();
        ++_currentParticleID;
        SceneObject* foot = id == 0 ? _leftFoot.Get() : _rightFoot.Get();
        if (dust) {
            dust->Object().SetPosition(foot ? foot->Position() : Position());
            dust->Play();
        }
    }
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayRandom(2, "golem_step_");
}
