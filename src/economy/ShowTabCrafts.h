#pragma once

#include "platform/scene/Component.h"

class UiRect;

/// Uncovers the craft window's tab bar from a given day: until then both lists reach down over it.
class ShowTabCrafts : public Component {
public:
    // Set by the scene.
    int _dayTabsShow = 2;
    /// The lower-left offset of both lists from their stretched parent once the tab bar shows, in units.
    Vec2 _listOffsetWithTabs{50, 330};
    Ref<UiRect> _crafts;
    Ref<UiRect> _uniqueCrafts;

    void ShowHideCraftTabs();

private:
    void OnStart() override;
};
