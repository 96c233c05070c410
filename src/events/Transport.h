#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// A ship or an aircraft that a station sends on a trip: its clip carries it along its route, raises the drop at the
/// moment it passes over the landing point ("ReleaseDrop") and ends the trip ("FinishFly"). The clip moves the object
/// by root motion, so every trip starts again from where the transport stands in the scene.
class Transport : public Component {
public:
    static constexpr const char* kReleaseDropEvent = "ReleaseDrop";
    static constexpr const char* kFinishFlyEvent = "FinishFly";

    // Set by the scene: the object that moves, this one unless told otherwise.
    Ref<SceneObject> _model;

    /// Raised at the drop moment.
    Event<Transport&> IsDropped;

    /// Where the moving model is now.
    Vec3 Pos() const;

    /// Shows the transport at the start of its route; its clip then plays.
    void StartMove();
    void ReleaseDrop();
    /// Hides the transport at the end of its route.
    void FinishFly();

protected:
    void OnCreate() override;

private:
    SceneObject& Model() const;

    Vec3 _routeStart{};
    Quat _routeStartRotation = kNoRotation;
    bool _routeKnown = false;
};

/// The pier's ship.
class ShipTransport : public Transport {};

/// The copter station's copter.
class Copter : public Transport {};
