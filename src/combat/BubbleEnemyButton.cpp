/*
 * Casts a spell that replaces enemies with balloons taken from a reusable pool. ActivateSpell
 * collects the targets and starts a routine, which first fills the pools and then takes the
 * enemies one after another. Enemy, balloon and particle are matched by the same index, so both
 * pools must be at least as long as the target list.
 */
#include "combat/BubbleEnemyButton.h"

#include "combat/BallonEnemy.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"

namespace {
// The longest pause, in seconds, between two enemies turning into balloons.
constexpr float kMaxStagger = 0.1f;
// Metres above a balloon at which its bubble particle plays.
constexpr float kParticleHeight = 2;
}  // namespace

BallonEnemy* BubbleEnemyButton::BalloonAt(int index) const {
    if (index < 0 || index >= BalloonCount()) return nullptr;
    return _balloonPool[static_cast<std::size_t>(index)].Get();
}

void BubbleEnemyButton::ActivateSpell() {
    std::vector<Ref<Enemy>> targets;
    if (InstanceCollection::Instance) {
        if (EnemyContainer* enemies = InstanceCollection::Instance->EnemyContainer().Get()) {
            // Held as Refs because the routine works through them over several frames, in which an
            // enemy may disappear.
            for (Enemy* enemy : enemies->GetEnemiesForBalloonSell()) {
                if (enemy) targets.emplace_back(enemy);
            }
        }
    }
    Cast(!targets.empty(), "bubble", [&] {
        StartRoutine(BubbleEnemies(targets));
        PlaySound("spell_baloon");
        if (PlayHaptic::instance) PlayHaptic::instance->PlayClipSpellBaloon();
    });
}

// The list is taken by value, so the routine owns its copy after ActivateSpell has returned.
Routine BubbleEnemyButton::BubbleEnemies(std::vector<Ref<Enemy>> enemies) {
    SetUsed();
    if (EventManager::Instance) EventManager::Instance->SpellUsed();
    GrowPool(_particlesPool, _bubbleParticle, enemies.size());
    const auto make = [&]() -> Ref<BallonEnemy> {
        // Without a template the slot stays empty; the enemy is still taken out, just with no
        // balloon.
        if (!_ballonEnemy) return {};
        BallonEnemy& balloon = _ballonEnemy(EffectHolder());
        KeepEffect(balloon.Object());
        return balloon;
    };
    for (Ref<BallonEnemy>& balloon : _balloonPool) {
        // One that went with its holder is made again in its place.
        if (!balloon) balloon = make();
    }
    while (_balloonPool.size() < enemies.size()) _balloonPool.push_back(make());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        // The waits add up: for 10 enemies they come to at most one second.
        co_await Seconds{Random::Float(0, kMaxStagger)};
        Enemy* enemy = enemies[i].Get();
        if (!enemy) continue;
        // Read before FastDead, while the enemy is still known to stand there.
        const Vec3 position = enemy->Object().Position();
        enemy->FastDead();
        BallonEnemy* balloon = _balloonPool[i].Get();
        if (!balloon) continue;
        balloon->Object().SetPosition(position);
        ParticleEffect* particle = _particlesPool[i].Get();
        // The particle is placed before Init, because Init plays it.
        if (particle) particle->Object().SetPosition(position + Vec3{0, kParticleHeight, 0});
        balloon->Init(_destroyDelay, particle);
    }
}
