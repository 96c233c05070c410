/*
 * Takes a construction or tool site through its cycle of collecting the price, being built and
 * being done, and saves each stage. Carriers reserve and deliver resources through NeededResType,
 * AddFuture and AddAmount; the last delivery starts building, and AddBuildingProgress then gathers
 * work until the level is finished. Changes go through StartStateChange, which waits a moment
 * before ChangeState runs the matching Enter method. The Enter methods serve both live play and
 * loading: on a load they restore what is seen and who works, without saving again, playing sounds
 * or raising the level. The saved delivery slots and the active-building key are shared by all
 * sites, so one site is meant to be in progress at a time.
 */
#include "economy/BuildingBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/Foreman.h"
#include "economy/BuildingView.h"
#include "economy/CraftBlock.h"
#include "economy/CraftManager.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/TaskSystemBase.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"

namespace {

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

CraftManager* Crafts() {
    InstanceCollection* registry = Registry();
    return registry ? registry->CraftManager().Get() : nullptr;
}

Foreman* TheForeman() {
    InstanceCollection* registry = Registry();
    CharactersContainer* roster = registry ? registry->CharactersContainer().Get() : nullptr;
    return roster ? roster->Foreman() : nullptr;
}

void PlaySound(const std::string& name) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Play(name);
}

void Haptic(const char* preset) {
    if (PlayHaptic* haptic = PlayHaptic::instance.Get()) haptic->PlayHapticPreset(preset);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.Get()) target->SetActive(shown);
}

/// Switches an effect on afresh, so that it plays again although it is still on from the last time.
void Replay(const Ref<SceneObject>& effect) {
    Show(effect, false);
    Show(effect, true);
}

// Nearest integer, an exact half to the even one, in single precision.
int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

::BuildingBase* SiteTarget::BuildingBase() const {
    // The downcast is valid only if the SiteTarget really is part of a BuildingBase; any other
    // derived class would make it undefined behaviour.
    return const_cast<::BuildingBase*>(static_cast<const ::BuildingBase*>(this));
}

void BuildingBase::OnCreate() {
    if (SceneObject* canvas = _miniCanvas.Get()) {
        // The canvas keeps its tilt towards the camera but faces the same way whatever the site's own turn.
        Vec3 angles = EulerAngles(canvas->Rotation());
        angles.y = 0;
        canvas->SetRotation(Euler(angles));
    }
    SetCanvasScale();
    // The slot arrays have their full length from here on, whatever the price lists, because other
    // methods index them without a check. LoadSavedState therefore has to come after OnCreate.
    FutureResAmount.assign(kSlots, 0);
    CurrentResAmount.assign(kSlots, 0);
    _buildingModel.clear();
    _builtModel.clear();
    if (SceneObject* container = _buildingModelContainer.Get()) {
        for (const auto& child : container->Children()) _buildingModel.emplace_back(child.get());
    }
    if (SceneObject* container = _builtModelContainer.Get()) {
        for (const auto& child : container->Children()) _builtModel.emplace_back(child.get());
    }
}

void BuildingBase::OnStart() {
    InstanceCollection* registry = Registry();
    if (FadingManager* fading = registry ? registry->FadingManager().Get() : nullptr) {
        // The canvas size depends on the territory level, so it is worked out again whenever that
        // level rises.
        fading->OnTerrLvlUp.Add(this, &BuildingBase::SetCanvasScale);
    }
}

void BuildingBase::SetCanvasScale() {
    SceneObject* canvas = _miniCanvas.Get();
    if (!canvas) return;
    // The step runs from 1 to 10: territory level 0 gives 1, level 3 gives 4, and level 9 and
    // above give 10, where the canvas stops growing.
    const float t = static_cast<float>(std::min(Prefs::GetInt(FadingManager::kLevelKey), 9) + 1);
    canvas->SetLocalScale(baseCanvasScale * (1 + terrCoefCanvasScale * t));
    Vec3 position = canvas->LocalPosition();
    // Scale and height are derived from the base values and not from the current ones, so repeated
    // calls do not add up.
    position.y = baseCanvasYpos + terrPlusCanvasYpos * t;
    canvas->SetLocalPosition(position);
}

// Progress is kept per building and per level: building 2 at level 1 uses the prefix followed by
// 2_1. A new level thus starts with a key of its own.
std::string BuildingBase::ProgressKey(int level) const {
    return std::string(CraftManager::kBuildingProgressKeyPrefix) + std::to_string(BuildingID) + "_" +
           std::to_string(level);
}

int BuildingBase::GetBuildingLvl() const {
    return Prefs::GetInt(std::string(CraftManager::kCraftLevelKeyPrefix) + std::to_string(BuildingID));
}

// This level is kept by name beside the one kept by id, so sites with the same name share it and
// it can be higher than the level of one of them.
int BuildingBase::GetBuildingNameLvl() const {
    return Prefs::GetInt(std::string(CraftManager::kCraftLevelKeyPrefix) + BuildingName);
}

int BuildingBase::SavedSiteState() const { return Prefs::GetInt(ProgressKey(GetBuildingLvl())); }

void BuildingBase::SaveCurrentResAmount(int ID, int value) {
    // The ID here is a price slot and not a building. The key names no site, so the values belong
    // to whichever site is collecting.
    Prefs::SetInt(kCurrentResAmountKeyPrefix + std::to_string(ID), value);
}

void BuildingBase::ResetCurrentResAmount() {
    for (int slot = 0; slot < kSlots; ++slot) SaveCurrentResAmount(slot, 0);
}

void BuildingBase::CountBuildingTime(int baseTime, float multiTime) {
    const int level = GetBuildingLvl();
    // The time grows in a straight line with the level. With a base of 10 and a factor of 0.25,
    // level 1 gives 12.5, rounded to 12, and level 3 gives 17.5, rounded to 18, since halves go to
    // the even number.
    BuildingTime = static_cast<float>(
        Nearest(static_cast<float>(baseTime) + static_cast<float>(baseTime) * static_cast<float>(level) * multiTime));
}

// --- The price slots ---

ResourceType BuildingBase::NeededResType() {
    const int slots = std::min(static_cast<int>(ResType.size()), kSlots);
    for (int slot = 0; slot < slots; ++slot) {
        // What counts is the promised amount and not the delivered one, so two carriers are not
        // sent for the same units. With a price of 10, 8 promised and a capacity of 5, the trip is
        // for 2.
        const int missing = maxResAmount[slot] - FutureResAmount[slot];
        if (missing <= 0) continue;
        InstanceCollection* registry = Registry();
        const CharacterStats* stats = registry ? registry->CharacterStats().Get() : nullptr;
        const int capacity = stats ? stats->CurrentBackpackCapacity : 1;
        // The slot and the size of the trip are left in fields for the caller. AddFuture relies on
        // this slot, so a reservation has to follow its own query before another one replaces it.
        _resTypeID = slot;
        resAmount = std::min(missing, capacity);
        return ResType[slot];
    }
    // Here the whole price is promised, though some of it may still be on its way; _resTypeID and
    // resAmount keep the values of the last successful query.
    return ResourceType::None;
}

void BuildingBase::AddFuture(int value) {
    if (_resTypeID < 0 || _resTypeID >= kSlots) return;
    FutureResAmount[_resTypeID] += value;
}

void BuildingBase::ReleaseReserved(int amount, ResourceType type) {
    // The promise goes back to the slot of the trip's resource, whichever slot was asked for last; it never falls
    // below what that slot has already received.
    const int slots = std::min(static_cast<int>(ResType.size()), kSlots);
    for (int slot = 0; slot < slots; ++slot) {
        if (ResType[slot] != type) continue;
        // With 4 delivered and 9 promised, giving back 5 leaves 4; giving back 7 would leave 2 and
        // is held at 4.
        FutureResAmount[slot] = std::max(CurrentResAmount[slot], FutureResAmount[slot] - amount);
        return;
    }
}

// An empty price counts as delivered, so a site without one goes straight on to building.
bool BuildingBase::AllSlotsDelivered() const {
    const int slots = std::min(static_cast<int>(maxResAmount.size()), kSlots);
    for (int slot = 0; slot < slots; ++slot) {
        if (CurrentResAmount[slot] < maxResAmount[slot]) return false;
    }
    return true;
}

void BuildingBase::AddAmount(int value, ResourceType type) {
    int slot = 0;
    for (int i = 0; i < std::min(static_cast<int>(ResType.size()), kSlots); ++i) {
        if (ResType[i] == type) {
            slot = i;
            break;
        }
    }
    CurrentResAmount[slot] += value;
    // A delivery is already promised; one that was not still keeps delivered <= promised.
    FutureResAmount[slot] = std::max(FutureResAmount[slot], CurrentResAmount[slot]);
    // Each delivery is saved at once, so a restart in the middle of collecting resumes with the
    // units already brought.
    SaveCurrentResAmount(slot, CurrentResAmount[slot]);
    if (BuildingView* view = _view.Get(); view && slot < static_cast<int>(maxResAmount.size())) {
        view->UpdatePriceBar(slot, CurrentResAmount[slot], maxResAmount[slot]);
        view->UpdatePriceText(slot, CurrentResAmount[slot], maxResAmount[slot]);
    }
    // Deliveries arriving after the price is full still land here; StartStateChange ignores them
    // while the change is pending, and after it the state is no longer Project.
    if (_active && _state == BuildingState::Project && AllSlotsDelivered()) StartStateChange(BuildingState::Building);
}

bool BuildingBase::TakeTask(Character& character) {
    // The query also sets the slot and the trip size as a side effect. With nothing left to
    // promise, the carrier waits on the site and joins both building events, which the Enter
    // methods clear after raising; the result false means that it got no delivery task.
    if (NeededResType() == ResourceType::None) {
        character.WaitForBuild();
        OnBuildingStart.Add(&character, &Character::StartBuilding);
        OnBuildingComplete.Add(&character, &Character::StopBuilding);
        return false;
    }
    InstanceCollection* registry = Registry();
    if (TaskSystemBase* tasks = registry ? registry->TaskSystem().Get() : nullptr) tasks->GiveTask(&character);
    return true;
}

void BuildingBase::AddBuildingProgress() {
    // Only a site being built takes hits: a stray hit at a site that collects or is done must not finish a level.
    if (!_active || _state != BuildingState::Building || _changePending) return;
    if (_currentBuildingTime >= BuildingTime) return;
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayRandom(6, "building_", true);
    const CraftManager* crafts = Crafts();
    const float factor = crafts ? crafts->_foremanBuildingSpeedMulti : 1.f;
    // BuildingTime is an amount of work and not a clock: it is filled by hits. With a time of 10
    // and 3 per hit, the progress runs 3, 6, 9, 12, and the fourth hit finishes the level.
    _currentBuildingTime += factor * Prefs::GetFloat(CharacterStats::kBuildingSpeedKey, 1);
    if (BuildingView* view = _view.Get()) view->UpdateBuildingBar(_currentBuildingTime, BuildingTime);
    if (_currentBuildingTime >= BuildingTime) StartStateChange(BuildingState::Built);
}

// --- States ---

void BuildingBase::StartStateChange(BuildingState state) {
    // Only one change can be waiting. A second request during the delay is dropped and not queued,
    // so the same step cannot be entered twice.
    if (_changePending) return;
    _changePending = true;
    StartRoutine(IEChangeStateDelay(state));
}

Routine BuildingBase::IEChangeStateDelay(BuildingState state) {
    co_await Seconds{kStateChangeDelay};
    // Cleared before the new state is entered; otherwise a StartStateChange made from inside that
    // state would be ignored.
    _changePending = false;
    ChangeState(state, false);
}

void BuildingBase::LoadSavedState(int buildingID) {
    BuildingID = buildingID;
    // The numbers are those the Enter methods write: 1 collecting, 2 being built, 3 done. Any
    // other value, such as the 0 of a site never started, leaves the site untouched.
    switch (SavedSiteState()) {
        case 3: ChangeState(BuildingState::Built, true); break;
        // Work done so far is not saved, so a site that was being built starts its building time
        // again from zero.
        case 2: ChangeState(BuildingState::Building, true); break;
        case 1:
            for (int slot = 0; slot < kSlots; ++slot) {
                const int delivered = Prefs::GetInt(kCurrentResAmountKeyPrefix + std::to_string(slot));
                CurrentResAmount[slot] = delivered;
                // Trips under way are not saved, so only delivered units still count as promised
                // and the rest can be reserved anew. Both arrays are filled before the state is
                // entered, because EnterProject draws the price rows from them.
                FutureResAmount[slot] = delivered;
            }
            ChangeState(BuildingState::Project, true);
            // A quit in the moment between the last delivery and the start of building leaves a full site saved as
            // collecting: it goes on as after that delivery, or nobody would ever bring it anything again.
            if (AllSlotsDelivered()) StartStateChange(BuildingState::Building);
            break;
        default: break;
    }
}

void BuildingBase::ChangeState(BuildingState state, bool load) {
    // Read once before the change, because EnterBuilt raises the saved level and still needs the
    // old one.
    const int level = GetBuildingLvl();
    switch (state) {
        case BuildingState::Project: EnterProject(load, level); break;
        case BuildingState::Building: EnterBuilding(load, level); break;
        case BuildingState::Built: EnterBuilt(load, level); break;
    }
}

void BuildingBase::SetCraftWindowButton(bool interactable) const {
    InstanceCollection* registry = Registry();
    if (Button* button = registry ? registry->BtnCraftWindow.Get() : nullptr) button->SetInteractable(interactable);
}

void BuildingBase::ShowPriceRows(bool shown) const {
    for (int row = 0; row < static_cast<int>(_resBlock.size()); ++row) {
        // Rows beyond the number of resources in the price stay hidden even when the price is
        // shown.
        Show(_resBlock[row], shown && row < static_cast<int>(ResType.size()));
    }
}

SceneObject* BuildingBase::BuildingModel(int level) const {
    const int n = static_cast<int>(_buildingModel.size());
    if (n == 0) return nullptr;
    const CraftManager* crafts = Crafts();
    const int plus = crafts ? crafts->plusBuiltModelLvl : 0;
    // The index is the level being left: with 3 models and no offset, level 0 uses the first and
    // level 5 stays on the last.
    return _buildingModel[std::clamp(level + plus, 0, n - 1)].Get();
}

SceneObject* BuildingBase::BuiltModel(int level) const {
    const int n = static_cast<int>(_builtModel.size());
    const CraftManager* crafts = Crafts();
    const int plus = crafts ? crafts->plusBuiltModelLvl : 0;
    if (n == 0 || level + plus < 1) return nullptr;
    // Finished models start at level 1, one step behind the in-progress ones: level 1 shows the
    // first, level 0 has none, and with 3 models level 5 keeps the third.
    return _builtModel[std::min(level + plus, n) - 1].Get();
}

void BuildingBase::ActivateCraftInProcessModel(int /*building*/, int buildingLvl, bool needToBuild) {
    if (buildingLvl <= 0 && !needToBuild) return;
    if (buildingLvl > 0) {
        // On an upgrade the finished model of the current level gives way to the in-progress one,
        // or both would stand in the same place.
        if (SceneObject* built = BuiltModel(buildingLvl)) built->SetActive(false);
    }
    if (SceneObject* model = BuildingModel(buildingLvl)) model->SetActive(true);
}

void BuildingBase::PreFillFromStorage() {
    ResourceStorage* storage = Object().Find<ResourceStorage>();
    if (!storage && Object().Parent()) storage = Object().Parent()->Find<ResourceStorage>();
    // A storage tied to another building is left alone; one tied to no building may be used.
    if (!storage || (storage->_building.Get() && storage->_building.Get() != this)) return;
    const int slots = std::min(static_cast<int>(ResType.size()), kSlots);
    for (int slot = 0; slot < slots; ++slot) {
        if (ResType[slot] != storage->Type()) continue;
        const int taken = storage->GetResourcesForBuilingCurrentStorage(maxResAmount[slot]);
        // The amounts are set and not added to, which is right only because EnterProject has just
        // emptied the slots.
        FutureResAmount[slot] = taken;
        CurrentResAmount[slot] = taken;
        SaveCurrentResAmount(slot, taken);
        if (BuildingView* view = _view.Get()) {
            view->UpdatePriceUI(slot, ResType[slot], taken, maxResAmount[slot], true);
        }
        // A storage holds one type, so at most one slot can be filled from it.
        break;
    }
}

void BuildingBase::EnterProject(bool load, int level) {
    const bool building = CraftGroup == ::CraftGroup::Building;
    const CraftManager* crafts = Crafts();
    const bool canvas = !(crafts && crafts->creativeBuildingUIOff);
    _state = BuildingState::Project;
    _active = true;
    _currentBuildingTime = 0;
    // On a load the slots already hold the saved deliveries; clearing them would lose those units,
    // and filling from the storage would take its stock a second time.
    if (!load) {
        FutureResAmount.assign(kSlots, 0);
        CurrentResAmount.assign(kSlots, 0);
        PreFillFromStorage();
    }
    InstanceCollection* registry = Registry();
    // The task system has to point at this site before the foreman and the gathering listeners
    // start working for it.
    if (TaskSystemBase* tasks = registry ? registry->TaskSystem().Get() : nullptr) tasks->building = this;
    if (!load) {
        PlaySound(building ? "construction_start" : "tool_start");
        Haptic("SoftImpact");
        Prefs::SetInt(kBuildingActiveKey, 1);
        Prefs::SetInt(ProgressKey(level), 1);
        if (building) Replay(_vfxBuildingChange);
    }
    SetCraftWindowButton(false);
    if (canvas) Show(_miniCanvas, true);
    // A first construction shows the project marker, while an upgrade at any higher level shows
    // the in-progress model already during collecting.
    if (building && level == 0) {
        Show(_projectModel, true);
    } else if (level > 0) {
        ActivateCraftInProcessModel(BuildingID, level, true);
    }
    if (canvas) {
        Show(_priceUI, true);
        ShowPriceRows(true);
        if (BuildingView* view = _view.Get()) {
            for (int slot = 0; slot < std::min(static_cast<int>(ResType.size()), kSlots); ++slot) {
                view->UpdatePriceUI(slot, ResType[slot], CurrentResAmount[slot], maxResAmount[slot], true);
            }
        }
    }
    B_OnGatheringStart.Raise();
    if (Foreman* foreman = TheForeman()) {
        foreman->SetBuilding(this);
        foreman->WaitForBuild();
    }
    // The storage that covered the whole price: building follows at once, as after a last delivery.
    if (!load && AllSlotsDelivered()) StartStateChange(BuildingState::Building);
}

void BuildingBase::EnterBuilding(bool load, int level) {
    const bool building = CraftGroup == ::CraftGroup::Building;
    const CraftManager* crafts = Crafts();
    const bool canvas = !(crafts && crafts->creativeBuildingUIOff);
    _state = BuildingState::Building;
    _active = true;
    _currentBuildingTime = 0;
    InstanceCollection* registry = Registry();
    if (TaskSystemBase* tasks = registry ? registry->TaskSystem().Get() : nullptr) tasks->building = this;
    Foreman* foreman = TheForeman();
    // After a load the foreman has not been given this site by EnterProject, so he gets it here
    // and continues; in live play he has it already and is told to start further down.
    if (load && foreman) {
        foreman->SetBuilding(this);
        foreman->ContinueBuilding();
    }
    if (!load) {
        Prefs::SetInt(kBuildingActiveKey, 2);
        // The new stage is saved before the delivered amounts are cleared. In the reverse order, a
        // stop in between would reload the site as collecting with nothing delivered.
        Prefs::SetInt(ProgressKey(level), 2);
        Haptic("RigidImpact");
        if (BuildingView* view = _view.Get()) view->ResetAllPriceBars();
        Show(_priceUI, false);
        ShowPriceRows(false);
        if (building) {
            Replay(_vfxBuildingChange);
            Show(_projectModel, false);
        }
        ResetCurrentResAmount();
        OnBuildingStart.Raise(this);
        // The listeners are the carriers added by TakeTask for this one site run; left in place,
        // they would be called again at the next level.
        OnBuildingStart.Clear();
        if (foreman) foreman->StartBuilding();
    }
    SetCraftWindowButton(false);
    if (canvas) {
        Show(_miniCanvas, true);
        Show(_buildingProgress, true);
    }
    ActivateCraftInProcessModel(BuildingID, level, true);
    if (BuildingView* view = _view.Get()) view->ChangeBuildingBarText(building);
}

void BuildingBase::EnterBuilt(bool load, int level) {
    const bool building = CraftGroup == ::CraftGroup::Building;
    const CraftManager* crafts = Crafts();
    int newLevel = level;
    _state = BuildingState::Built;
    // From here on deliveries no longer start a change and hits are ignored, until EnterProject
    // activates the site again.
    _active = false;
    if (!load) {
        PlaySound(building ? "construction_completed" : "tool_completed");
        Haptic("Success");
        newLevel = level + 1;
        Prefs::SetInt(std::string(CraftManager::kCraftLevelKeyPrefix) + std::to_string(BuildingID), newLevel);
        Prefs::SetInt(std::string(CraftManager::kCraftLevelKeyPrefix) + BuildingName, GetBuildingNameLvl() + 1);
        Prefs::SetInt(kBuildingActiveKey, 0);
        // Stored under the new level, since the next load looks the stage up with the raised
        // level. A first construction writes 1 and 2 under level 0 and then 3 under level 1.
        Prefs::SetInt(ProgressKey(newLevel), 3);
        if (AllAnalytics* analytics = AllAnalytics::instance.Get()) {
            analytics->CurrentCraftCompleted(BuildingName, newLevel);
        }
        if (BuildingView* view = _view.Get()) view->ResetBuildingBar();
        if (building) {
            Replay(_vfxBuildingCompleted);
            // The in-progress model was chosen by the old level, so it has to be hidden by the old
            // level too; the finished model below uses the new one.
            if (SceneObject* model = BuildingModel(level)) model->SetActive(false);
        }
        SetCraftWindowButton(true);
        if (!(crafts && crafts->creativeModOn) && !_uniqueBuilding) Show(_miniCanvas, false);
        Show(_buildingProgress, false);
        FutureResAmount.assign(kSlots, 0);
        CurrentResAmount.assign(kSlots, 0);
        _currentBuildingTime = 0;
        const int done = Prefs::GetInt(kCraftsDoneAmountKey) + 1;
        Prefs::SetInt(kCraftsDoneAmountKey, done);
        if (AllAnalytics* analytics = AllAnalytics::instance.Get()) analytics->CraftDoneNmb(done);
        OnBuildingComplete.Raise();
        // These listeners are dropped after one completion, while those of B_OnBuildingComplete
        // are kept for the next.
        OnBuildingComplete.Clear();
        B_OnBuildingComplete.Raise();
        if (Foreman* foreman = TheForeman()) foreman->StopBuilding();
        if (crafts && crafts->creativeModOn) {
            // The next craft is started last, when this site has released the shared saved state
            // and the foreman. The chain ends before the block that UniqueCraftAfter names.
            if (CraftBlock* next = crafts->Block(BuildingID + 1); next && BuildingID + 1 < crafts->UniqueCraftAfter()) {
                next->BtnUpgrade();
            }
        }
    }
    if (building) {
        Show(_projectModel, false);
        // On a load the saved level was raised when the site was finished, so newLevel equals
        // level and the same model appears as in live play.
        if (SceneObject* model = BuiltModel(newLevel)) model->SetActive(true);
    }
}
