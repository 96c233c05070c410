#pragma once

#include "platform/scene/Component.h"

class Text;

/// Shows energy against its maximum, and is the front through which energy pickups and spell buttons add and spend
/// energy. It renders on its own changes and when enabled, not on the wallet's.
class EnergyCounter : public Component {
public:
    // Set by the scene.
    Ref<Text> _balanceText;

    int Amount() const;
    /// Adds, up to the wallet's maximum.
    void Add(int count);
    /// Spends when the balance covers it; a refusal leaves the counter as it is.
    void Subtract(int count);

protected:
    void OnEnable() override { Render(); }

private:
    void Render();
};
