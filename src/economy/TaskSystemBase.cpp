/*
 * Hands out work to idle characters, on a timer or when GiveTask is called. An active site comes
 * first, either to be built or to be supplied; otherwise the unlocked storages are filled in
 * rotation. Each trip is booked before the character leaves: the source's future amount drops and
 * the destination's rises by the same count, so the next character in the same pass plans with
 * what is left. Characters for whom nothing is found go to the idle place.
 */
#include "economy/TaskSystemBase.h"

#include <algorithm>

#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "characters/IdlePlace.h"
#include "economy/BackPack.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableList.h"
#include "economy/CollectableResource.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "events/AirDrop.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "services/TutorList.h"

namespace {

constexpr int kFoodTutorialStep = 12;
constexpr int kFoodTutorialMostFuture = 7;  // units the food storage is filled to at that step

int FreeRoom(const Character& character) {
    return character.Backpack().Capacity() - character.Backpack().CurrentResourceCount();
}

ResourcesInstance& Storages() { return *ResourcesInstance::Instance; }

}  // namespace

void TaskSystemBase::OnUpdate() {
    _timer += Time::Delta();
    if (_timer > _maxTimerRecall) {
        GiveTask(nullptr);
        _timer = 0;
    }
}

int TaskSystemBase::BuildingMode() const {
    const int mode = Prefs::GetInt(kBuildingActiveKey);
    // A mode saved by a site that this scene has not restored has no site to serve.
    return building ? mode : 0;
}

Character* TaskSystemBase::TryGetIdleChar() const {
    for (Character* character : _chars->GetIdleCharacters()) return character;
    return nullptr;
}

void TaskSystemBase::GiveTask(Character* character) {
    while (true) {
        const int mode = BuildingMode();
        // A character passed in is used for the first pass only; later passes take the first idle
        // one until none is left.
        if (!character) character = TryGetIdleChar();
        if (!character) return;
        if (mode == 2) {
            ContinieCurrentBuilding(*character);
        } else if (mode == 1) {
            FillCurrentBuilding(*character);
        } else {
            // CheckStorageFull also picks the storage: it sets _storageWithRes, which FillStorages
            // then reads, so the two must run in this order.
            if (CheckStorageFull()) {
                GoToBonFire();
                return;
            }
            FillStorages(*character);
        }
        // Still idle means no task was given. Without this exit the next pass could pick the same
        // character again and the loop would not end.
        if (character->State == CharacterState::Idle) {
            GoToBonFire();
            return;
        }
        character = nullptr;
    }
}

void TaskSystemBase::ContinieCurrentBuilding(Character& character) {
    // BuildingMode returns nonzero only while building is set, so the site can be dereferenced
    // here and in FillCurrentBuilding.
    building->OnBuildingComplete.Add(&character, &Character::StopBuilding);
    character.ContinueBuildingAfterReload(building.Get());
}

void TaskSystemBase::FillCurrentBuilding(Character& character) {
    const ResourceType type = building->NeededResType();
    // The character stays idle, which makes GiveTask stop handing out tasks.
    if (type == ResourceType::None) return;
    const int needed = building->resAmount;

    // The food crate is not looked at here.
    for (AirDrop* crate :
         {AirDropOnGround.Get(), AirDropCopterStation.Get(), AirDropLightHouse.Get(), AirDropForester.Get()}) {
        if (crate && crate->ExistRes(type)) {
            // The crate found only shows that a crate has the type. The pile is chosen by
            // GetRandomResourcePref, which has its own crate order.
            GiveTaskFromBuildingToResource(needed, character, GetRandomResourcePref(type));
            return;
        }
    }
    // Only stock that is neither promised away nor still awaited.
    ResourceStorage* storage = Storages().GetConcreteStorage(type);
    // A future amount above the stock means deliveries are still under way, and the storage is
    // passed over: stock 5 with future 8 is refused, stock 10 with future 6 is accepted.
    if (storage && storage->CurrentAmount() >= storage->FutureAmount() && storage->CurrentAmount() >= 1 &&
        storage->FutureAmount() >= 1) {
        GiveTaskFromBuildingToStorage(needed, character, *storage);
        return;
    }
    GiveTaskFromBuildingToResource(needed, character, GetRandomResourcePref(type));
}

void TaskSystemBase::GiveTaskFromBuildingToStorage(int needed, Character& character, ResourceStorage& storage) {
    if (storage.FutureAmount() == 0 || storage.CurrentAmount() == 0) {
        GoToBonFire(character);
        return;
    }
    // With 8 needed, 10 in stock and a future amount of 6, the trip is for 6, because the other 4
    // are promised to earlier trips.
    const int count = std::min({needed, storage.CurrentAmount(), storage.FutureAmount()});
    storage.SubFuture(count);
    building->AddFuture(count);
    character.GoCollectResource(count, storage, building.Get());
}

void TaskSystemBase::GiveTaskFromBuildingToResource(int needed, Character& character, CollectableResource* source) {
    if (!source) {
        _chars->NoResourcesOnTheMap();
        GoToBonFire(character);
        return;
    }
    // The smallest limit wins: 10 needed, room for 4 and 6 left at the source give a trip for 4. A
    // full backpack gives 0 and ends at the idle place.
    const int count = std::min({needed, FreeRoom(character), source->FutureAmount()});
    if (count < 1) {
        GoToBonFire(character);
        return;
    }
    source->Subfuture(count);
    building->AddFuture(count);
    character.GoCollectResource(count, *source, building.Get());
}

// Returns false when some storage can be served, true when each one is full, counting trips under
// way, or has no source for its resource. With no storage unlocked it is true as well.
bool TaskSystemBase::CheckStorageFull() {
    const std::vector<ResourceStorage*> storages = Storages().GetAllUnlocked();
    const int count = static_cast<int>(storages.size());
    for (int i = 0; i < count; ++i) {
        // The cursor outlives the call while the unlocked list is rebuilt, so it is brought back
        // into range before indexing.
        if (_savedStorage >= count) _savedStorage = 0;
        const ResourceStorage& storage = *storages[_savedStorage];
        if (storage.FutureAmount() < storage.MaxAmount() && CheckResourceEmpty(storage.Type())) {
            _storageWithRes = _savedStorage;
            // Moving on after a hit spreads the trips. With three storages, the cursor at 1 and
            // storage 1 full, a hit on 2 stores 2 and leaves the cursor at 0.
            AddNextIndextStorage();
            return false;
        }
        AddNextIndextStorage();
    }
    return true;
}

void TaskSystemBase::AddNextIndextStorage() {
    const int count = static_cast<int>(Storages().GetAllUnlocked().size());
    _savedStorage = _savedStorage + 1 == count ? 0 : _savedStorage + 1;
}

bool TaskSystemBase::CheckResourceEmpty(ResourceType type) {
    // True means that a source exists, the reverse of what the name suggests. The source found is
    // not kept; the trip looks one up again.
    if (GetRandomResourcePref(type)) return true;
    _chars->NoResourcesOnTheMap();
    return false;
}

void TaskSystemBase::FillStorages(Character& character) {
    ResourceStorage* food = Storages().Food();
    // During this tutorial step food overrides the rotation while its future amount is 7 or less;
    // from 8 on, the storage chosen by CheckStorageFull is used again.
    const bool feedTutorial = Prefs::GetInt(TutorList::kCurrentStepKey) == kFoodTutorialStep && food &&
                              food->FutureAmount() <= kFoodTutorialMostFuture;
    ResourceStorage* storage = feedTutorial ? food : Storages().GetAllUnlocked().at(_storageWithRes);
    if (storage->FutureAmount() < storage->MaxAmount()) GiveTaskFromStorageToStorage(storage, character);
}

bool TaskSystemBase::GiveTaskFromStorageToStorage(ResourceStorage* storage, Character& character) {
    // A site takes precedence over storage filling, so the work is handed out afresh through
    // GiveTask.
    if (BuildingMode() != 0) {
        GiveTask(nullptr);
        return false;
    }
    if (!storage) return false;
    CollectableResource* source = GetRandomResourcePref(storage->Type());
    if (!source) {
        _chars->NoResourcesOnTheMap();
        return false;
    }
    // The last limit keeps the future amount within the capacity: capacity 50, future 47, backpack
    // room 5 and a source of 20 give a trip for 3.
    const int count =
        std::min({source->FutureAmount(), FreeRoom(character), storage->MaxAmount() - storage->FutureAmount()});
    if (count < 1) return false;
    source->Subfuture(count);
    storage->AddFuture(count);
    character.GoCollectResource(count, *source, storage);
    return true;
}

CollectableResource* TaskSystemBase::GetRandomResourcePref(ResourceType type) const {
    // Crates are tried before the map's own resources, and the first with a pile of this type
    // wins. A crate whose contents are all promised is skipped.
    for (AirDrop* crate : {AirDropOnGround.Get(), AirDropForester.Get(), AirDropLightHouse.Get(),
                           AirDropCopterStation.Get(), AirDropFood.Get()}) {
        if (!crate || crate->EmptyFuture()) continue;
        if (CollectableResource* pile = crate->TryGetNewResource(type)) return pile;
    }
    switch (type) {
        case ResourceType::Tree: return _reourcePoints->GetAvailableRandomTree();
        case ResourceType::Stone: return _reourcePoints->GetAvailableRandomStone();
        case ResourceType::Food: return _reourcePoints->GetAvailableRandomFood();
        case ResourceType::Iron: return _reourcePoints->GetAvailableRandomIron();
        case ResourceType::None: break;
    }
    return nullptr;
}

void TaskSystemBase::GoToBonFire() {
    // The walk uses a separate vector, so changes to the idle set while characters are being sent
    // off do not disturb it.
    for (Character* character : _chars->GetIdleCharacters().ToVector()) {
        if (!_idlePlace->HaveInPlace(*character)) GoIdle(*character);
    }
}

void TaskSystemBase::GoToBonFire(Character& character) {
    // Both conditions are needed: a character at the place but in another state is still sent, so
    // that it turns idle. Skipping settled ones avoids giving them a new position each time.
    if (_idlePlace->HaveInPlace(character) && character.State == CharacterState::Idle) return;
    GoIdle(character);
}

void TaskSystemBase::GoIdle(Character& character) {
    const Vec3 position = _idlePlace->GiveNewPosition();
    character.GoIdle(position, _idlePlace->GetAroundPlacer().CentralLookAtPoint());
}

void TaskSystemBase::GoToPortalFinishGame() { _chars->GoOnPortal(); }
