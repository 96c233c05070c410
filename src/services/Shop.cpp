#include "services/Shop.h"

#include "combat/GolemManager.h"
#include "frame/InstanceCollection.h"

void Shop::GetGolem() {
    InstanceCollection* registry = InstanceCollection::Instance;
    if (GolemManager* manager = registry ? registry->GolemManager().Get() : nullptr) manager->ActivateGolem();
}
