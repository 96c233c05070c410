#pragma once

#include "platform/scene/Component.h"

/// A world or explorer event site that sends characters into its event. Its events come with the event sites.
class EventContainer : public Component {
public:
    // Ends the event; empty until the event sites are built.
    virtual void CompleteEvent() {}
};
