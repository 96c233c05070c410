/*
 * Runs the forester's work: trips on a timer, the tap on a full warehouse and the pause for an
 * upgrade. Work begins at start from a saved level, or at the first completed build, and both
 * paths meet in BeginWorking. From then on each change of the stock leads to CheckState, which
 * sets the state, the tap collider and the view, while OnUpdate calls GiveNewTask once per period.
 * The stop flag holds back both CheckState and new trips until Upgrade clears it.
 */
#include "economy/ForesterWarehouseManager.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableResource.h"
#include "economy/ForesterView.h"
#include "economy/Lumberjack.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceStorageForester.h"
#include "economy/ResourcesInstance.h"
#include "frame/ActionMessage.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"

namespace {

constexpr float kRestDelay = 1;  // seconds before a lumberjack with nothing to do sits down

ResourceStorage* WoodStorage() {
    ResourcesInstance* storages = ResourcesInstance::Instance;
    return storages ? storages->Tree() : nullptr;
}

}  // namespace

void ForesterWarehouseManager::OnStart() {
    Localization::LanguageChanged().Add(this, &ForesterWarehouseManager::RefreshView);
    SetCollider(false);
    _currentLvl = Prefs::GetInt(kCraftLevelKey, 0);
    if (_currentLvl > 0) {
        BeginWorking();
        return;
    }
    if (BuildingBase* site = _build) {
        _waitingForFirstBuild = true;
        site->OnBuildingComplete.Add(this, &ForesterWarehouseManager::FirstCompletion);
    }
}

void ForesterWarehouseManager::OnDestroy() {
    if (BuildingBase* site = _build) {
        // Removed whatever stage was reached: FirstCompletion is subscribed only while the first
        // build is awaited, the other two only once work has begun.
        site->OnBuildingComplete.Remove(this, &ForesterWarehouseManager::FirstCompletion);
        site->B_OnBuildingComplete.Remove(this, &ForesterWarehouseManager::Upgrade);
        site->B_OnGatheringStart.Remove(this, &ForesterWarehouseManager::Stop);
    }
    if (ResourceStorage* wood = WoodStorage()) {
        wood->OnMaxAmountChanged.Remove(this, &ForesterWarehouseManager::UpdateMaxAmount);
    }
    if (ResourceStorageForester* storage = _storage) {
        storage->ResourceChanged.Remove(this, &ForesterWarehouseManager::CheckState);
    }
}

void ForesterWarehouseManager::FirstCompletion() {
    // The flag lets this path run once. Later completions reach Upgrade through
    // B_OnBuildingComplete, which BeginWorking subscribes.
    if (!_waitingForFirstBuild) return;
    _waitingForFirstBuild = false;
    if (BuildingBase* site = _build) {
        site->OnBuildingComplete.Remove(this, &ForesterWarehouseManager::FirstCompletion);
    }
    // Must come first: it reads the new level from the save, and BeginWorking makes the lumberjack
    // with that level.
    Upgrade();
    BeginWorking();
}

void ForesterWarehouseManager::BeginWorking() {
    // A second run would subscribe the handlers again and ask the roster for the lumberjack twice.
    if (_working) return;
    _working = true;
    if (ResourceStorage* wood = WoodStorage()) {
        wood->OnMaxAmountChanged.Add(this, &ForesterWarehouseManager::UpdateMaxAmount);
    }
    if (BuildingBase* site = _build) {
        site->B_OnBuildingComplete.Add(this, &ForesterWarehouseManager::Upgrade);
        site->B_OnGatheringStart.Add(this, &ForesterWarehouseManager::Stop);
    }
    // A site restored while it collects for an upgrade raised its start before this listened.
    const bool upgrading = _build && _build->IsActive();
    _storage->ResourceChanged.Add(this, &ForesterWarehouseManager::CheckState);

    _trees.clear();
    if (SceneObject* grove = _treeParent) {
        for (const auto& child : grove->Children()) {
            if (auto* tree = child->Find<CollectableResource>()) _trees.emplace_back(tree);
        }
    }
    // The capacity comes before the lumberjack, whose first act is to ask for a trip and its room.
    UpdateMaxAmount();
    InstanceCollection* registry = InstanceCollection::Instance;
    if (CharactersContainer* roster = registry ? registry->CharactersContainer().Get() : nullptr) {
        _lumberjack = roster->ActivateLumber(_currentLvl, this);
    }
    // Has to run before Stop: once the stop flag is set, CheckState returns at once and the state
    // would stay Idle. Stop then hides what this call has shown.
    CheckState();
    if (upgrading) {
        Stop();
        return;
    }
    // His own first ask came while the roster was still making him, before he was known here.
    GiveNewTask();
}

void ForesterWarehouseManager::UpdateMaxAmount() {
    const ResourceStorage* wood = WoodStorage();
    const int woodCapacity = wood ? wood->MaxAmount() : 0;
    // With a wood maximum of 50, level 3 gives room for 150. Without a wood storage the capacity
    // is 0.
    _storage->SetMaxAmount(woodCapacity * _currentLvl);
}

bool ForesterWarehouseManager::IsFull() const {
    const ResourceStorageForester* storage = _storage;
    return storage && storage->IsFull();
}

void ForesterWarehouseManager::UpdateQuantity(int amount, int capacity) {
    if (ForesterView* view = _view) view->UpdateQuantityStorage(amount, capacity);
}

void ForesterWarehouseManager::CheckState() {
    // Stop has hidden the label and switched the collider off; a stock change during the upgrade
    // must not bring them back.
    if (_isStop) return;
    const ResourceStorageForester& storage = *_storage;
    UpdateQuantity(storage.CurrentAmount(), storage.MaxAmount());
    const bool full = storage.IsFull();
    if (full) {
        // The old state is compared before it is overwritten, so further stock changes while
        // waiting for the tap don't repeat the message.
        if (_state != ForesterWarehouseState::WaitingToTap) {
            InstanceCollection* registry = InstanceCollection::Instance;
            if (ActionMessage* message = registry ? registry->ActionMessage().Get() : nullptr) {
                message->ShowMessage(ActionType::ForesterFilled);
            }
        }
        _state = ForesterWarehouseState::WaitingToTap;
    } else {
        _state = ForesterWarehouseState::CollectingTrees;
    }
    SetCollider(full);
    RefreshView();
}

void ForesterWarehouseManager::RefreshView() {
    if (ForesterView* view = _view) view->UpdateViewByState(_state);
}

void ForesterWarehouseManager::SetCollider(bool enabled) {
    if (Collider* collider = _collider) collider->SetEnabled(enabled);
}

void ForesterWarehouseManager::OnUpdate() {
    _localTimer += Time::Delta();
    // Time beyond the period is dropped, not carried over: with a period of 5, a frame of 12
    // seconds gives one hand-out, not two.
    if (_localTimer < _taskPeriod) return;
    _localTimer = 0;
    GiveNewTask();
}

void ForesterWarehouseManager::GiveNewTask() {
    ::Lumberjack* lumberjack = _lumberjack;
    // Also covers the time before the first build, when the level is 0 and there is no lumberjack.
    if (_currentLvl <= 0 || !lumberjack || lumberjack->State() == CharacterState::NotIdle) return;
    if (_state != ForesterWarehouseState::WaitingToTap && !_isStop) {
        std::vector<CollectableResource*> withWood;
        for (const Ref<CollectableResource>& tree : _trees) {
            if (CollectableResource* node = tree; node && node->FutureAmount() > 0) withWood.push_back(node);
        }
        if (!withWood.empty()) {
            SendToTree(*Random::Pick(withWood));
            // SendToTree may refuse a trip of nothing, so his state tells whether he has left. If
            // he hasn't, he goes to rest below.
            if (lumberjack->State() == CharacterState::NotIdle) return;
        } else {
            CheckState();
        }
    }
    lumberjack->GoIdle(false, true, kRestDelay);
}

void ForesterWarehouseManager::SendToTree(CollectableResource& tree) {
    const ResourceStorageForester& storage = *_storage;
    const int room = storage.MaxAmount() - storage.CurrentAmount();
    // The trip is limited by his level, the free room and the wood on the tree: level 3 with room
    // for 2 and 5 on the tree gives 2.
    const int count = std::min({_currentLvl, room, tree.CurrentAmount()});
    // A trip of nothing (no room yet, or a tree just emptied) would only move the tree's promise the wrong way.
    if (count <= 0) return;
    _lumberjack->GoCollectResource(count, tree, *_storage);
    // Booked as soon as the trip starts, not when the wood arrives, because GiveNewTask chooses
    // trees by their future amount.
    tree.Subfuture(count);
}

void ForesterWarehouseManager::Click() {
    ::Lumberjack* lumberjack = _lumberjack;
    // One pack at a time: a second tap before the crate is down would start a second loading.
    if (_packUnderway || !lumberjack || lumberjack->IsStopped()) return;
    // Stays set until the warehouse calls PackDelivered.
    _packUnderway = true;
    lumberjack->GoCollectResource(*_storage);
    // Leaving WaitingToTap lifts the block on felling trips in GiveNewTask, which still passes him
    // over while he is busy.
    _state = ForesterWarehouseState::GoingToBase;
    if (ForesterView* view = _view) view->HideTooltip();
}

void ForesterWarehouseManager::Upgrade() {
    ::Lumberjack* lumberjack = _lumberjack;
    // Skipped at the first completion, since Stop is only subscribed once work has begun.
    if (_isStop) {
        if (lumberjack) lumberjack->ContinueTaskAfterUpgrade();
        _isStop = false;
    }
    _currentLvl = Prefs::GetInt(kCraftLevelKey, 0);
    // At the first completion he is not there yet; he is made with the level.
    if (lumberjack) lumberjack->SetCapacity(_currentLvl);
    // Comes after the level is read, since the capacity is a multiple of it, and after the stop
    // flag is cleared, so that a stock event raised here would get through CheckState.
    UpdateMaxAmount();
}

void ForesterWarehouseManager::Stop() {
    // Set before the lumberjack is stopped, so a stock change caused by that can't switch the
    // collider and the label on again.
    _isStop = true;
    if (::Lumberjack* lumberjack = _lumberjack) lumberjack->StopTaskForUpgrade();
    SetCollider(false);
    if (ForesterView* view = _view) {
        view->HideQuantity();
        view->HideTooltip();
    }
}
