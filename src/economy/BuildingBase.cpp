#include "economy/BuildingBase.h"

#include "economy/ResourceType.h"

// Comes with the construction sites: until then a site needs nothing.
ResourceType BuildingBase::NeededResType() { return ResourceType::None; }

::BuildingBase* SiteTarget::BuildingBase() const {
    return const_cast<::BuildingBase*>(static_cast<const ::BuildingBase*>(this));
}
