#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// A relay of an explorer site for the scene: whatever calls `Send` (the site's tap hint) reaches whatever listens
/// on `SentToEvent` (the site's tap).
class ExploredObjectClickable : public Component {
public:
    Event<> SentToEvent;

    void Send() { SentToEvent.Raise(); }
};
