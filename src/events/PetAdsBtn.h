#pragma once

#include "services/AdsLimit.h"

class Text;

/// The reward button of the pets' tab: each use counts one watched ad towards the cages, up to a daily limit. Once the
/// day's uses are spent an overlay covers the button until a later day.
class PetAdsBtn : public AdsLimit {
public:
    // Set by the scene.
    Ref<SceneObject> _operLapWindow;
    Ref<Text> _txt;
    Ref<SceneObject> _iconTicket;
    Ref<SceneObject> _youTubeIcon;

    /// The label by the ticket balance; the price marks stay hidden, as every reward is free.
    void TextUpdate();

protected:
    void DoAfterLimit() override;
    void OnEnable() override;
    void OnDisable() override;
};
