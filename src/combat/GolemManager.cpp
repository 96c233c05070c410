#include "combat/GolemManager.h"

#include <algorithm>

#include "combat/Golem.h"
#include "combat/GolemCliclable.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr float kOpenLift = 6;             // metres above the golem
constexpr float kOpenDelaySeconds = 1.5f;  // the open effect waits for the wake-up to get going

}  // namespace

void GolemManager::OnStart() {
    if (Prefs::GetInt(IS_GOLEM_ENABLE) != 1 || !_golem) return;
    // The golem's own start step leaves an initialised golem awake, whichever of the two steps runs first.
    _golem->Init(_waitOnPointDelay, _damage, BaseRaidPoint(), _stoneStateChance);
    _isGolenEnable = true;
}

void GolemManager::ActivateGolem() {
    Prefs::SetInt(IS_GOLEM_ENABLE, 1);
    if (GolemCliclable* tap = _cliclable.Get()) tap->DisableSelf();
    if (!_golem) return;
    _golem->Activate(_waitOnPointDelay, _damage, BaseRaidPoint(), _stoneStateChance);
    // Set at once, so that a raid during the wake-up already reaches him.
    _isGolenEnable = true;

    if (ParticleEffect* open = _openParticle.Get()) {
        open->Object().SetPosition(_golem->Position() + Vec3{0, kOpenLift, 0});
        Ref<ParticleEffect> effect = open;
        Tweens::Delay(*open, kOpenDelaySeconds, [effect] {
            if (ParticleEffect* shown = effect.Get()) {
                shown->Object().SetActive(true);
                shown->Play();
            }
        });
    }
}

::Golem* GolemManager::GetGolem() const { return _isGolenEnable ? _golem.Get() : nullptr; }

Vec3 GolemManager::BaseRaidPoint() const { return _baseRaidPoint ? _baseRaidPoint->Position() : Position(); }

Vec3 GolemManager::GetNextWayPoint() {
    const int count = static_cast<int>(_wayPoint.size());
    if (count == 0) return Position();
    if (_currentWayPointID <= -1 || _currentWayPointID >= count) {
        _currentWayPointID -= _moveDirection;
        _moveDirection = -_moveDirection;
    }
    // A route shortened under way starts again from its nearest end.
    _currentWayPointID = std::clamp(_currentWayPointID, 0, count - 1);
    SceneObject* point = _wayPoint[static_cast<std::size_t>(_currentWayPointID)].Get();
    _currentWayPointID += _moveDirection;
    return point ? point->Position() : Position();
}

Vec3 GolemManager::GetCurrentWayPoint() const {
    const int count = static_cast<int>(_wayPoint.size());
    if (count == 0) return Position();
    const int last = _currentWayPointID - _moveDirection;
    // Before the first hand-out there is no last stop; the first one stands in.
    SceneObject* point = _wayPoint[static_cast<std::size_t>(last >= 0 && last < count ? last : 0)].Get();
    return point ? point->Position() : Position();
}
