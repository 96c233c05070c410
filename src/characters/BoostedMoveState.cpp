#include "characters/BoostedMoveState.h"

#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "frame/InstanceCollection.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Tween.h"

namespace {

constexpr float kPuffLift = 0.02f;  // metres above the feet, so the puff does not sink into the ground
constexpr float kRunSpeed = 0.5f;   // start-move speeds above this are runs
constexpr float kPuffSeconds = 1;   // a puff is free again once it has played this long

}  // namespace

BoostedMoveState::BoostedMoveState(Character& character, Template<ParticleEffect> particle)
    : _character(character), _particle(std::move(particle)) {}

void BoostedMoveState::Enter() {
    Exit();
    _isEnter = true;
    _character.OnStep.Add(this, &BoostedMoveState::PlayStepParticle);
    _character.OnReached.Add(this, &BoostedMoveState::DeactivateParticle);
    _character.OnStartMove.Add(this, &BoostedMoveState::ActivateParticle);
}

void BoostedMoveState::Exit() {
    _isEnter = false;
    while (_character.OnStep.Count() > 0) {
        const int before = _character.OnStep.Count();
        _character.OnStep.Remove(this, &BoostedMoveState::PlayStepParticle);
        if (_character.OnStep.Count() == before) break;
    }
    _character.OnReached.Remove(this, &BoostedMoveState::DeactivateParticle);
    _character.OnStartMove.Remove(this, &BoostedMoveState::ActivateParticle);
}

void BoostedMoveState::ActivateParticle(float moveSpeed) {
    if (moveSpeed <= kRunSpeed || !_isEnter) return;
    if (Prefs::GetInt(CharacterStats::kBoostSpeedKey, 1) < 2) return;
    _character.OnStep.Add(this, &BoostedMoveState::PlayStepParticle);
}

void BoostedMoveState::DeactivateParticle() { _character.OnStep.Remove(this, &BoostedMoveState::PlayStepParticle); }

void BoostedMoveState::PlayStepParticle() {
    const Vec3 position = _character.Position() + Vec3{0, kPuffLift, 0};
    // Several bindings fire for one footstep; they make one puff.
    if (_hasPrevious && position == _previousPosition) return;
    if (!_particle) return;
    ParticleEffect& puff = GetParticle();
    SceneObject& object = puff.Object();
    object.SetActive(true);
    object.SetPosition(position);
    puff.Play();
    // A played puff turns itself off when it is done, and so becomes free again.
    Tweens::Delay(object, kPuffSeconds, [&object] { object.SetActive(false); });
    _previousPosition = position;
    _hasPrevious = true;
}

ParticleEffect& BoostedMoveState::GetParticle() {
    for (const Ref<ParticleEffect>& puff : _particlePool) {
        if (ParticleEffect* free = puff.Get(); free && !free->Object().IsActiveSelf()) return *free;
    }
    return SpawnParticle();
}

ParticleEffect& BoostedMoveState::SpawnParticle() {
    InstanceCollection* registry = InstanceCollection::Instance;
    SceneObject* handler = registry ? registry->ParticleHandler().Get() : nullptr;
    ParticleEffect& puff = _particle(handler ? *handler : Scenes::Root());
    _particlePool.emplace_back(&puff);
    return puff;
}
