#pragma once

#include "platform/scene/Component.h"

class IconBurst;
class ResourceStorage;
class Text;

/// The food balance shown in the shop.
class ShopBalance : public Component {
public:
    // Set by the scene.
    Ref<Text> _txtBalance;
    Ref<IconBurst> _particle;   // the apples leaving the balance
    Ref<ResourceStorage> food;  // the food storage when unset

    void BalanceUpdate(ResourceStorage& storage);
    /// Plays the food burst; bound by the scene to a feeding.
    void FeedVFX();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
