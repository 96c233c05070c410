/*
 * Moves the supply plane through one flight, which lasts from the object's activation to its
 * deactivation. Enabling places it relative to the main camera, makes it tappable again and starts
 * the timer that switches it off, which in turn raises `IsDisabled`.
 */
#include "events/Flyingaircraft.h"

#include "economy/ResourceType.h"
#include "events/AirDrop.h"
#include "events/LoadPaidDrop.h"
#include "frame/AudioManager.h"
#include "platform/camera/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/timing/Time.h"

void Flyingaircraft::OnEnable() {
    if (const Camera* camera = Camera::Main()) {
        const Vec3 eye = camera->Position();
        // The offsets run along the parent's axes and the height is kept, so the camera's rotation
        // has no influence.
        Object().SetLocalPosition({eye.x + kStartRight, Object().LocalPosition().y, eye.z + kStartAhead});
    }
    _isDropReleased = false;
    if (AudioManager* audio = AudioManager::instance) audio->Play("airplane");
    StartRoutine(PutAwayLater());
}

void Flyingaircraft::OnStart() {
    _speed = _maxSpeed;
    _defaultPosition = Object().LocalPosition();
}

Routine Flyingaircraft::PutAwayLater() {
    // Time spent hanging still counts too, since StopFly changes only the speed.
    co_await Seconds{kFlightSeconds};
    Object().SetActive(false);
}

void Flyingaircraft::MovingFly() {
    const float step = _speed * Time::Delta();
    const Quat turn = Object().LocalRotation();
    Object().SetLocalPosition(Object().LocalPosition() - turn * Vec3{step, 0, step});
}

void Flyingaircraft::Click() {
    if (_isDropReleased) return;
    IsClicked.Raise();
}

void Flyingaircraft::ReleaseAirDrop(SceneObject& landing, std::vector<AirDropReward> rewards) {
    // An empty part has nothing to drop: no crate, and the plane stays tappable.
    if (rewards.empty()) return;
    // The first reward decides the crate for the whole list, so callers pass one kind at a time.
    const bool food = rewards.front().Type == ResourceType::Food;
    DropCrate(food ? _airDropFood : _airDrop, food ? AirDropType::Food : AirDropType::Common, Position(), landing,
              std::move(rewards));
    _isDropReleased = true;
    if (ParticleEffect* puff = _releaseParticle) puff->Play();
}
