#pragma once

#include "platform/scene/Component.h"

/// The ticket mark on the offer panel's reward buttons, shown while the player holds tickets.
class RewardCallAPlaneView : public Component {
public:
    static constexpr float kFirstCheckDelay = 0.5f;  // seconds

    // Set by the scene.
    Ref<SceneObject> _priceTickets;

    void TryShowTicketIcon();

protected:
    void OnEnable() override { StartRoutine(FollowTickets()); }
    void OnDisable() override;

private:
    Routine FollowTickets();
};
