/*
 * Works out what one block of the craft window shows from the saved levels. BlockSettings runs the
 * three steps in the order they need: load the levels, choose between the locks and the buy area,
 * write the texts. A purchase hooks SetNextCraftLvl to the site's completion, which swaps in the
 * next level's price and refreshes the whole list, since other blocks may wait for this craft.
 * Unique crafts, told by their id, follow a shorter path with one required craft and a day lock.
 */
#include "economy/CraftBlock.h"

#include <algorithm>

#include "combat/TowerAttackable.h"
#include "economy/BuildingBase.h"
#include "economy/CraftEffect.h"
#include "economy/CraftManager.h"
#include "economy/TaskSystemBase.h"
#include "events/SavingCharacterHandler.h"
#include "frame/DayNightModel.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "services/AllAds.h"

namespace {

// The face of the buy button in the two colours of its state; the lips are the look's.
constexpr Skin kBuySkin{Color::Hex(0x9BE84A), CraftBlock::kBuyColor, Color::Hex(0x2F8426)};
constexpr Skin kUpgradeSkin{Color::Hex(0xFFD84A), CraftBlock::kUpgradeColor, Color::Hex(0xC5621A)};
/// The forester's station works without a cooldown, so its block has no cooldown line.
constexpr int kNoCooldownCraftId = 22;

// Null when there is no registry, so callers test the result before use.
CraftManager* Manager() {
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    return registry ? registry->CraftManager().Get() : nullptr;
}

const std::string& Word(std::string_view key) { return Localization::Get(key); }

// Template parts may be left unset; Show and Write then do nothing, which spares the callers a
// test for each part.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

/// The name of a craft of the table by id, empty outside it.
std::string NameOf(int craftId) {
    const CraftManager* manager = Manager();
    if (!manager || craftId < 0 || craftId >= static_cast<int>(manager->CraftType().size())) return {};
    return manager->CraftType()[static_cast<std::size_t>(craftId)].Name;
}

}  // namespace

int CraftBlock::SavedLevel(int craftId) { return CraftManager::SavedLevel(craftId); }

std::string CraftBlock::CraftTitle(const std::string& name) const { return Word("Crafts/" + name); }

void CraftBlock::OnEnable() {
    // A block the table has not filled yet has nothing to show.
    if (CraftName.empty()) return;
    // Ids from UniqueCraftAfter on are unique crafts. The flag is only ever set, so a block stays
    // unique once recognised.
    if (Manager() && CraftID >= Manager()->UniqueCraftAfter()) _i_am_unique_craft = true;
    if (_i_am_unique_craft) {
        // The locks are looked at again each time the window shows the block, so that a unique craft never opens
        // before the craft its supply waits for.
        LoadCraftParameters();
        CheckCraftAvailable();
        AdditionalDescription();
        // Comes after the level is loaded and the locks are chosen, because it reads that level
        // and has the final word on the day lock.
        UniqueDayBlock();
    } else if (I_need_more_descriptions) {
        AdditionalDescription();
    }
    UpdateLanguageUI();
}

void CraftBlock::OnDisable() {
    // Stopping the routine midway skips its last step, so the highlight is switched off by hand.
    _selection.Stop();
    Show(SelectionImg, false);
}

void CraftBlock::FindListHolder() {
    // A unique block takes no scroll view here, so ScrollListTo has nothing to scroll for it and
    // returns false.
    if (!_i_am_unique_craft && Object().Parent()) {
        if (Perehodnik* holder = Object().Parent()->Find<Perehodnik>()) {
            _perehodnik = holder;
            _scrollRect = holder->ScrollView;
            _contentPanel = holder->ContentPanel;
        }
    }
}

void CraftBlock::OnStart() {
    FindListHolder();
    // Remembered as the language of the current labels; UpdateLanguageUI rewrites them only when
    // it differs.
    lang = Localization::Language();
}

void CraftBlock::BtnUpgrade() {
    if (!Building) return;
    Building->ChangeState(BuildingState::Project, false);
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    if (registry && registry->CraftWindowOpenClose()) registry->CraftWindowOpenClose()->Close();
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 0);
    if (registry && registry->TaskSystem()) registry->TaskSystem()->GiveTask(nullptr);
    // Exactly once on the list, after every handler added before the purchase.
    Building->OnBuildingComplete.Remove(this, &CraftBlock::SetNextCraftLvl);
    Building->OnBuildingComplete.Add(this, &CraftBlock::SetNextCraftLvl);
    if (AllAds* ads = AllAds::instance) ads->ShowInterstitialAd("btn_craft", 2);
}

void CraftBlock::SetNextCraftLvl() {
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    if (registry && registry->CraftEffect()) registry->CraftEffect()->ApplyCraftEffect();
    _craftLvl = SavedLevel(CraftID);
    CraftManager* manager = Manager();
    if (manager) {
        manager->CheckAllBtnAvailable(true);
        // The old labels have to go first, because InitNextCraft is handed the same container for
        // the new level's price.
        ClearOldPrice();
        if (PriceBlock) manager->InitNextCraft(CraftID, _craftLvl, *PriceBlock);
        manager->SetBlockDependencyParameters(*this, CraftID);
    }
    // This block is a child of the same list, so the pass refreshes it too and no separate
    // BlockSettings call is needed.
    CheckDependencyBlock();
}

void CraftBlock::BlockSettings() {
    LoadCraftParameters();
    CheckCraftAvailable();
    UpdateText();
}

void CraftBlock::CheckCraftAvailableAfterUpgradeOther() { BlockSettings(); }

void CraftBlock::LoadCraftParameters() {
    _craftLvl = SavedLevel(CraftID);
    // Ids of 1000 and above mean no dependency, so no saved level is looked up for them.
    _craftDependencyLvl = CraftDependencyID >= kNoDependency ? 0 : SavedLevel(CraftDependencyID);
}

void CraftBlock::CheckCraftAvailable() {
    const CraftManager* manager = Manager();
    if (manager && CraftID >= manager->UniqueCraftAfter()) _i_am_unique_craft = true;
    // The maximum level overrules every lock, which is why it is tested first and returns.
    if (_craftLvl >= maxLvl) {
        MaxCraftLvl();
        return;
    }
    Show(PlugMaxLvl, false);
    SetBuyBtnColor();
    if (_i_am_unique_craft) {
        // Its only other lock is the day's.
        const bool waits = WaitsForGatheringCraft();
        Show(PlugCraftBefore, waits);
        SetPlug(false, !waits);
        // The day lock is only hidden here; UniqueDayBlock alone decides when to show it.
        if (waits) Show(PlugCurrentDay, false);
        return;
    }
    Show(PlugCraftBefore, false);
    // Dependencies hold only once built crafts can be upgraded.
    const bool canUpgrade = Prefs::GetInt(CraftManager::kCanUpgradeCraftsKey) != 0;
    // With a needed level of 2 and a dependency at level 1, the lock shows if upgrades are
    // allowed, and the buy area shows if they are not yet.
    if (_craftDependencyLvl < DependencyLvl && canUpgrade) {
        SetPlug(true, false);
    } else {
        SetPlug(false, true);
    }
    // Overrides the comparison above, where the level 0 loaded for a missing dependency could look
    // too low.
    if (CraftDependencyID >= kNoDependency) SetPlug(false, true);
    // Craft 0 has no predecessor, so the checks on CraftID - 1 below must not run for it.
    if ((manager && manager->NoCraftBeforeNeeded) || CraftID == 0) return;
    Show(PlugSaveCharacterFirst, CheckIfCharacterSavedNeeded());
    // With the previous craft built, the choice made above between dependency lock and buy area
    // stands.
    if (SavedLevel(CraftID - 1) > 0) return;
    // A tower may be skipped by the craft after it, but not by these two, which wait for it.
    if (IsTower(NameOf(CraftID - 1)) && CraftName != "tool_strong_axe" && CraftName != "end_portal") {
        // If craft 5 is an unbuilt tower, craft 6 needs only craft 4.
        if (SavedLevel(CraftID - 2) > 0) return;
    }
    // The lock for the previous craft replaces both the dependency lock and the buy area.
    SetPlug(false, false);
    Show(PlugCraftBefore, true);
}

bool CraftBlock::WaitsForGatheringCraft() {
    // Until the pickaxe is built only the start piles give wood and stone, too little for a station.
    return SavedLevel(kUniqueNeedsCraft) <= 0;
}

void CraftBlock::MaxCraftLvl() {
    // An earlier pass may have left any of these showing, so each is hidden before the maximum
    // plate appears.
    SetPlug(false, false);
    Show(PlugCraftBefore, false);
    Show(PlugSaveCharacterFirst, false);
    Show(PlugCurrentDay, false);
    Show(PlugMaxLvl, true);
}

void CraftBlock::SetBuyBtnColor() {
    if (!buyCraftImg) return;
    // Craft 4 at level 0 gets the buy colours once craft 3 has a saved level. Craft 0 and the
    // unique crafts need no predecessor for them.
    const bool firstBuild = _craftLvl == 0 && (CraftID == 0 || _i_am_unique_craft || SavedLevel(CraftID - 1) > 0);
    buyCraftImg->_style = buyCraftImg->_style.WithSkin(firstBuild ? kBuySkin : kUpgradeSkin);
}

void CraftBlock::UpdateText() {
    if (CraftName.empty()) return;
    // With a maximum of 3 the label shows at levels 1 and 2, and is emptied at 0 and 3.
    const bool levelShown = _craftLvl > 0 && _craftLvl < maxLvl;
    Write(CraftLvlText, levelShown ? Format("{0} {1}", Word("Main/word_lvl"), _craftLvl) : std::string{});
    if (!PlugTitleText.empty()) {
        Write(_plugText, Format("{0} {1}  {2} {3} ", Word("Main/word_need"), CraftTitle(PlugTitleText), DependencyLvl,
                                Word("Main/word_lvl")));
    }
    // Unique crafts all wait for the same craft, so its name is looked up by id, while a regular
    // block carries its predecessor's name. An empty name leaves the old text in place.
    const std::string before = _i_am_unique_craft ? NameOf(kUniqueNeedsCraft) : PlugCraftBeforeTitleText;
    if (!before.empty()) Write(_plugCraftBeforeText, Word("Main/word_craftLock") + " " + CraftTitle(before));
    Write(_craftUpgradeText, Word(_craftLvl == 0 ? "Main/word_craft" : "Main/word_upgrade"));
}

void CraftBlock::AdditionalDescription() {
    std::string suffix = "_desc";
    if (_i_am_unique_craft) {
        // Unique crafts change text later than regular ones: levels 0 and 1 keep "_desc", 2 takes
        // "_descOne", 3 and up "_descTwo". A regular craft moves to "_descOne" at level 1 and
        // stays there.
        if (_craftLvl == 2) suffix = "_descOne";
        if (_craftLvl >= 3) suffix = "_descTwo";
    } else if (_craftLvl > 0) {
        suffix = "_descOne";
    }
    Write(DescriptionText, Word("Crafts/" + CraftName + suffix));
}

void CraftBlock::UniqueDayBlock() {
    const CraftManager* manager = Manager();
    if (!_i_am_unique_craft || !manager) return;
    // The day only holds back the first build; from level 1 on the lock stays hidden.
    if (_craftLvl != 0) {
        Show(PlugCurrentDay, false);
        return;
    }
    // If unique ids start at 20, craft 22 reads entry 2. An id below the start would wrap to a
    // huge unsigned index, which the bound check on the next line turns away.
    const std::size_t index = static_cast<std::size_t>(CraftID - manager->UniqueCraftAfter());
    if (index >= manager->UniqueCraftDayBlock().size()) return;
    const int day = manager->UniqueCraftDayBlock()[index];
    Write(_craftDayPlugText, Format("{0} {1} {2}", Word("Main/word_need"), day, Word("Main/word_day")));
    // A craft of day 3 is early on days 1 and 2 and opens when the counter reaches 3. A missing
    // counter reads as day 1.
    const bool early = Prefs::GetInt(DayNightModel::kDaysCounterKey, 1) < day;
    // The lock that asks for the pickaxe comes first and covers the same place.
    Show(PlugCurrentDay, early && !WaitsForGatheringCraft());
}

void CraftBlock::UpdateLanguageUI() {
    if (Localization::Language() == lang) return;
    lang = Localization::Language();
    Write(TitleText, CraftTitle(CraftName));
    if (I_need_more_descriptions || _i_am_unique_craft) {
        AdditionalDescription();
        if (UniqueRepeatEffectTimeText) {
            Write(UniqueRepeatEffectTimeText, CraftID == kNoCooldownCraftId
                                                  ? std::string{}
                                                  : Format("{0} {1} {2}", Word("Main/word_cooldown"),
                                                           UniqueRepeatEffectTime, Word("Main/shortFormHourWord")));
        }
    } else {
        // Blocks without extra descriptions keep the base text whatever their level.
        Write(DescriptionText, Word("Crafts/" + CraftName + "_desc"));
    }
    // The level, lock and button words depend on the language too.
    UpdateText();
}

void CraftBlock::CheckBtnAvailable() {
    // Reads the saved level directly, so the answer does not depend on LoadCraftParameters having
    // run.
    if (_btnBuy) _btnBuy->SetInteractable(SavedLevel(CraftID) == 0);
}

void CraftBlock::SetBtnAvailable() {
    if (_btnBuy) _btnBuy->SetInteractable(true);
}

void CraftBlock::ClearOldPrice() {
    SceneObject* container = PriceBlock.Get();
    if (!container) return;
    // Hidden at once, so that the labels of the next level take their places in this frame already.
    for (const auto& label : container->Children()) {
        label->SetActive(false);
        label->Destroy();
    }
}

void CraftBlock::CheckDependencyBlock() {
    SceneObject* list = Object().Parent();
    if (!list) return;
    for (const auto& child : list->Children()) {
        // Children that are not craft blocks are passed over.
        if (CraftBlock* block = child->Find<CraftBlock>()) block->BlockSettings();
    }
}

void CraftBlock::SnapTo() {
    if (CraftDependencyID >= kNoDependency) return;
    // The craft id serves as a child index below, so the list's blocks must stand in id order.
    const int needed = CraftDependencyID;
    if (!ScrollListTo(needed)) return;
    SceneObject& list = *Object().Parent();
    if (CraftBlock* block = list.Child(needed).Find<CraftBlock>()) {
        // An earlier highlight still running would switch the new one off too soon: pressed again
        // after 1 second, it would last only 0.5. The routine runs on the target block, whose own
        // OnDisable can then stop it.
        block->_selection.Stop();
        block->_selection = block->StartRoutine(block->ShowSelection());
    }
}

// Uses the block's place among its siblings, so it does not rely on ids matching the order.
void CraftBlock::ScrollIntoView() { ScrollListTo(Object().SiblingIndex()); }

bool CraftBlock::ScrollListTo(int index) {
    // Also before this block's start, when the tutorial points at it on the window's first opening.
    if (!_scrollRect) FindListHolder();
    SceneObject* list = Object().Parent();
    if (!_scrollRect || !_contentPanel || !list || index < 0 || index >= list->ChildCount()) return false;
    // The rectangles read below are only current after a layout pass.
    Ui::LayOut();
    // The block shows as the third row when it can.
    const UiRect* target = list->Child(std::max(index - 2, 0)).Find<UiRect>();
    const UiRect* view = _scrollRect->Object().Find<UiRect>();
    if (target && view) {
        // For index 5 the target is row 3, which puts the block third. Both edges move together
        // while scrolling, so their distance does not depend on the present offset. Dividing by
        // the scale turns screen units into the view's own: edges at 900 and 600 with a scale of
        // 1.5 give 200.
        const float shift = (_contentPanel->ScreenRect().max.y - target->ScreenRect().max.y) / view->Transform().scale;
        _scrollRect->SetOffset(shift);
    }
    return true;
}

Routine CraftBlock::ShowSelection() {
    Show(SelectionImg, true);
    co_await Seconds{kSelectionSeconds};
    Show(SelectionImg, false);
}

bool CraftBlock::IsTower(const std::string& craftName) {
    const std::string_view prefix = TowerAttackable::kCraftNamePrefix;
    // Searching backwards from position 0 can match only at the start of the name. Exactly one
    // character must follow the prefix, so longer names that begin the same way are not towers.
    return craftName.rfind(prefix, 0) == 0 && craftName.size() == prefix.size() + 1;
}

bool CraftBlock::CheckIfCharacterSavedNeeded() {
    for (int tower = 0; tower < towersAmount; ++tower) {
        if (CraftName == TowerAttackable::CraftName(tower)) {
            // The saved key ends in the tower's index, not the craft id. Names that match no tower
            // below towersAmount fall through to false.
            return Prefs::GetInt(SavingCharacterHandler::kCharacterSavedKeyPrefix + std::to_string(tower)) != 1;
        }
    }
    return false;
}

// Passing false twice hides both, which leaves the place to one of the other locks.
void CraftBlock::SetPlug(bool plug, bool buyCraft) {
    Show(Plug, plug);
    Show(BuyCraft, buyCraft);
}
