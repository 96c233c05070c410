#pragma once

#include "characters/AroundPlacer.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Character;

/// The camp's resting area by the bonfire, one per map: idle characters stand there and beaten ones heal there. Its
/// trigger keeps its placer's list of the characters inside.
class IdlePlace : public Component {
public:
    void SetAroundPlacer(AroundPlacer* placer) { _aroundPlacer = placer; }
    AroundPlacer& GetAroundPlacer() const { return *_aroundPlacer; }

    /// True once the character stands inside the trigger, not merely on its way to a position.
    bool HaveInPlace(const Character& character) const;
    Vec3 GiveNewPosition();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<AroundPlacer> _aroundPlacer;
};
