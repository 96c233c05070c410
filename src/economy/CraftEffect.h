#pragma once

#include <string>

#include "platform/scene/Component.h"

class BuildingBase;
class Button;
class CraftManager;
class FadingManager;
class OpenCloseSelf;
class RateUs;
enum class ResourceType : int;

/// Turns a finished craft into what it brings: bigger and unlocked storages, more per stroke and per node, cheaper
/// groups, stronger and tougher characters, a bigger backpack, free characters, rescues, buttons, the exit portal's
/// window and one step of territory progress. A craft just finished applies it in full; at start-up every craft is
/// applied once more in load mode, which restores only what lives in the running scene (unlocks and buttons), since
/// the rest was saved when the craft was finished.
class CraftEffect : public Component {
public:
    // Saved keys written here.
    /// Units taken per tool stroke, by resource name, default 1.
    static constexpr const char* kGatherByOneTimeKey = "GATHER_BY_ONE_TIME_{0}";
    /// Followed by the rescue id: 1 once that rescue has been unlocked.
    static constexpr const char* kUnlockSaveCharacterKey = "unlock_save_character_{0}";
    /// Followed by the rescue id: 1 while that captive may be rescued; the rescue sets it back to 0.
    static constexpr const char* kCanSaveCharacterKey = "CAN_SAVE_CHARACTER_{0}";
    /// Followed by the id: 1 once that free character has been given.
    static constexpr const char* kGiveFreeCharacterKey = "give_free_character_";
    /// Followed by the id: 1 once that advice has been shown.
    static constexpr const char* kAdviseAfterCraftKey = "advise_after_craft_";

    /// Seconds of game time between a free character's gift and its arrival through the portal.
    static constexpr float kFreeCharacterDelay = 5;

    // Set by the scene.
    bool _shopFromBegining = false;      // not read
    int _showBoostBtnAfterCraftNmb = 9;  // finished crafts from which the boost button shows
    Ref<::RateUs> _rateUs;
    Ref<OpenCloseSelf> _openClosePortalEndGameWindow;
    Ref<::CraftManager> _craftManager;
    Ref<::FadingManager> _fadingManager;
    int _plusStoragePlace = 8;    // capacity step of a storage craft, in units
    float _multiResFromToos = 0;  // added to a node type's amount multiplier per strong-tool level
    Ref<Button> _shopBtn;
    Ref<Button> _boostBtn;
    Ref<SceneObject> _airdropBtn;
    float _multiTerritoryBuilding = 1;   // passed with every territory progress step
    float _multiTerritoryStorage = 1;    // not read
    float _multiTerritoryTool = 1;       // not read
    float _multiTerritoryEquipment = 1;  // not read
    // Factors applied to the group discounts per workbench level from level 2.
    float _discountBuildingPrice = 1;
    float _discountToolsPrice = 1;
    float _discountEquipmentPrice = 1;
    Ref<SceneObject> _bntSummonCharacter;
    Ref<SceneObject> _bntX2Speed;
    Ref<SceneObject> _bntPlane;  // not read
    Ref<Button> _bntCharacterUpgrades;

    /// Load mode: set by the caller before each start-up apply, cleared at the end of every `ApplyCraftEffect`.
    bool _load = false;

    /// Applies the current craft: outside load mode the dispatcher's active site, in load mode the site taken last.
    virtual void ApplyCraftEffect();
    /// Takes the site's id, name and its level by id.
    virtual void TakeCurrentBuildingParameters(BuildingBase& buildingBase);
    /// Load mode, take the site, apply: what the craft table does for every craft at start-up.
    void LoadCraftEffects(BuildingBase& building);

    /// The shop button is made pressable and shown.
    void ActivateBtnsAfterTutor();
    /// Shows and enables `btn` from `neededCraftNmb` finished crafts on; hides and disables it below.
    void ShowBtnAfterCraftNmb(Button* btn, int neededCraftNmb);
    /// The call-a-plane button shows once the first tower stands, and always on the second map.
    void ShowAirdropBtn();
    /// Outside load mode: built crafts may be upgraded from now on, and every regular buy button is pressable.
    void CanUpgradeCrafts();
    /// Whether the craft's level by name is above `moreThenLvl`.
    bool CanUpgrade(const std::string& craftName, int moreThenLvl) const;
    /// The id of the first row of the craft table with that name; 0 when none has it.
    int GetCraftIDByName(const std::string& craftName) const;
    /// Outside load mode, the rate-us window.
    void ShowRateUs(int showNmb);

    int BuildingID() const { return _buildingID; }
    int BuildingLvl() const { return _buildingLvl; }
    const std::string& BuildingName() const { return _buildingName; }
    /// The tutorial step whose hint a craft last brought up; -1 before any.
    int CurrentTutor() const { return _currentTutor; }

protected:
    void OnStart() override;

private:
    void ApplyByName();

    // The steps of the effects.
    void StorageStep(ResourceType type);
    void UnlockStorage(ResourceType type) const;
    void GatherStep(ResourceType type) const;
    void AmountStep(ResourceType type) const;
    void DiscountStep() const;
    /// Shows `btn` once `craftName` is built, and before that only on the second map.
    void ButtonRule(SceneObject* btn, const std::string& craftName) const;
    void FoodUpgradesButton() const;
    void UnlockRescue(int id) const;
    void GiveFreeCharacter(int id);
    void ShowAdvise(int id) const;
    void ToolComplete() const;
    void BuildComplete() const;

    Routine FreeCharacterArrives();
    Routine ShowTutorialHint();

    bool DebugPrices() const;
    static int LevelByName(const std::string& craftName);

    int _buildingID = 0;
    int _buildingLvl = 0;
    std::string _buildingName;
    int _currentTutor = -1;
};
