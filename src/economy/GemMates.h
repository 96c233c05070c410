#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Collider;
class DroppedGem;

/// The gems that a gem has touched since it landed, so that one tap collects a heap. Its trigger wakes a little after
/// the throw, when the heap has formed.
class GemMates : public Component {
public:
    static constexpr float kWakeSeconds = 0.9f;

    // Set by the template.
    Ref<DroppedGem> _gem;
    Ref<Collider> _collider;  // a trigger, off in the template

    /// Collects every mate's gem without its mates.
    void CollectFromMates();
    const std::vector<Ref<GemMates>>& Mates() const { return _gemsMates; }

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Ref<GemMates>> _gemsMates;  // never pruned: a mate gone is skipped
};
