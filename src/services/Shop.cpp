/*
 * Switches the shop's tab pages and hands over what its cards buy; nothing here charges the
 * player. Characters, the golem and gems go to managers found through the registry, and a missing
 * manager is passed over. Both kinds of crate take one path: MakeCrate copies a model and sets its
 * flight, then the caller fills in the contents and activates it last. A pet's cage is opened by a
 * routine that waits for the camera.
 */
#include "services/Shop.h"

#include <string>

#include "characters/CharactersContainer.h"
#include "combat/GolemManager.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "events/AirDrop.h"
#include "events/CageModel.h"
#include "events/GenerateTableDrop.h"
#include "frame/AllAnalytics.h"
#include "frame/CameraController.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"

namespace {

// Seconds of the camera's glide to a bought pet's cage; the cage opens when it arrives.
constexpr float kLookAtCageSeconds = 1;

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

// Without a storage the icon is an empty string, so a reward can still be built from the amount
// and type.
std::string StorageIcon(ResourceType type) {
    ResourcesInstance* storages = ResourcesInstance::Instance.Get();
    ResourceStorage* storage = storages ? storages->GetConcreteStorage(type) : nullptr;
    return storage ? storage->Icon() : std::string{};
}

}  // namespace

void Shop::OnStart() {
    // OpenTab hides only the page it knows as current, so any page the scene left visible has to
    // be hidden here first.
    for (const Ref<SceneObject>& page : _menulist) {
        if (SceneObject* shown = page.Get()) shown->SetActive(false);
    }
    for (const Ref<SceneObject>& highlight : _shopTabActive) {
        if (SceneObject* shown = highlight.Get()) shown->SetActive(false);
    }
    // Means no tab is open, which keeps OpenTab from hiding a page at a stale index.
    _currentTab = -1;
    OpenTab(_defaultTab);
}

void Shop::OpenTab(int tab) {
    // Tested before anything is hidden, so a bad index leaves the open tab as it was.
    if (tab < 0 || tab >= static_cast<int>(_menulist.size())) return;
    if (_currentTab >= 0) {
        if (SceneObject* open = _menulist[_currentTab].Get()) open->SetActive(false);
    }
    for (const Ref<SceneObject>& highlight : _shopTabActive) {
        if (SceneObject* shown = highlight.Get()) shown->SetActive(false);
    }
    if (SceneObject* page = _menulist[tab].Get()) page->SetActive(true);
    // The highlights have their own bound: a page without one still opens, just with no tab lit.
    if (tab < static_cast<int>(_shopTabActive.size())) {
        if (SceneObject* highlight = _shopTabActive[tab].Get()) highlight->SetActive(true);
    }
    _currentTab = tab;
}

// A crate's copy lies beside its landing point, so that it goes with the scene like the point.
AirDrop* Shop::MakeCrate(const Template<AirDrop>& model, SceneObject* landing) {
    if (!model || !landing) return nullptr;
    // A landing point without a parent is handed over itself in the parent's place.
    AirDrop& crate = model(landing->Parent() ? *landing->Parent() : *landing);
    // The flight is straight down: a point at height 2 gives a start at 17 and an end at 2.
    crate.startPos = landing->Position() + Vec3{0, kDropHeight, 0};
    crate.endPos = landing->Position();
    return &crate;
}

void Shop::SpawnDropFood(int amountDrop, int /*paidState*/) {
    if (AirDrop* crate = MakeCrate(_airDropFood, _spawnPositionFood.Get())) {
        crate->AirDropType = AirDropType::Food;
        crate->AirdropRewards = {AirDropReward(StorageIcon(ResourceType::Food), amountDrop, ResourceType::Food)};
        // Activation comes after the kind and contents are set, so code that runs on it finds them
        // ready.
        crate->Object().SetActive(true);
    }
    Close();
}

void Shop::SpawnDropNormal(const std::vector<AirDropReward>* rewards) {
    if (AirDrop* crate = MakeCrate(_airDrop, _spawnPosition.Get())) {
        // Only a null pointer draws random rewards; a list that is given but empty makes an empty
        // crate.
        crate->AirdropRewards = rewards ? *rewards : RandomRewardGenerate();
        crate->Object().SetActive(true);
    }
    Close();
}

std::vector<AirDropReward> Shop::RandomRewardGenerate() const {
    std::vector<AirDropReward> rewards;
    ResourcesInstance* storages = ResourcesInstance::Instance.Get();
    if (!storages) return rewards;
    for (ResourceStorage* storage : storages->GetRandomUnlockedForFlyReward()) {
        const ResourceType type = storage->Type();
        // Without a table the storage still gets its entry, with an amount of 0.
        const int amount = _generateTable ? _generateTable->GetAmountReward(type) : 0;
        rewards.emplace_back(storage->Icon(), amount, type);
    }
    return rewards;
}

void Shop::GetGolem() {
    InstanceCollection* registry = Registry();
    if (GolemManager* manager = registry ? registry->GolemManager().Get() : nullptr) manager->ActivateGolem();
    Close();
}

void Shop::GetCharacter(int idChar, bool sendAnalytics) {
    InstanceCollection* registry = Registry();
    if (CharactersContainer* roster = registry ? registry->CharactersContainer().Get() : nullptr) {
        roster->SpawnShopCharacter(idChar, true);
    }
    if (sendAnalytics) {
        if (AllAnalytics* analytics = AllAnalytics::instance.Get()) {
            analytics->StorePurchasing("characters", "character_id_" + std::to_string(idChar));
        }
    }
    Close();
}

void Shop::GetPet(CageModel& cage, int idPet) {
    InstanceCollection* registry = Registry();
    if (CameraController* camera = registry ? registry->CameraController().Get() : nullptr) {
        camera->LookAtObject(cage.Object(), kLookAtCageSeconds);
    }
    // Started whether or not there is a camera, so the cage opens after the same second even when
    // nothing glides to it.
    StartRoutine(OpenCageSoon(&cage));
    if (AllAnalytics* analytics = AllAnalytics::instance.Get()) {
        analytics->StorePurchasing("pets", "pet_id_" + std::to_string(idPet));
    }
    Close();
}

Routine Shop::OpenCageSoon(Ref<CageModel> cage) {
    co_await Seconds{kLookAtCageSeconds};
    // The cage is looked up again after the wait, because it may have gone in the meantime.
    if (CageModel* opening = cage.Get()) StartRoutine(opening->Open());
}

void Shop::GetGems(int gems) {
    InstanceCollection* registry = Registry();
    if (Wallet* wallet = registry ? registry->Wallet().Get() : nullptr) wallet->AddAmount(TypeCurrency::Gems, gems);
}

void Shop::Close() {
    if (OpenCloseSelf* window = _openClose.Get()) window->Close();
}
