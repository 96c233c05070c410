#pragma once

#include "platform/scene/Component.h"

class CountAdsBonus;

/// Holds the doubled-gems offer of the achievements window for the list.
class MediatorAchiv : public Component {
public:
    // Set by the scene.
    Ref<::CountAdsBonus> _countAdsBonus;

    const Ref<::CountAdsBonus>& CountAdsBonus() const { return _countAdsBonus; }
};
