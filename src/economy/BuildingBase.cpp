#include "economy/BuildingBase.h"

#include "economy/ResourceType.h"

::BuildingBase* SiteTarget::BuildingBase() const {
    return const_cast<::BuildingBase*>(static_cast<const ::BuildingBase*>(this));
}

void BuildingBase::OnCreate() {}
void BuildingBase::OnStart() {}
void BuildingBase::AddAmount(int, ResourceType) {}
bool BuildingBase::TakeTask(Character&) { return false; }
void BuildingBase::ReleaseReserved(int, ResourceType) {}
ResourceType BuildingBase::NeededResType() { return ResourceType::None; }
void BuildingBase::AddFuture(int) {}
void BuildingBase::AddBuildingProgress() {}
void BuildingBase::CountBuildingTime(int, float) {}
void BuildingBase::LoadSavedState(int) {}
void BuildingBase::ChangeState(BuildingState, bool) {}
int BuildingBase::GetBuildingLvl() const { return 0; }
int BuildingBase::GetBuildingNameLvl() const { return 0; }
void BuildingBase::SaveCurrentResAmount(int, int) {}
void BuildingBase::ResetCurrentResAmount() {}
void BuildingBase::ActivateCraftInProcessModel(int, int, bool) {}
int BuildingBase::SavedSiteState() const { return 0; }
