#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/timing/Tween.h"

class Golem;
class NavAgent;
class ParticleEffect;

/// Walks the golem on his path-finding agent and stamps his footsteps: dust under the foot and a thud.
class GolemMover : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> _leftFoot;
    Ref<SceneObject> _rightFoot;
    Template<ParticleEffect> _footstepParticle;

    /// What the golem's creation step does for the mover.
    void Init(Golem& golem);
    /// Heads for `position` at once and sets off after `waitDuration` seconds, running or walking.
    void Move(Vec3 position, float waitDuration, bool isRunning);
    /// Forgets a pending start and the arrival; `stopMove` also tells the golem he stands. The destination stays.
    void ResetPath(bool stopMove);
    /// A footstep from the gait clips: id 0 the left foot, any other the right.
    void Step(int id);

    SceneObject* RightFoot() const { return _rightFoot.Get(); }
    NavAgent& Agent() const { return *_agent; }

    /// Raised last at each arrival.
    Event<> OnReached;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Arrived(unsigned order);

    static constexpr int kFootsteps = 10;

    Ref<NavAgent> _agent;
    Ref<Golem> _golem;
    Tween _waitBeforeMoveTween;
    std::vector<Ref<ParticleEffect>> _particlePool;
    int _currentParticleID = 0;
    unsigned _order = 0;  // numbers the moves, so that only the latest one arrives
};
