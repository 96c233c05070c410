#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class FadingObject;

/// Sets the world-fade globals of the joystick scene: its one zone, the colour, glow and width of the zone's edge,
/// and no zones in the slots that it does not use.
class KestFadeRenderer : public Component {
public:
    static constexpr const char* kFadeColor = "_FadeColor";
    static constexpr const char* kBloom = "_Bloom";
    static constexpr const char* kFadeWidth = "_FadeWidth";
    static constexpr int kFirstUnusedZone = 2;
    static constexpr int kZoneSlots = 10;

    // Set by the scene.
    Color _fadeColor{1, 1, 1, 1};
    float _fadeWidth = 0.2f;
    float _bloom = 3;
    Ref<FadingObject> _fadingObject;

    void Init();
    void InitFade();
    /// Slots 2 to 9 hold no zone, at the renderer's place.
    void HideZones();
};
