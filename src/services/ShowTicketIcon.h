#pragma once

#include "platform/scene/Component.h"

/// Hides a reward button's two price marks at the start: every reward is free.
class ShowTicketIcon : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> _ticketIcon;
    Ref<SceneObject> _youTubeIcon;

    void CheckTicket() { HideMarks(_ticketIcon, _youTubeIcon); }
    /// Hides a button's two price marks.
    static void HideMarks(const Ref<SceneObject>& ticket, const Ref<SceneObject>& youTube);

protected:
    void OnStart() override { CheckTicket(); }
};
