/*
 * Opens and closes two portals by scaling their particle effects and turns arriving characters so
 * that a batch spreads out. Activate sets the angle step for the default portal and starts the
 * growth; GetLookPointDelta then uses that step for one arrival after another. The open and
 * closing flags are kept per portal, so one can shrink while the other grows.
 */
#include "characters/SpawnPortal.h"

#include "characters/Character.h"
#include "frame/AudioManager.h"
#include "platform/render/ParticleEffect.h"

namespace {
constexpr float kSoundDelay = 0.5f;  // seconds
constexpr float kGrowSeconds = 1.5f;
constexpr float kShrinkSeconds = 1;
}  // namespace

Vec3 SpawnPortal::DefaultSpawnPoint() const { return _defaultSpawnPoint->Position(); }
Vec3 SpawnPortal::ShopSpawnPoint() const { return _shopSpawnPoint->Position(); }
Vec3 SpawnPortal::DefaultLookPoint() const { return _defaultPortal->Position(); }
Vec3 SpawnPortal::ShopLookPoint() const { return _shopPortal->Position(); }

void SpawnPortal::OnEnable() {
    // Activate starts from scale zero, so the size to grow back to must be read beforehand.
    _defaultStartScale = _defaultPortal->Object().LocalScale();
    _shopStartScale = _shopPortal->Object().LocalScale();
}

void SpawnPortal::Activate(int count, bool isShop) {
    if (!isShop) {
        // The batch's whole fan-out angle shared among its arrivals.
        _previousLookDelta = 0;
        // With 100 degrees and 4 arrivals the step is 50 / 2 = 25 degrees. This stands before the
        // open check so that a batch coming through an already open portal still gets its own
        // step.
        _lookDeltaAddition = _jumpingAngle * 0.5f / (static_cast<float>(count) * 0.5f);
    }
    if (IsOpen(isShop)) return;
    After(kSoundDelay, [] {
        if (AudioManager* audio = AudioManager::instance) audio->Play("portal_show");
    });
    ParticleEffect& effect = Effect(isShop);
    effect.Object().SetLocalScale(Vec3{0});
    SetOpen(isShop, true);
    effect.Object().SetActive(true);
    effect.Play();
    (isShop ? _shopGrow : _defaultGrow) = Tweens::Scale(effect.Object(), StartScale(isShop), kGrowSeconds);
}

void SpawnPortal::Deactivate(bool isShop) {
    bool& closing = isShop ? _isShopPortalClosing : _isDefaultPortalClosing;
    // A second close while it shrinks would start another shrink that outlives the first one's reset.
    if (!IsOpen(isShop) || closing) return;
    closing = true;
    (isShop ? _shopGrow : _defaultGrow).Kill();
    ParticleEffect& effect = Effect(isShop);
    Ref<ParticleEffect> shrinking = effect;
    Tweens::Scale(effect.Object(), Vec3{0}, kShrinkSeconds)
        .SetEase(Ease::InQuart)
        .OnComplete([this, shrinking, isShop] {
            // The effect may be gone when the shrink ends; the flags below are cleared either way.
            if (ParticleEffect* shrunk = shrinking.Get()) {
                shrunk->Object().SetActive(false);
                shrunk->Object().SetLocalScale(StartScale(isShop));
            }
            SetOpen(isShop, false);
            (isShop ? _isShopPortalClosing : _isDefaultPortalClosing) = false;
        });
}

void SpawnPortal::GetLookPointDelta(Character& character) {
    Vec3 angles = EulerAngles(character.Object().Rotation());
    angles.y += _previousLookDelta;
    character.Object().SetRotation(Euler(angles));
    // 0, +s, -s, +2s, -2s, ...
    if (_previousLookDelta == 0) {
        _previousLookDelta = _lookDeltaAddition;
    } else if (_previousLookDelta < 0) {
        // With a step of 25 and a previous -25 this gives 25 + 25 = 50, the next wider pair.
        _previousLookDelta = _lookDeltaAddition - _previousLookDelta;
    } else {
        _previousLookDelta = -_previousLookDelta;
    }
}
