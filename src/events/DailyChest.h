#pragma once

#include <string>

#include "frame/IClickable.h"
#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Chest;
class PopUp;

/// The daily chest as the plane drops it: it falls to its landing point, raises dust and waits for a tap, which
/// opens it (one wave of gems and one of energy). The first one ever shows a hint when it lands.
class DailyChest : public Component, public IClickable {
public:
    /// 1 once the first daily chest's hint has shown.
    static constexpr const char* kHintShownKey = "HintShowDailyChest";
    static constexpr const char* kHintText = "Main/tooltip_dailyChest";

    // Set by the scene.
    Ref<::Chest> _chest;  // on this object, of type DailyChest
    Ref<SceneObject> _pointForGround;
    float _timeFalling = 1;
    std::string _releaseAudio;
    std::string _groudedAudio;
    Ref<PopUp> _chestPopUp;
    Ref<SceneObject> _dust;

    int Priority() const override { return 4; }
    bool ClickableOnlyWithActiveUI() const override { return false; }
    void Click() override { Open(); }
    /// Hides the hint and opens the chest, once.
    void Open();
    /// Drops the chest from the plane's position: shown there, falling to the landing point.
    void Release(SceneObject& planePos);

protected:
    void OnDisable() override;

private:
    void Landed();

    Tween _fallingTween;
};
