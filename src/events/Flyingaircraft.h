#pragma once

#include <vector>

#include "frame/IClickable.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class AirDrop;
class ParticleEffect;
struct AirDropReward;

/// The supply plane: it flies across the sky on a diagonal of its own frame for 45 seconds, hangs still while its
/// offer is open when tapped, and drops its crate once a part of the offer is chosen. After the drop it flies on
/// untappable.
class Flyingaircraft : public Component, public IClickable {
public:
    static constexpr float kFlightSeconds = 45;
    // Where a flight begins, from the main camera's position, in metres.
    static constexpr float kStartAhead = 30;
    static constexpr float kStartRight = 5;

    // Set by the scene.
    float _maxSpeed = 1;  // metres a second along each of its two axes
    Template<AirDrop> _airDrop;
    Template<AirDrop> _airDropFood;
    Ref<ParticleEffect> _releaseParticle;

    /// Raised by a tap before the crate has left; raised when the plane is put away.
    Event<> IsClicked;
    Event<> IsDisabled;

    int Priority() const override { return 3; }
    bool ClickableOnlyWithActiveUI() const override { return true; }
    void Click() override;
    void Clicked() { Click(); }

    /// Drops a crate of `rewards` onto `landing`: a food crate when the first reward is food, else a common one. With
    /// no rewards nothing drops.
    void ReleaseAirDrop(SceneObject& landing, std::vector<AirDropReward> rewards);
    void TurnOnObject() { Object().SetActive(true); }
    void StartFly() { _speed = _maxSpeed; }
    void StopFly() { _speed = 0; }
    void MovingFly();

    bool IsDropReleased() const { return _isDropReleased; }
    float Speed() const { return _speed; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override { MovingFly(); }
    void OnDisable() override { IsDisabled.Raise(); }

private:
    Routine PutAwayLater();

    Vec3 _defaultPosition{};
    float _speed = 0;
    bool _isDropReleased = false;
};
