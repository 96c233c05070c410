/*
 * Rebuilds crates from the amounts saved per crate kind and resource, and holds the routine that
 * puts a crate into the scene. `LoadPaid` takes the kinds in turn: it reads the saved amounts into
 * the amount fields, `GenerateNormalDrop` turns those fields into rewards and hands them to
 * `DropCrate`, and `ClearValuesAmounts` empties them for the next kind. The fields are scratch
 * space shared by these steps, so the order of the calls matters.
 */
#include "events/LoadPaidDrop.h"

#include <string>

#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "events/AirDrop.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr float kRestoreDropHeight = 1;  // metres above its landing point where a restored crate's fall begins

}  // namespace

// The crate goes under the landing object's parent, or under the landing object itself when that
// has none. Without `fallSeconds` the crate keeps the fall time it was made with.
AirDrop& DropCrate(const Template<AirDrop>& model, AirDropType kind, Vec3 start, SceneObject& landing,
                   std::vector<AirDropReward> rewards, std::optional<float> fallSeconds) {
    AirDrop& crate = model(landing.Parent() ? *landing.Parent() : landing);
    crate.AirDropType = kind;
    crate.startPos = start;
    crate.endPos = landing.Position();
    crate.AirdropRewards = std::move(rewards);
    if (fallSeconds) crate.TimeForGround = *fallSeconds;
    crate.Object().SetPosition(start);
    // Activation comes last, so that whatever runs on it finds the kind, the path and the rewards
    // in place.
    crate.Object().SetActive(true);
    return crate;
}

// Null for a point the scene has left unset as well as for a kind outside the switch.
SceneObject* LoadPaidDrop::LandingPoint(AirDropType kind) const {
    switch (kind) {
        case AirDropType::Common: return _landPos_Common;
        case AirDropType::Food: return _landPos_Food;
        case AirDropType::CopterStation: return _landPos_Copter;
        case AirDropType::Lighthouse: return _landPos_Lighthouse;
        case AirDropType::ForesterPack: return _landPos_Forester;
    }
    return nullptr;
}

// An amount that was never saved reads as 0, which `LoadPaid` takes as nothing to restore.
int LoadPaidDrop::LoadDrop(AirDropType kind, ResourceType type) {
    return Prefs::GetInt(AirDrop::SavedAmountKey(kind, type), 0);
}

void LoadPaidDrop::SaveDrop(int amount, AirDropType kind, ResourceType type) {
    Prefs::SetInt(AirDrop::SavedAmountKey(kind, type), amount);
}

void LoadPaidDrop::LoadPaid() {
    amountFood = LoadDrop(AirDropType::Food, ResourceType::Food);
    if (amountFood > 0) GenerateNormalDrop(_landPos_Food, _modelFood, AirDropType::Food);
    ClearValuesAmounts();

    // A common crate's food comes back with it too.
    amountTree = LoadDrop(AirDropType::Common, ResourceType::Tree);
    amountStone = LoadDrop(AirDropType::Common, ResourceType::Stone);
    amountIron = LoadDrop(AirDropType::Common, ResourceType::Iron);
    amountFood = LoadDrop(AirDropType::Common, ResourceType::Food);
    if (amountTree > 0 || amountStone > 0 || amountIron > 0 || amountFood > 0) {
        GenerateNormalDrop(_landPos_Common, _modelCommon, AirDropType::Common);
    }
    // A leftover would end up in the next crate: after a common crate of 20 tree and 5 iron, the
    // copter station's would carry those too.
    ClearValuesAmounts();

    amountFood = LoadDrop(AirDropType::CopterStation, ResourceType::Food);
    if (amountFood > 0) GenerateNormalDrop(_landPos_Copter, _modelCopter, AirDropType::CopterStation);
    ClearValuesAmounts();

    amountTree = LoadDrop(AirDropType::ForesterPack, ResourceType::Tree);
    if (amountTree > 0) GenerateNormalDrop(_landPos_Forester, _modelForestPack, AirDropType::ForesterPack);
    ClearValuesAmounts();
}

void LoadPaidDrop::GenerateNormalDrop(SceneObject* landing, const Template<AirDrop>& model, AirDropType kind) {
    // A kind without a landing point or model is passed over; its saved amounts are not touched
    // here.
    if (!landing || !model) return;
    std::vector<AirDropReward> rewards;
    const std::pair<int, ResourceType> amounts[] = {{amountTree, ResourceType::Tree},
                                                    {amountStone, ResourceType::Stone},
                                                    {amountIron, ResourceType::Iron},
                                                    {amountFood, ResourceType::Food}};
    for (const auto& [amount, type] : amounts) {
        // Amounts of 20 tree, 0 stone, 5 iron and 0 food give two rewards, tree first.
        if (amount > 0) rewards.push_back(AddNewDropItem(amount, type));
    }
    DropCrate(model, kind, landing->Position() + Vec3{0, kRestoreDropHeight, 0}, *landing, std::move(rewards));
}

void LoadPaidDrop::ClearValuesAmounts() { amountFood = amountTree = amountStone = amountIron = 0; }

AirDropReward LoadPaidDrop::AddNewDropItem(int amount, ResourceType type) const {
    ResourcesInstance* storages = ResourcesInstance::Instance;
    // The storage is asked only for its icon; without one the reward keeps its amount and gets an
    // empty icon.
    const ResourceStorage* storage = storages ? storages->GetConcreteStorage(type) : nullptr;
    return AirDropReward(storage ? storage->Icon() : std::string{}, amount, type);
}
