/*
 * Runs a gathering trip as reactions to the character's events: a task event fills in the trip,
 * arrival starts the animation, and collecting events move units from the source to the backpack
 * until the load goes to unloading. The trip holds a reservation at both source and target, and
 * `_collectingCount` is the part not yet gathered. Ending or replacing a trip goes through
 * ReleaseRest, which gives that part back.
 */
#include "characters/CollectState.h"

#include <algorithm>
#include <string>

#include "characters/AbilitiesParticles.h"
#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterEmotions.h"
#include "characters/CharacterMover.h"
#include "characters/LevelSystemCharacter.h"
#include "economy/BackPack.h"
#include "economy/CollectableResource.h"
#include "economy/CraftEffect.h"
#include "economy/IBuild.h"
#include "economy/ResourceStorage.h"
#include "economy/TaskSystemBase.h"
#include "frame/AudioManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"

namespace {

// Above 0 once the workshop that hands out the gathering tools stands.
constexpr const char* kToolCraftLevelKey = "craft_lvl_2";
constexpr float kWalkDelay = 0.3f;

int GatherByOneTime(ResourceType type) {
    std::string key = CraftEffect::kGatherByOneTimeKey;
    // The key pattern must contain `{0}`, since replace throws when find returns npos. An unset
    // key counts as 1 unit per stroke.
    key.replace(key.find("{0}"), 3, ResourceTypeName(type));
    return Prefs::GetInt(key, 1);
}

bool IsFish(const CollectableResource& node) {
    const auto* food = dynamic_cast<const Food*>(&node);
    return food && food->TypeFood() == TypeFood::Fish;
}

}  // namespace

CollectState::CollectState(Character& character, CharacterAnimator& animator, BackPack& backPack,
                           AbilitiesParticles* abilitiesParticles)
    : _character(character), _backPack(backPack), _animator(animator), _abilitiesParticles(abilitiesParticles) {}

void CollectState::Bind() {
    // Enter and Continue both come here, so detaching first keeps a handler from being attached
    // twice and a stroke from being counted double.
    Unbind();
    _character.OnReached.Add(this, &CollectState::ReachedToTarget);
    _character.OnInitTaskFromMap.Add(this, &CollectState::InitTaskFromMap);
    _character.OnInitTaskFromStorage.Add(this, &CollectState::InitTaskFromStorage);
    _character.OnCollecting.Add(this, &CollectState::Collect);
    _onResourceCollected.Add(&_character, &Character::GoUnload);
}

void CollectState::Unbind() {
    _character.OnReached.Remove(this, &CollectState::ReachedToTarget);
    _character.OnInitTaskFromMap.Remove(this, &CollectState::InitTaskFromMap);
    _character.OnInitTaskFromStorage.Remove(this, &CollectState::InitTaskFromStorage);
    _character.OnCollecting.Remove(this, &CollectState::Collect);
    _onResourceCollected.Clear();
}

void CollectState::Enter() { Bind(); }

void CollectState::Exit() {
    _animator.DeactivateTool();
    Unbind();
    // A trip dropped on the way gives back what it had promised at both ends.
    ReleaseRest(true);
    // ReleaseRest reads the count, source, target and type, so the trip may be cleared only after
    // it.
    ClearTrip();
}

// Keeps the trip and its reservation, unlike Exit, so that Continue can walk back to the same
// source.
void CollectState::Pause() {
    _animator.DeactivateTool();
    if (AbilitiesParticles* particles = _abilitiesParticles) particles->StopParticle();
    Unbind();
}

Vec3 CollectState::Continue(CharacterMover& mover) {
    Bind();
    CollectableResource* node = _collectableResource;
    ResourceStorage* storage = _storage;
    if (!node && !storage) {
        // The source has vanished: with a target left, the target is asked for new work and the
        // character's own look point is returned; with neither, the base state decides.
        if (!_unloadingBuilding.Get()) return BaseState::Continue(mover);
        GiveTripBack();
        return _character.LookAtPoint();
    }
    AroundPlacer& placer = node ? *node->AroundPlacer() : *storage->AroundPlacer();
    mover.MoveToPoint(placer.GiveNewPosition(), kWalkDelay, true);
    return placer.CentralLookAtPoint();
}

void CollectState::ClearTrip() {
    _collectingCount = 0;
    _collectableResource = nullptr;
    _unloadingBuilding = nullptr;
    _storage = nullptr;
    _resourceType = ResourceType::None;
    _useHandTool = _fromAirDrop = false;
}

void CollectState::InitTaskFromMap(int count, CollectableResource* node, IBuild* target) {
    // The old trip is released while its source and target are still stored; after the assignments
    // below, its rest would be given back to the wrong ones.
    ReleaseRest(true);
    _collectingCount = count;
    _collectableResource = node;
    _unloadingBuilding = target;
    _storage = nullptr;
    _resourceType = node ? node->Type() : ResourceType::None;
    _fromAirDrop = node && node->IsAirDrop();
    // Tools need a workshop level above 0 and are not used on air drops, so `_fromAirDrop` has to
    // be set first.
    _useHandTool = Prefs::GetInt(kToolCraftLevelKey, 0) > 0 && !_fromAirDrop;
}

void CollectState::InitTaskFromStorage(int count, ResourceStorage* storage, IBuild* target) {
    ReleaseRest(true);
    _collectingCount = count;
    _storage = storage;
    _unloadingBuilding = target;
    _collectableResource = nullptr;
    _resourceType = storage ? storage->Type() : ResourceType::None;
    _useHandTool = _fromAirDrop = false;
}

// Arrival only starts the animation; units are taken later, in Collect.
void CollectState::ReachedToTarget() {
    CollectableResource* node = _collectableResource;
    if (!node && !_storage.Get()) {
        if (_unloadingBuilding.Get()) GiveTripBack();
        return;
    }
    const bool isRog = node && !node->IsAirDrop() && IsFish(*node);
    if (node && _useHandTool) {
        if (AbilitiesParticles* particles = _abilitiesParticles) {
            if (node->Type() == ResourceType::Food && _character.IsAbilityEnable(ParamCharForUpdgrade::SpeedFood)) {
                particles->PlayFoodGatheringParticle();
            }
            if (_character.IsAbilityEnable(ParamCharForUpdgrade::SpeedGatherAll)) particles->PlayGatheringParticle();
        }
        _animator.SetCurrentResource(node->Type());
        _animator.ActivateTool(false, isRog);
        _character.OnStartCollecting.Raise(true, false, static_cast<int>(node->Type()), isRog);
        return;
    }
    _character.OnStartCollecting.Raise(false, node == nullptr, 0, false);
}

void CollectState::Collect() {
    if (CollectableResource* node = _collectableResource) {
        if (_fromAirDrop) {
            CollectFromAirDrop(*node);
        } else if (_useHandTool) {
            CollectWithTool(*node);
        } else {
            CollectByHand(*node);
        }
    } else if (ResourceStorage* storage = _storage) {
        CollectFromStorage(*storage);
    }
}

void CollectState::CollectFromAirDrop(CollectableResource& pile) {
    // With 5 units due and room for 3, a pile of 10 gives 3 and leaves 2 due. AskForMore then
    // refuses because the backpack is full, and GoUnload releases the 2.
    while (_collectingCount >= 1 && _backPack.CurrentResourceCount() < _backPack.Capacity() &&
           pile.CurrentAmount() >= 1) {
        pile.CollectToBackPack(1);
        _backPack.AddResource(pile.Type(), 1);
        --_collectingCount;
    }
    if (AskForMore()) return;
    GoUnload();
}

void CollectState::CollectByHand(CollectableResource& node) {
    // Without a tool a trip yields one unit at most, whatever was reserved; GoUnload gives the
    // rest back.
    if (node.CurrentAmount() >= 1 && _collectingCount >= 1) {
        node.CollectToBackPack(1);
        --_collectingCount;
        _backPack.AddResource(node.Type(), 1);
    }
    GoUnload();
}

void CollectState::CollectWithTool(CollectableResource& node) {
    const auto hasRoom = [this] { return _backPack.CurrentResourceCount() < _backPack.Capacity(); };
    if (_collectingCount < 1 || !hasRoom() || node.CurrentAmount() < 1) {
        GoUnload();
        return;
    }
    if (node.Type() == ResourceType::Food && !IsFish(node)) {
        if (AudioManager* audio = AudioManager::instance) audio->Play("take_food");
    }
    // Never more than the node holds, so the backpack carries only what was really taken.
    const int stroke = std::min({_collectingCount, GatherByOneTime(node.Type()), node.CurrentAmount()});
    // With 5 units due, a stroke size of 3 and 2 units in the node, `stroke` is 2. The count is
    // lowered by what the node reports as taken, not by what was asked.
    const int taken = node.CollectToBackPack(stroke);
    if (node.Type() == ResourceType::Food) {
        _backPack.AddResource(node, taken);
    } else {
        _backPack.AddResource(node.Type(), taken);
    }
    _collectingCount -= taken;
    if (_collectingCount <= 0) {
        GoUnload();
        return;
    }
    // Room and stock are left, so the trip stays open and the next collecting event makes another
    // stroke.
    if (hasRoom() && node.CurrentAmount() > 0) return;
    if (_collectingCount >= 1 && hasRoom() && AskForMore()) return;
    GoUnload();
}

void CollectState::CollectFromStorage(ResourceStorage& storage) {
    // A storage that holds less than the trip reserved gives what is there. The missing units were spent without
    // touching the future amount, which this trip had already lowered for them, so only the target gets its rest back.
    const int taken = std::clamp(_collectingCount, 0, std::max(storage.CurrentAmount(), 0));
    // With 4 units due and 3 in stock, 3 are taken and the remaining 1 is released at the target
    // only.
    storage.SubtractAmount(taken);
    _backPack.AddResource(storage.Type(), taken);
    _collectingCount -= taken;
    ReleaseRest(false);
    GoUnload();
}

bool CollectState::AskForMore() {
    if (_backPack.CurrentResourceCount() >= _backPack.Capacity()) return false;
    InstanceCollection* registry = InstanceCollection::Instance;
    TaskSystemBase* tasks = registry ? registry->TaskSystem().Get() : nullptr;
    if (!tasks) return false;
    // The rest of this trip is given back first, so the dispatcher sees the room and the source as they really are.
    ReleaseRest(true);
    auto* storage = dynamic_cast<ResourceStorage*>(_unloadingBuilding.Get());
    return tasks->GiveTaskFromStorageToStorage(storage, _character);
}

void CollectState::GoUnload() {
    ReleaseRest(true);
    _character.PlayEmotion(EmotionType::Collecting, false);
    // The listener is Character::GoUnload, attached in Bind. The rest is released beforehand,
    // because the character may leave this state during the call and Exit clears the trip.
    _onResourceCollected.Raise(_unloadingBuilding.Get());
    if (AbilitiesParticles* particles = _abilitiesParticles) particles->StopParticle();
}

void CollectState::ReleaseRest(bool atSource) {
    const int rest = _collectingCount;
    // Zeroed before the calls out, so a second release, such as GoUnload after a refused
    // AskForMore, gives nothing back twice.
    _collectingCount = 0;
    if (rest <= 0) return;
    if (atSource) {
        if (CollectableResource* node = _collectableResource) {
            node->ReleaseFuture(rest);
        } else if (ResourceStorage* storage = _storage) {
            storage->AddFuture(rest);
        }
    }
    if (IBuild* target = _unloadingBuilding.Get()) target->ReleaseReserved(rest, _resourceType);
}

void CollectState::GiveTripBack() {
    ReleaseRest(true);
    // The release comes first, so the old units are no longer reserved at the target when it is
    // asked for the next task.
    if (IBuild* target = _unloadingBuilding.Get()) target->TakeTask(_character);
}

void CollectState::ShakeResource() {
    // The cast also gives null when there is no node, so a call outside a map trip does nothing.
    if (auto* shaken = dynamic_cast<ShakenResource*>(_collectableResource.Get())) shaken->Shake();
}
