#include "economy/BuildingBase.h"

#include "economy/ResourceType.h"

// Comes with the construction sites: until then a site needs nothing.
ResourceType BuildingBase::NeededResType() { return ResourceType::None; }
