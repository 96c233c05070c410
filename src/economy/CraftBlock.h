#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/timing/Routine.h"

class BuildingBase;
class Button;
class Image;
class Panel;
class ScrollView;
class Text;
class UiRect;

/// Holds the regular list's scroll view and its content panel, for the blocks under it to scroll with.
class Perehodnik : public Component {
public:
    Ref<::ScrollView> ScrollView;
    Ref<UiRect> ContentPanel;
};

/// One craft in the craft window: its icon, title, description and level, the price of its next level and a buy or
/// upgrade button, or the lock that says why it cannot be bought yet. The craft table fills its craft's data; every
/// state it shows is worked out again from the saved levels.
class CraftBlock : public Component {
public:
    /// 1 once the label of the unique craft of that index was shown.
    static constexpr const char* kUniqueLabelShowedKeyPrefix = "unique_label_showed_";
    /// The dependency of a craft at its maximum level: none.
    static constexpr int kNoDependency = 1000;
    /// Seconds the highlight stays on a block the list scrolled to.
    static constexpr float kSelectionSeconds = 1.5f;
    /// The buy button of a craft that can be built for the first time, and of an upgrade or a craft still waiting.
    static constexpr Color kBuyColor = Color::Hex(0x04AD25);      // 4, 173, 37
    static constexpr Color kUpgradeColor = Color::Hex(0xE78B00);  // 231, 139, 0

    // Set by the scene (the block's template).
    Ref<SceneObject> SelectionImg;
    Ref<Image> Icon;
    Ref<Text> TitleText;
    Ref<Text> DescriptionText;
    /// The cooldown line of a unique station; optional.
    Ref<Text> UniqueRepeatEffectTimeText;
    Ref<Text> CraftLvlText;
    /// The container of the price labels.
    Ref<SceneObject> PriceBlock;
    /// The dependency lock; its button calls `SnapTo`.
    Ref<SceneObject> Plug;
    /// The lock that asks for the previous craft.
    Ref<SceneObject> PlugCraftBefore;
    /// The lock of a tower until its captive is rescued.
    Ref<SceneObject> PlugSaveCharacterFirst;
    /// The day lock of a unique craft.
    Ref<SceneObject> PlugCurrentDay;
    Ref<SceneObject> PlugMaxLvl;
    /// The icon of the craft the dependency needs.
    Ref<Image> PlugIcon;
    Ref<Text> MinLvlText;
    Ref<Text> _plugText;
    Ref<Text> _plugCraftBeforeText;
    Ref<Text> _craftUpgradeText;
    Ref<Text> _craftDayPlugText;
    /// The buy area, and its button's background, coloured by state.
    Ref<SceneObject> BuyCraft;
    Ref<Panel> buyCraftImg;
    Ref<Button> _btnBuy;

    // Filled by the craft table.
    int CraftID = 0;
    /// The craft the current level depends on; `kNoDependency` at the maximum level.
    int CraftDependencyID = 0;
    std::string CraftName;
    int maxLvl = 0;
    std::string AdditionalDescriptionOne;
    std::string AdditionalDescriptionTwo;
    /// The name of the craft the dependency needs, and of the previous craft.
    std::string PlugTitleText;
    std::string PlugCraftBeforeTitleText;
    /// The cooldown of a unique station's effect, in hours.
    std::string UniqueRepeatEffectTime;
    /// The level the dependency needs.
    int DependencyLvl = 0;
    Ref<::BuildingBase> Building;
    int towersAmount = 3;
    bool I_need_more_descriptions = false;

    /// The buy button: the site enters its project stage, the window closes and the workers are sent to it.
    void BtnUpgrade();
    /// On the site's completion list: applies the finished craft's effect and shows the next level.
    void SetNextCraftLvl();
    /// Reloads the levels, re-checks the locks and rebuilds the texts.
    void BlockSettings();
    void CheckCraftAvailableAfterUpgradeOther();
    void LoadCraftParameters();
    void CheckCraftAvailable();
    void UpdateText();
    void AdditionalDescription();
    void UniqueDayBlock();
    void UpdateLanguageUI();
    void MaxCraftLvl();
    void SetBuyBtnColor();
    /// The buy button can be pressed only while the craft was never built.
    void CheckBtnAvailable();
    void SetBtnAvailable();
    /// Destroys every price label.
    void ClearOldPrice();
    /// Every block of the same list reloads, re-checks and rebuilds its texts.
    void CheckDependencyBlock();
    /// Scrolls the regular list to the craft the dependency needs and highlights it.
    void SnapTo();
    /// Scrolls the list so that this block is in view.
    void ScrollIntoView();
    static bool IsTower(const std::string& craftName);
    /// A tower whose captive is not rescued yet.
    bool CheckIfCharacterSavedNeeded();
    /// Shows the dependency lock or the buy area.
    void SetPlug(bool plug, bool buyCraft);

    int CraftLvl() const { return _craftLvl; }
    bool IsUniqueCraft() const { return _i_am_unique_craft; }
    /// The saved level of a craft by id, 0 when never built.
    static int SavedLevel(int craftId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine ShowSelection();
    /// Scrolls the list so that its block at `index` shows as the third row when it can; false without a list.
    bool ScrollListTo(int index);
    void FindListHolder();
    /// The craft every unique craft waits for: the third of the table, the first that gathers by the load.
    static constexpr int kUniqueNeedsCraft = 2;
    /// A unique craft waits while that craft is not built; shows the lock that names it.
    bool WaitsForGatheringCraft();
    std::string CraftTitle(const std::string& name) const;

    int _craftLvl = 0;
    int _craftDependencyLvl = 0;
    Ref<Perehodnik> _perehodnik;
    Ref<::ScrollView> _scrollRect;
    Ref<UiRect> _contentPanel;
    bool _i_am_unique_craft = false;
    std::string lang;
    RoutineHandle _selection;
};
