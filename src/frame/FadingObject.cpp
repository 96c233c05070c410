/*
 * Keeps a zone's size in two forms: the saved one, which is the target, and _distance, which
 * animates towards it and is what the shader setter reads. Init restores the size or leaves the
 * main zone collapsed; AddDistance moves shader size, bubble, trigger and enemy ring to the target
 * together. ZeroDistance collapses them without touching the saved size, which lets BackDistance
 * restore it, including growth saved in the meantime. Each animation has its own tween, killed
 * before it is replaced.
 */
#include "frame/FadingObject.h"

#include <cmath>

#include "characters/CharactersContainer.h"
#include "combat/FadeEnemyCollider.h"
#include "economy/BuffsForGems.h"
#include "frame/AudioManager.h"
#include "frame/CrystalBob.h"
#include "frame/FadeRadiusSetter.h"
#include "frame/InstanceCollection.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"

namespace {
// The zone's object is scaled 10: a size d gives a trigger of d / 10 and a bubble scaled d / 5 (its mesh is a ball of
// diameter 1 inside that scale), both spanning d metres.
constexpr float kSphereDivisor = 10;
constexpr float kBubbleDivisor = 5;
constexpr float kCollapsedSize = 0.1f;  // the main zone before its first activation: invisible
constexpr float kGrowSeconds = 2;
constexpr float kSphereSeconds = 1;
constexpr float kCrystalLiftHeight = 2;
constexpr Vec3 kCrystalRest{0, CrystalBob::kRestHeight, 0};
}  // namespace

std::string FadingObject::DistanceKey(int id) { return kDistanceKeyPrefix + std::to_string(id); }

float FadingObject::SavedDistance() const { return Prefs::GetFloat(DistanceKey(_id), startDistance); }

// Truncates towards zero: damage 3 with a buff of 1.5 gives 4. Without a buff source the factor is
// 1.
int FadingObject::Damage() const {
    const BuffsForGems* buffs =
        InstanceCollection::Instance ? InstanceCollection::Instance->BuffsForGems().Get() : nullptr;
    const float buff = buffs ? buffs->_damageByZoneBuff : 1.0f;
    return static_cast<int>(std::trunc(buff * static_cast<float>(damage)));
}

void FadingObject::SetStatForCreo(int newDamage, int delay) {
    damage = newDamage;
    hitDelay = static_cast<float>(delay);
}

void FadingObject::SetSphereRadius(float radius) {
    // A small size would go negative: size 1 gives 0.1 - 0.2 = -0.1, which becomes 0.
    if (_collider) _collider->SetRadius(std::max(radius, 0.0f));
}

float FadingObject::SphereRadius() const { return _collider ? _collider->Radius() : 0; }

void FadingObject::SetBubble(float scale) {
    if (forceField) forceField->SetLocalScale(scale);
}

void FadingObject::Init(int id, bool isMainZone) {
    _collider = Object().Find<SphereCollider>();
    if (!_collider) _collider = &Object().Add<SphereCollider>(0.0f, Vec3{0}, true);
    _collider->SetTrigger(true);
    _collider->SetCentre(Vec3{0});
    _enemyCollider = Object().FindInChildren<FadeEnemyCollider>(true);
    if (isSimple) {
        _distance = startDistance;
        SetSphereRadius(_distance / kSphereDivisor - radiusSubtractionValue);
        if (_enemyCollider) _enemyCollider->SetColliderRadius(_distance / kSphereDivisor, false);
    } else {
        _id = id;
        // Only the main zone can start collapsed, and only while the first-spawn flag is still 0;
        // ActivateFirstZone later grows it.
        if (!isMainZone || Prefs::GetInt(CharactersContainer::kIsLevelFirstSpawnKey) != 0) {
            _distance = SavedDistance();
            // With the default size 6 and subtraction 0.2 the trigger radius is 6 / 10 - 0.2 =
            // 0.4, in the object's own scaled units.
            SetSphereRadius(_distance / kSphereDivisor - radiusSubtractionValue);
            SetBubble(_distance / kBubbleDivisor);
            if (isMainZone && _enemyCollider) _enemyCollider->SetColliderRadius(_distance / kSphereDivisor, false);
        } else {
            _crystalStopTween.Kill();
            if (cristal) {
                CrystalBob& bob = *cristal;
                _crystalStopTween = Tweens::Delay(*this, 0.1f, [&bob] {
                    bob.StopAnimation();
                    bob.Object().SetLocalPosition(kCrystalRest);
                });
            }
            _distance = kCollapsedSize;
            SetSphereRadius(0);
            SetBubble(0);
            if (_enemyCollider) _enemyCollider->SetColliderRadius(0, false);
        }
        if (forceField) forceField->SetActive(false);
    }
    // Has to come last: the setter reads Distance() and publishes it at once, so _distance must
    // already hold its starting value.
    if (FadeRadiusSetter* setter = Object().FindInChildren<FadeRadiusSetter>(true)) setter->Init(this);
}

// Leaves _distance and the tweens alone, so the zone looks unchanged until the next AddDistance.
void FadingObject::SaveAddedDistance(float value) { Prefs::SetFloat(DistanceKey(_id), SavedDistance() + value); }

void FadingObject::AddDistance(float value, bool isActivated) {
    // Builds on the saved size, not on _distance, so a call in mid-animation loses nothing: saved
    // 6 plus 2 gives 8 even if the zone has only reached 5.
    const float target = SavedDistance() + value;
    // While collapsed, growth is only recorded; animating here would reopen the zone before
    // BackDistance.
    if (!_isActive) {
        Prefs::SetFloat(DistanceKey(_id), target);
        return;
    }
    if (IsMain()) {
        if (AudioManager::instance) AudioManager::instance->Play("zone_expansion");
        SoundRequested.Raise("zone_expansion");
    }
    // The crystal rises for 1 s, and its bobbing restarts 0.5 s later, so the two movements do not
    // compete for its height.
    if (isActivated && cristal) {
        CrystalBob& bob = *cristal;
        _crystalLiftTween.Kill();
        _crystalLiftTween =
            Tweens::LocalMoveY(bob.Object(), kCrystalLiftHeight, 1).SetEase(Ease::Linear).OnComplete([this, &bob] {
                _crystalRestartTween.Kill();
                _crystalRestartTween = Tweens::Delay(bob, 0.5f, [&bob] { bob.StartAnimation(); });
            });
    }
    _sizeTween.Kill();
    // Starts from the current size, so a growth that interrupts another continues smoothly.
    _sizeTween = Tweens::Value(*this, _distance, target, kGrowSeconds, [this](float size) { _distance = size; });
    if (forceField) {
        SceneObject& bubble = *forceField;
        bubble.SetActive(true);
        // An earlier bubble animation must not finish during this one, since its completion would
        // hide the bubble halfway through.
        _bubbleTween.Kill();
        _bubbleTween = Tweens::Scale(bubble, Vec3{target / kBubbleDivisor}, kGrowSeconds).OnComplete([&bubble] {
            bubble.SetActive(false);
        });
    }
    _sphereTween.Kill();
    // The trigger takes 1 s and the visible size 2 s, so the trigger reaches its final radius
    // first.
    _sphereTween = Tweens::Value(*this, SphereRadius(), target / kSphereDivisor - radiusSubtractionValue,
                                 kSphereSeconds, [this](float radius) { SetSphereRadius(radius); });
    if (IsMain() && _enemyCollider) _enemyCollider->SetColliderRadius(target / kSphereDivisor, true);
    Prefs::SetFloat(DistanceKey(_id), target);
}

void FadingObject::ZeroDistance(float decreaseSpeed) {
    // Cleared before the animations, so that an AddDistance arriving from now on saves its growth
    // and leaves the collapse running.
    _isActive = false;
    if (_enemyCollider) _enemyCollider->SetColliderRadius(0, true);
    _sizeTween.Kill();
    _sizeTween = Tweens::Value(*this, _distance, 0, decreaseSpeed, [this](float size) { _distance = size; });
    if (forceField) {
        SceneObject& bubble = *forceField;
        bubble.SetActive(true);
        _bubbleTween.Kill();
        _bubbleTween = Tweens::Scale(bubble, Vec3{0}, decreaseSpeed).OnComplete([&bubble] { bubble.SetActive(false); });
    }
    _sphereTween.Kill();
    _sphereTween =
        Tweens::Value(*this, SphereRadius(), 0, decreaseSpeed, [this](float radius) { SetSphereRadius(radius); });
}

void FadingObject::BackDistance() {
    // Must come before AddDistance, which would otherwise take its collapsed branch and return
    // without animating.
    _isActive = true;
    AddDistance(0, false);
}

// The tween callbacks hold plain references to this zone, its crystal and its bubble, so none may
// keep running once the zone is disabled. The target size is already saved by then.
void FadingObject::OnDisable() {
    for (Tween* tween :
         {&_sizeTween, &_bubbleTween, &_sphereTween, &_crystalStopTween, &_crystalLiftTween, &_crystalRestartTween}) {
        tween->Kill();
    }
}
