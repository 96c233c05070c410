#pragma once

#include <string>
#include <vector>

#include "economy/CraftType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class CraftBlock;
class CraftEffect;
class PriceBlock;

/// The craft table: every craft's row, its block in the craft window and its construction site. At its first frame it
/// builds the window, gives each site its identity, price and build time, restores the sites and re-applies the crafts'
/// effects; afterwards it prices each craft's next level.
class CraftManager : public Component {
public:
    static constexpr const char* kCraftLevelKeyPrefix = "craft_lvl_";
    /// A craft's saved level; a negative one, which no game stores, reads as not built.
    static int SavedLevel(int craftId);
    static constexpr const char* kBuildingProgressKeyPrefix = "current_building_progress_";
    static constexpr const char* kDiscountKeyPrefix = "price_discount_";
    static constexpr const char* kCanUpgradeCraftsKey = "can_upgrade_crafts";
    static constexpr const char* kCheatCraftPriceKey = "cheat_craft_price";

    // Set in the scene.
    /// Debug price mode: every price is 1.
    bool _testing = false;
    /// A finished site at once starts the next block's craft.
    bool creativeModOn = false;
    /// Hides the sites' world canvases.
    bool creativeBuildingUIOff = false;
    /// Added to a site's level when its models are chosen.
    int plusBuiltModelLvl = 0;
    std::vector<int> _testBuildingID;
    /// Turns off the blocks' lock that asks for the previous craft.
    bool NoCraftBeforeNeeded = false;
    /// The foreman's build-speed factor; multiplies every hammer hit.
    float _foremanBuildingSpeedMulti = 1;
    /// The foreman's storage factor, an integer; it always multiplies storage capacities.
    int _foremanStorageSpaceMulti = 1;
    /// Price factor of every level above the first.
    float _balancePriceCoef = 1;
    Template<CraftBlock> _craftBlockTemplate;
    Template<CraftBlock> _craftBlockTemplateUnique;
    Template<PriceBlock> _priceBlockTemplate;
    /// The regular list; its children are the regular blocks in id order.
    Ref<SceneObject> _blockParent;
    /// The unique list.
    Ref<SceneObject> _blockParentUnique;
    Ref<::CraftEffect> _craftEffect;
    /// Id of the first unique craft.
    int _uniqueCraftAfter = 0;
    /// For unique craft id i, entry i - `_uniqueCraftAfter` is the day from which it may be built.
    std::vector<int> _uniqueCraftDayBlock;
    std::vector<::CraftType> _craftType;

    bool Testing() const { return _testing; }
    SceneObject* BlockParent() const { return _blockParent.Get(); }
    int UniqueCraftAfter() const { return _uniqueCraftAfter; }
    const std::vector<int>& UniqueCraftDayBlock() const { return _uniqueCraftDayBlock; }
    const std::vector<::CraftType>& CraftType() const { return _craftType; }

    /// `state` true: a built regular craft cannot be bought again until "can_upgrade_crafts" is set; false: every
    /// regular buy button is interactable. Unique blocks are left alone.
    void CheckAllBtnAvailable(bool state);
    /// Re-prices the regular crafts of `group` after its discount changed.
    void ReInitAllPrices(::CraftGroup group);
    /// Replaces the site's price by that of `level` and puts its labels under `priceContainer`; recomputes the build
    /// time.
    void InitNextCraft(int craftId, int level, SceneObject& priceContainer);
    /// Writes the dependency of the craft's current level into its block.
    void SetBlockDependencyParameters(CraftBlock& block, int craftId);
    /// Every regular block reloads its levels, locks and texts.
    void UpdateCraftsAvailability();
    /// The saved price multiplier of `group`, 1 when none is saved.
    float GetSavedDiscount(::CraftGroup group) const;

    // Debug operations.
    void GoTesting();
    void InitBlocks();
    /// Saves the craft's current level as built and sets its level to 1.
    void SetDoneBuilding(int craftId);

    /// The price of slot `slot` of `level` of the craft, in units.
    int SetPrice(int craftId, int level, int slot) const;
    /// The block of a craft, or null before the first frame.
    CraftBlock* Block(int craftId) const;

protected:
    void OnStart() override;

private:
    void AddBlock(int craftId);
    void SetBlockParameters(CraftBlock& block, int craftId);
    void SetBuildingParameters(int craftId);
    void InitPrice(int craftId, SceneObject& priceContainer);
    void CreatePriceBlock(int craftId, int level, SceneObject& priceContainer);
    void SetNeededResToBuilding(int craftId, ResourceType type, int amount);
    void SetBuildingTime(int craftId);
    void ClearPriceLists(int craftId);
    bool IsUnique(int craftId) const { return craftId >= _uniqueCraftAfter; }

    std::vector<Ref<CraftBlock>> _blocks;
};
