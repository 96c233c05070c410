#pragma once

#include "platform/scene/Component.h"

class ParticleEffect;
class ResourceStorage;
class Text;

/// The food balance shown in the shop.
class ShopBalance : public Component {
public:
    // Set by the scene.
    Ref<Text> _txtBalance;
    Ref<ParticleEffect> _particle;
    Ref<ResourceStorage> food;  // the food storage when unset

    void BalanceUpdate(ResourceStorage& storage);
    /// Plays the food effect; bound by the scene to a feeding.
    void FeedVFX();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
