#pragma once

#include "frame/IClickable.h"
#include "platform/scene/Component.h"

class Collider;

/// The tap on the sleeping golem: it opens the shop on the golem's card, once the far tower stands. Off for good once
/// he is bought.
class GolemCliclable : public Component, public IClickable {
public:
    /// The shop's tab that holds the golem's card.
    static constexpr int kShopTab = 1;

    // Set by the scene.
    Ref<::Collider> _collider;

    int Priority() const override { return 13; }
    bool ClickableOnlyWithActiveUI() const override { return true; }
    void Click() override { OpenShop(); }

    void OpenShop();
    /// Switches its collider and itself off.
    void DisableSelf();

protected:
    void OnStart() override;
};
