#pragma once

#include "platform/scene/Component.h"

/// One captive and its guards: it sets the captive up, frees it when the rescue completes, and gives it its pleas
/// for help. The rescue itself comes with the events.
class SavingCharacterHandler : public Component {
public:
    /// Followed by the captive's number, 0 to 2: 1 once that captive is rescued.
    static constexpr const char* kCharacterSavedKeyPrefix = "IsCharacterSavedId_";

    /// A random plea in the captive's bubble, `delay` seconds from now. Empty until the rescues are built.
    virtual void SayIdlePhrase(float /*delay*/) {}
    /// The same with a waving plea. Empty until the rescues are built.
    virtual void SayWavePhrase(float /*delay*/) {}
};
