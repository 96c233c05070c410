/*
 * Moves the key chests between the points of the map as they are opened. `OnStart` gathers the
 * points, places each chest and only then listens for openings. From then on one opening does two
 * things: `SpawnNewChest` hands the chest to a free point, and the old point's `ClearState` starts
 * `LetGo`, which ends its hold a frame later. A point counts as free while it refers to no chest.
 */
#include "events/MapOfChests.h"

#include "events/Chest.h"
#include "frame/CameraController.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

Chest& ChestPoint::SpawnChest(::Chest& chest) {
    _chest = chest;
    chest.Object().SetParent(Object(), false);
    chest.Object().SetLocalPosition(Vec3{0});
    chest.OnOpened.Add(this, &ChestPoint::ClearState);
    return chest;
}

void ChestPoint::ClearState(ChestType /*type*/) { StartRoutine(LetGo()); }

Routine ChestPoint::LetGo() {
    // A frame on: the placer has put the chest on its new point in the same raise, while this one still held it.
    co_await Seconds{0};
    ::Chest* chest = _chest.Get();
    _chest = nullptr;
    if (!chest) co_return;
    // Left subscribed, this point would answer the next opening of a chest that stands elsewhere,
    // and let go of whichever chest it held by then.
    chest->OnOpened.Remove(this, &ChestPoint::ClearState);
    chest->ClearCollectedState();
}

void MapOfChests::OnStart() {
    _chestPoints.clear();
    for (const std::unique_ptr<SceneObject>& child : Object().Children()) {
        if (ChestPoint* point = child->Find<ChestPoint>()) _chestPoints.emplace_back(point);
    }
    for (ChestType type : {ChestType::Wood, ChestType::Silver, ChestType::Gold}) SpawnNewChest(type);
    for (ChestType type : {ChestType::Wood, ChestType::Silver, ChestType::Gold}) {
        if (::Chest* chest = ChestOf(type)) chest->OnOpened.Add(this, &MapOfChests::SpawnNewChest);
    }
}

void MapOfChests::OnDestroy() {
    for (ChestType type : {ChestType::Wood, ChestType::Silver, ChestType::Gold}) {
        if (::Chest* chest = ChestOf(type)) chest->OnOpened.Remove(this, &MapOfChests::SpawnNewChest);
    }
}

::Chest* MapOfChests::ChestOf(ChestType type) const {
    switch (type) {
        case ChestType::Wood: return _wood.Get();
        case ChestType::Silver: return _silver.Get();
        case ChestType::Gold: return _gold.Get();
        case ChestType::DailyChest: break;
    }
    return nullptr;
}

void MapOfChests::SpawnNewChest(ChestType type) {
    ::Chest* chest = ChestOf(type);
    if (!chest) return;
    std::vector<ChestPoint*> free;
    for (const Ref<ChestPoint>& point : _chestPoints) {
        // The point an opened chest is leaving still holds it now, so it cannot be drawn again.
        // With five points and three chests standing, the draw is between two.
        if (point && !point->Chest()) free.push_back(point.Get());
    }
    if (free.empty()) return;
    free[Random::IntExclusive(0, static_cast<int>(free.size()))]->SpawnChest(*chest);
}

void MapOfChests::LookAtWoodChest() {
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    CameraController* camera = registry ? registry->CameraController().Get() : nullptr;
    ::Chest* wood = _wood.Get();
    // The camera goes to the chest's parent, which is the point it was put on, so a chest without
    // a parent gives no glide.
    if (!camera || !wood || !wood->Object().Parent()) return;
    camera->LookAtObject(*wood->Object().Parent(), kLookSeconds);
}
