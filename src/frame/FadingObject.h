#pragma once

#include <string>

#include "platform/scene/Component.h"

class CrystalBob;
class FadeEnemyCollider;
class FadeRadiusSetter;
class SphereCollider;

/// One safe zone: inside it the world is clear and enemies take damage. Its size ("distance") drives the shader; the
/// zone's object is scaled 10, so a trigger radius of size / 10 spans the size in metres.
class FadingObject : public Component {
public:
    /// Followed by the zone id in decimal: the zone's size without the night collapse.
    static constexpr const char* kDistanceKeyPrefix = "Distance of fading object №";
    static std::string DistanceKey(int id);

    bool isSimple = false;  // a fixed size, no id and no saved size
    bool isEvent = false;
    Ref<CrystalBob> cristal;      // the crystal's bob, stopped while the zone waits and lifted when it is activated
    Ref<SceneObject> forceField;  // the bubble shown while the size changes
    float startDistance = 6;      // the size of a zone with none saved
    int damage = 1;
    float hitDelay = 2;  // seconds between two zone hits on an enemy
    float radiusSubtractionValue = 0.2f;

    /// Set-up at scene creation, from the saved size of `id`; the main zone on a location's first start waits
    /// collapsed for `ActivateFirstZone`.
    void Init(int id, bool isMainZone);
    /// The saved size becomes itself plus `value`, and the zone animates to it; a collapsed zone only saves it.
    void AddDistance(float value, bool isActivated);
    /// Adds `value` to the saved size without moving anything; a later `AddDistance(0, …)` shows it.
    void SaveAddedDistance(float value);
    /// Collapses to 0 over `decreaseSpeed` seconds; the saved size stays.
    void ZeroDistance(float decreaseSpeed);
    /// Ends the collapse and grows back to the saved size.
    void BackDistance();
    void SetStatForCreo(int newDamage, int delay);
    void ChangeStates() { isSimple = isEvent; }
    void AddDistanceForEvent() {}
    void SubtractDistanceForEvent() {}

    float Distance() const { return _distance; }
    /// The zone-damage buff times `damage`, truncated.
    int Damage() const;
    float Delay() const { return hitDelay; }
    int Id() const { return _id; }
    bool IsActive() const { return _isActive; }
    float SavedDistance() const;
    /// Whether enemies feel this zone at its ring rather than at its own sphere. Known once the zone is set up.
    bool HasEnemyCollider() const { return _enemyCollider; }

    /// Raised with each sound the zone plays: "zone_expansion".
    Event<std::string> SoundRequested;

private:
    void OnDisable() override;
    bool IsMain() const { return _id == 0 && !isSimple; }
    void SetSphereRadius(float radius);
    float SphereRadius() const;
    void SetBubble(float scale);

    int _id = 0;
    float _distance = 6;
    bool _isActive = true;
    Ref<SphereCollider> _collider;
    Ref<FadeEnemyCollider> _enemyCollider;
    Tween _sizeTween, _bubbleTween, _sphereTween, _crystalStopTween, _crystalLiftTween, _crystalRestartTween;
};
