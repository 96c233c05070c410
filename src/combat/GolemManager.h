#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Golem;
class GolemCliclable;
class ParticleEffect;

/// Owns the golem of a map: his purchase, his restoring at the start of the scene, and his patrol route.
class GolemManager : public Component {
public:
    /// 1 once the golem has been bought.
    static constexpr const char* IS_GOLEM_ENABLE = "Golem_enable";

    // Set by the scene.
    Ref<::Golem> _golem;
    Ref<SceneObject> _baseRaidPoint;
    Ref<ParticleEffect> _openParticle;
    Ref<GolemCliclable> _cliclable;
    std::vector<Ref<SceneObject>> _wayPoint;
    float _waitOnPointDelay = 2;   // seconds at a plain stop
    float _stoneStateChance = 30;  // a stop turns to stone when a draw of 0-99 is above this
    int _damage = 2;               // of one hit

    /// The purchase: saved, the tap target off, the golem wakes up.
    void ActivateGolem();
    /// The golem once he is bought or restored, otherwise null.
    ::Golem* GetGolem() const;
    /// The next stop of the route 0, 1, ..., n-1, n-1, ..., 0, 0, 1, ...: each end is handed out twice in a row.
    Vec3 GetNextWayPoint();
    /// The stop handed out last.
    Vec3 GetCurrentWayPoint() const;

protected:
    void OnStart() override;

private:
    Vec3 BaseRaidPoint() const;

    int _currentWayPointID = 0;
    int _moveDirection = 1;
    bool _isGolenEnable = false;
};
