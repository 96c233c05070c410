/*
 * Turns two animation events into the drop signal and the end of a trip, and returns the transport
 * to its remembered start before each trip.
 */
#include "events/Transport.h"

#include "platform/animation/AnimationEvents.h"

void Transport::OnCreate() {
    AnimationEvents::Listen(*this, kReleaseDropEvent, [this](const AnimationEvent&) { ReleaseDrop(); });
    AnimationEvents::Listen(*this, kFinishFlyEvent, [this](const AnimationEvent&) { FinishFly(); });
}

SceneObject& Transport::Model() const { return _model ? *_model : Object(); }

Vec3 Transport::Pos() const { return Model().Position(); }

void Transport::StartMove() {
    // Hidden until its first trip, it stands at the start of its route until then.
    if (!_routeKnown) {
        _routeStart = Object().LocalPosition();
        _routeStartRotation = Object().LocalRotation();
        _routeKnown = true;
    }
    // Placed while still hidden after a finished trip, so it does not show up where that trip
    // ended.
    Object().SetLocalPosition(_routeStart);
    Object().SetLocalRotation(_routeStartRotation);
    Object().SetActive(true);
}

void Transport::ReleaseDrop() { IsDropped.Raise(*this); }

void Transport::FinishFly() { Object().SetActive(false); }
