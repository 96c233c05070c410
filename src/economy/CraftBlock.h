#pragma once

#include <string>

#include "platform/scene/Component.h"

class BuildingBase;
class Image;
class Text;

/// One craft's block in the craft window. Only what the craft table fills and calls is here yet.
class CraftBlock : public Component {
public:
    int CraftID = 0;
    int CraftDependencyID = 0;
    std::string CraftName;
    int maxLvl = 0;
    Ref<Image> Icon;
    Ref<Text> TitleText;
    Ref<Text> DescriptionText;
    Ref<Text> UniqueRepeatEffectTimeText;
    std::string AdditionalDescriptionOne;
    std::string AdditionalDescriptionTwo;
    /// Container of the price labels.
    Ref<SceneObject> PriceBlock;
    Ref<Image> PlugIcon;
    std::string PlugTitleText;
    std::string PlugCraftBeforeTitleText;
    std::string UniqueRepeatEffectTime;
    int DependencyLvl = 0;
    Ref<BuildingBase> Building;
    bool I_need_more_descriptions = false;

    /// The buy button: starts the craft's site. Filled in with the craft window.
    virtual void BtnUpgrade() {}
    /// Applies the effect and shows the next level; on the site's completion list. Filled in with the craft window.
    virtual void SetNextCraftLvl() {}
    /// Reloads the levels, re-checks the locks and rebuilds the texts. Filled in with the craft window.
    virtual void BlockSettings() {}
    virtual void CheckCraftAvailableAfterUpgradeOther() { BlockSettings(); }
    /// The buy button is interactable only while the level is 0. Filled in with the craft window.
    virtual void CheckBtnAvailable() {}
    /// The buy button is interactable. Filled in with the craft window.
    virtual void SetBtnAvailable() {}
    /// Destroys every price label under `PriceBlock`.
    void ClearOldPrice();
};
