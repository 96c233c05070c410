#include "combat/Bullet.h"

#include "combat/Enemy.h"
#include "frame/AudioManager.h"
#include "platform/physics/Collider.h"

void Bullet::Release(Enemy& target) {
    tween.Kill();
    _missCheck.Kill();
    _hasHit = false;
    const Vec3 aim = target.Position() + Vec3{0, kAimHeight, 0};
    tween = Tweens::MoveAtSpeed(Object(), aim, kSpeed).SetEase(Ease::Linear).OnComplete([this] { FlightEnded(); });
    Enable();
}

void Bullet::Enable() {
    if (_crystalBullet && AudioManager::instance) AudioManager::instance->Play("tower_shoot");
    Object().SetActive(true);
}

void Bullet::OnTriggerEnter(Collider& other) {
    // Only the body: an enemy's sight and reach triggers are children of its object and carry no `Enemy`.
    Enemy* enemy = other.Object().Find<Enemy>();
    if (!enemy || !enemy->IsAlive) return;
    _hasHit = true;
    enemy->TakeDamageByTower(_damage);
    if (_particleCollision) _particleCollision->SetActive(true);
    if (_crystalBullet && AudioManager::instance) AudioManager::instance->Play("tower_bullet_impact");
    Disable();
}

void Bullet::Disable() {
    if (!Object().IsActive() || _corutine.IsRunning()) return;
    _corutine = StartRoutine(HideAfterImpact());
}

Routine Bullet::HideAfterImpact() {
    co_await Seconds{kImpactSeconds};
    DisableThis();
}

void Bullet::DisableThis() {
    if (_particleCollision) _particleCollision->SetActive(false);
    Object().SetActive(false);
}

void Bullet::FlightEnded() {
    // A shot that touched nobody goes back to its tower's pool. The contacts of the frame in which it arrives come
    // after the flight's last step, so it waits for them before it counts as a miss.
    _missCheck.Kill();
    _missCheck = After(0, [this] {
        if (!_hasHit) DisableThis();
    });
}

void Bullet::OnDisable() {
    tween.Kill();
    _missCheck.Kill();
}
