#include "economy/DroppedEnergy.h"

#include "economy/EnergyCounter.h"
#include "frame/InstanceCollection.h"

void DroppedEnergy::Credit() {
    InstanceCollection* registry = InstanceCollection::Instance;
    if (registry && registry->EnergyCounter()) registry->EnergyCounter()->Add(_addCount);
}
