#include "services/Shop.h"

#include "combat/GolemManager.h"
#include "events/CageModel.h"
#include "frame/CameraController.h"
#include "frame/InstanceCollection.h"

namespace {

constexpr float kLookAtCageSeconds = 1;

}  // namespace

void Shop::GetGolem() {
    InstanceCollection* registry = InstanceCollection::Instance;
    if (GolemManager* manager = registry ? registry->GolemManager().Get() : nullptr) manager->ActivateGolem();
}

void Shop::GetPet(CageModel& cage, int /*petId*/) {
    InstanceCollection* registry = InstanceCollection::Instance;
    if (CameraController* cameras = registry ? registry->CameraController().Get() : nullptr) {
        cameras->LookAtObject(cage.Object(), kLookAtCageSeconds);
    }
    Ref<CageModel> opening = cage;
    After(kLookAtCageSeconds, [opening] {
        if (CageModel* target = opening) target->StartRoutine(target->Open());
    });
}
