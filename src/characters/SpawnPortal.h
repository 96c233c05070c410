#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Character;
class ParticleEffect;

/// The arrival portal: the default portal for regular and temporary characters and the shop portal for bought ones.
/// Each grows open, fans out a batch of arrivals and shrinks closed.
class SpawnPortal : public Component {
public:
    // Set by the scene.
    float _jumpingAngle = 100;  // degrees over one batch of arrivals
    Ref<ParticleEffect> _defaultPortal;
    Ref<ParticleEffect> _shopPortal;
    Ref<SceneObject> _defaultSpawnPoint;
    Ref<SceneObject> _shopSpawnPoint;

    Vec3 DefaultSpawnPoint() const;
    Vec3 ShopSpawnPoint() const;
    Vec3 DefaultLookPoint() const;
    Vec3 ShopLookPoint() const;
    void Activate(int count, bool isShop);
    void Deactivate(bool isShop);
    void GetLookPointDelta(Character& character);
    bool IsOpen(bool isShop) const { return isShop ? _isShopPortalActive : _isDefaultPortalActive; }

protected:
    void OnEnable() override;

private:
    ParticleEffect& Effect(bool isShop) const { return isShop ? *_shopPortal : *_defaultPortal; }
    Vec3 StartScale(bool isShop) const { return isShop ? _shopStartScale : _defaultStartScale; }
    void SetOpen(bool isShop, bool open) { (isShop ? _isShopPortalActive : _isDefaultPortalActive) = open; }

    Tween _defaultGrow;
    Tween _shopGrow;
    Vec3 _defaultStartScale{1};
    Vec3 _shopStartScale{1};
    float _previousLookDelta = 0;  // degrees of yaw for the next arrival
    float _lookDeltaAddition = 0;  // degrees between two arrivals of a batch
    bool _isDefaultPortalActive = false;
    bool _isShopPortalActive = false;
    bool _isDefaultPortalClosing = false;
    bool _isShopPortalClosing = false;
};
