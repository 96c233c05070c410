/*
 * Builds the craft window from the craft table and keeps the prices of the construction sites in
 * step with it. A row's index is the craft id, used alike for its block, its site and its saved
 * keys. At start the price mode is read first, then each row gets its block, its site's identity,
 * price and saved state, and finally its effect. Later, InitNextCraft moves one craft on to
 * another level and ReInitAllPrices refreshes a group after a discount. Both lead to
 * CreatePriceBlock, which gives the label and the site the same amount.
 */
#include "economy/CraftManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/BuildingBase.h"
#include "economy/CraftBlock.h"
#include "economy/CraftEffect.h"
#include "economy/PriceBlock.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace {

// Nearest integer, an exact half to the even one.
int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

std::string LevelKey(int craftId) { return CraftManager::kCraftLevelKeyPrefix + std::to_string(craftId); }

}  // namespace

// The order matters: SetPrice reads the mode set by GoTesting while the blocks are built, and the
// button check can only reach blocks that already exist.
void CraftManager::OnStart() {
    GoTesting();
    InitBlocks();
    CheckAllBtnAvailable(true);
}

// Overwrites the value set in the scene; only a saved 1 turns the mode on.
void CraftManager::GoTesting() { _testing = Prefs::GetInt(kCheatCraftPriceKey) == 1; }

void CraftManager::InitBlocks() {
    for (const Ref<CraftBlock>& block : _blocks) {
        if (CraftBlock* old = block.Get()) old->Object().Destroy();
    }
    // Sized in full before the loop because AddBlock writes by index. Until its turn comes, a
    // craft's entry is null, and Block returns null for it.
    _blocks.assign(_craftType.size(), {});
    for (int id = 0; id < static_cast<int>(_craftType.size()); ++id) AddBlock(id);
}

// The clamp keeps the level usable as an index from below: -1 becomes 0. There is no upper limit,
// so callers compare it with the number of price rows themselves.
int CraftManager::SavedLevel(int craftId) { return std::max(0, Prefs::GetInt(LevelKey(craftId))); }

CraftBlock* CraftManager::Block(int craftId) const {
    if (craftId < 0 || craftId >= static_cast<int>(_blocks.size())) return nullptr;
    return _blocks[craftId].Get();
}

// Sets up one craft from its row. The site gets its id and name before LoadSavedState and before
// the effect, which looks up its level by that id. A missing template or parent costs only the
// block: the site is still priced and restored.
void CraftManager::AddBlock(int craftId) {
    const bool unique = IsUnique(craftId);
    const Template<CraftBlock>& source = unique ? _craftBlockTemplateUnique : _craftBlockTemplate;
    SceneObject* parent = unique ? _blockParentUnique.Get() : _blockParent.Get();
    CraftBlock* block = nullptr;
    if (source && parent) {
        block = &Instantiate(source, *parent);
        _blocks[craftId] = block;
        SetBlockParameters(*block, craftId);
    }
    SetBuildingParameters(craftId);
    BuildingBase* site = _craftType[craftId].Building.Get();
    SceneObject* container = block ? block->PriceBlock.Get() : nullptr;
    if (container) {
        InitPrice(craftId, *container);
    } else {
        // Without a block the site still needs its price.
        ClearPriceLists(craftId);
        const int level = SavedLevel(craftId);
        const int levels = static_cast<int>(_craftType[craftId].PriceMulti.size());
        // The saved level is the index of the next level to buy: at 0 the first row is priced, and
        // at 3 of 3 no price is left to set.
        if (site && level < levels) {
            const std::vector<PriceBlockType>& slots = _craftType[craftId].PriceMulti[level].Price;
            for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
                SetNeededResToBuilding(craftId, slots[slot].resourceType, SetPrice(craftId, level, slot));
            }
        }
    }
    if (!site) return;
    site->LoadSavedState(craftId);
    if (CraftEffect* effect = _craftEffect.Get()) {
        // Load mode has to be set for every craft, as ApplyCraftEffect clears it each time.
        // Otherwise the effect would be applied as if the craft had just been finished.
        effect->_load = true;
        effect->TakeCurrentBuildingParameters(*site);
        effect->ApplyCraftEffect();
    }
}

void CraftManager::SetBlockParameters(CraftBlock& block, int craftId) {
    const ::CraftType& row = _craftType[craftId];
    block.CraftID = craftId;
    block.maxLvl = static_cast<int>(row.PriceMulti.size());
    block.CraftName = row.Name;
    block.Object().SetName("craft_block " + row.Name);
    if (Image* icon = block.Icon.Get()) icon->_emoji = row.Icon;
    if (::Text* title = block.TitleText.Get()) title->SetText(Localization::Get("Crafts/" + row.Name));
    if (::Text* description = block.DescriptionText.Get()) {
        description->SetText(Localization::Get("Crafts/" + row.Name + "_desc"));
    }
    block.I_need_more_descriptions = row.I_need_more_descriptions;
    block.AdditionalDescriptionOne = row.AdditionalDescriptionOne;
    block.AdditionalDescriptionTwo = row.AdditionalDescriptionTwo;
    block.UniqueRepeatEffectTime = row.UniqueRepeatEffectTime;
    if (::Text* cooldown = block.UniqueRepeatEffectTimeText.Get()) {
        // Craft 22 has no cooldown of its own.
        cooldown->SetText(craftId == 22 ? std::string()
                                        : Localization::Get("Main/word_cooldown") + " " + row.UniqueRepeatEffectTime +
                                              " " + Localization::Get("Main/shortFormHourWord"));
    }
    block.Building = row.Building;
    // When the site completes, it calls the block's SetNextCraftLvl.
    if (BuildingBase* site = row.Building.Get()) site->OnBuildingComplete.Add(&block, &CraftBlock::SetNextCraftLvl);
    // The dependency is written before BlockSettings runs, so the block already holds its lock
    // data by then.
    SetBlockDependencyParameters(block, craftId);
    block.BlockSettings();
}

void CraftManager::SetBuildingParameters(int craftId) {
    BuildingBase* site = _craftType[craftId].Building.Get();
    if (!site) return;
    site->BuildingID = craftId;
    site->BuildingName = _craftType[craftId].Name;
    site->CraftGroup = _craftType[craftId].CraftGroup;
    SetBuildingTime(craftId);
}

void CraftManager::SetBuildingTime(int craftId) {
    if (BuildingBase* site = _craftType[craftId].Building.Get()) {
        site->CountBuildingTime(_craftType[craftId].BuildingTime, _craftType[craftId].BuildingTimeMulti);
    }
}

void CraftManager::InitPrice(int craftId, SceneObject& priceContainer) {
    CreatePriceBlock(craftId, SavedLevel(craftId), priceContainer);
}

// Does nothing when the level has no price row, as with a craft built to its last level. Otherwise
// it appends to the site's lists, so InitNextCraft and ReInitAllPrices clear them first.
void CraftManager::CreatePriceBlock(int craftId, int level, SceneObject& priceContainer) {
    const ::CraftType& row = _craftType[craftId];
    if (level < 0 || level >= static_cast<int>(row.PriceMulti.size())) return;
    const std::vector<PriceBlockType>& slots = row.PriceMulti[level].Price;
    ResourcesInstance* resources = ResourcesInstance::Instance.Get();
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        const int price = SetPrice(craftId, level, slot);
        // Labels are optional: without the template the site below still receives its amounts.
        if (_priceBlockTemplate) {
            PriceBlock& label = Instantiate(_priceBlockTemplate, priceContainer);
            ResourceStorage* storage = resources ? resources->GetConcreteStorage(slots[slot].resourceType) : nullptr;
            if (Image* icon = label.Icon.Get(); icon && storage) icon->_emoji = storage->Icon();
            if (::Text* text = label.Text.Get()) text->SetText(std::to_string(price));
        }
        SetNeededResToBuilding(craftId, slots[slot].resourceType, price);
    }
}

// The two lists run in parallel: entry i of one is the resource, entry i of the other its amount.
// They must be filled and cleared together.
void CraftManager::SetNeededResToBuilding(int craftId, ResourceType type, int amount) {
    if (BuildingBase* site = _craftType[craftId].Building.Get()) {
        site->ResType.push_back(type);
        site->maxResAmount.push_back(amount);
    }
}

void CraftManager::ClearPriceLists(int craftId) {
    if (BuildingBase* site = _craftType[craftId].Building.Get()) {
        site->ResType.clear();
        site->maxResAmount.clear();
    }
}

// Debug mode returns before any lookup; otherwise an id, level or slot out of range throws. With a
// base of 5, a discount of 0.5 and a coefficient of 1.5, level 0 gives 2.5, rounded to the even 2,
// and level 1 gives 3.75, rounded to 4. Unique crafts ignore the discount.
int CraftManager::SetPrice(int craftId, int level, int slot) const {
    if (_testing) return 1;
    const ::CraftType& row = _craftType.at(craftId);
    const float base = static_cast<float>(row.PriceMulti.at(level).Price.at(slot).price);
    const float coef = level > 0 ? _balancePriceCoef : 1.f;
    const float discount = IsUnique(craftId) ? 1.f : GetSavedDiscount(row.CraftGroup);
    return Nearest(coef * (discount * base));
}

float CraftManager::GetSavedDiscount(::CraftGroup group) const {
    // The key must be composed exactly as in CraftEffect::DiscountStep, which writes it.
    return Prefs::GetFloat(std::string(kDiscountKeyPrefix) + std::string(CraftGroupName(group)), 1);
}

// The old price is cleared first, since CreatePriceBlock only appends. Past the last level nothing
// is added and the lists stay empty.
void CraftManager::InitNextCraft(int craftId, int level, SceneObject& priceContainer) {
    ClearPriceLists(craftId);
    CreatePriceBlock(craftId, level, priceContainer);
    SetBuildingTime(craftId);
}

void CraftManager::ReInitAllPrices(::CraftGroup group) {
    // Stops before the unique crafts, whose prices take no discount.
    for (int id = 0; id < std::min(_uniqueCraftAfter, static_cast<int>(_craftType.size())); ++id) {
        BuildingBase* site = _craftType[id].Building.Get();
        if (!site || site->CraftGroup != group) continue;
        ClearPriceLists(id);
        CraftBlock* block = Block(id);
        // Old labels go before InitPrice adds new ones; otherwise both prices would stand in the
        // block.
        if (block) block->ClearOldPrice();
        if (SceneObject* container = block ? block->PriceBlock.Get() : nullptr) {
            InitPrice(id, *container);
        }
    }
}

void CraftManager::SetBlockDependencyParameters(CraftBlock& block, int craftId) {
    const ::CraftType& row = _craftType.at(craftId);
    const int level = SavedLevel(craftId);
    // Reached when every level is built, for example level 3 with three price rows; the lock's
    // title and icon are then left as they are.
    if (level >= static_cast<int>(row.PriceMulti.size())) {
        block.CraftDependencyID = 1000;
        return;
    }
    if (craftId > 0) block.PlugCraftBeforeTitleText = _craftType[craftId - 1].Name;
    // Each level has its own dependency entry: a craft at level 1 uses entry 1. If the list is
    // shorter, the block keeps the values it has.
    if (level < static_cast<int>(row.craftDependencies.size())) {
        const CraftDependencies& dependency = row.craftDependencies[level];
        block.CraftDependencyID = dependency.DependensyFromCraftID;
        block.DependencyLvl = dependency.LvlNeeded;
        // The id is passed to the block in any case, but name and icon are taken only from a row
        // that exists.
        if (dependency.DependensyFromCraftID >= 0 &&
            dependency.DependensyFromCraftID < static_cast<int>(_craftType.size())) {
            const ::CraftType& needed = _craftType[dependency.DependensyFromCraftID];
            if (Image* icon = block.PlugIcon.Get()) icon->_emoji = needed.Icon;
            block.PlugTitleText = needed.Name;
        }
    }
}

void CraftManager::CheckAllBtnAvailable(bool state) {
    // The smaller of the two bounds keeps the loop within the blocks that exist; before InitBlocks
    // it is 0 and nothing happens.
    const int regular = std::min(_uniqueCraftAfter, static_cast<int>(_blocks.size()));
    // Once upgrades are allowed, the locking pass is skipped altogether.
    if (state && Prefs::GetInt(kCanUpgradeCraftsKey) == 1) return;
    for (int id = 0; id < regular; ++id) {
        CraftBlock* block = Block(id);
        if (!block) continue;
        if (state) {
            block->CheckBtnAvailable();
        } else {
            block->SetBtnAvailable();
        }
    }
}

void CraftManager::UpdateCraftsAvailability() {
    const int regular = std::min(_uniqueCraftAfter, static_cast<int>(_blocks.size()));
    for (int id = 0; id < regular; ++id) {
        if (CraftBlock* block = Block(id)) block->CheckCraftAvailableAfterUpgradeOther();
    }
}

// Changes saved values only; blocks and sites already running are not refreshed. For craft 4 at
// level 2 it writes "current_building_progress_4_2" and then sets the level to 1. With no saved
// level it uses 1.
void CraftManager::SetDoneBuilding(int craftId) {
    const int level = Prefs::GetInt(LevelKey(craftId), 1);
    Prefs::SetInt(std::string(kBuildingProgressKeyPrefix) + std::to_string(craftId) + "_" + std::to_string(level), 3);
    Prefs::SetInt(LevelKey(craftId), 1);
}
