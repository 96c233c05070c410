#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Switches the craft window between its lists: tab n shows content n and its active marker, and hides the others.
class CraftTabs : public Component {
public:
    // Set by the scene, index by index.
    std::vector<Ref<SceneObject>> _tab;
    std::vector<Ref<SceneObject>> _tabActive;

    /// Called by the tab buttons with their index.
    void BtnSelectTab(int tabNmb);

private:
    void OnStart() override { BtnSelectTab(0); }
};
