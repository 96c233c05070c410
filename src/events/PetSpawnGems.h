#pragma once

#include "frame/IClickable.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// A pet's gem spot, which offers gems now and then.
class PetSpawnGems : public Component, public IClickable {
public:
    /// Raised when the spot starts offering gems.
    Event<> OnEnableToCollect;

    int Priority() const override { return 5; }
    bool ClickableOnlyWithActiveUI() const override { return false; }
    // Throws the offered gems; the spot offers none until the pets come.
    void Click() override {}
};
