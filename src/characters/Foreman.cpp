#include "characters/Foreman.h"

#include "economy/CollectableResource.h"
#include "economy/IBuild.h"

void Foreman::Init(std::vector<Ref<Point>>, Point*) {}
void Foreman::ActivateSign() {}
void Foreman::ActivateRaid() {}
void Foreman::DeactivateRaid() {}
void Foreman::SetBuilding(IBuild*) {}
void Foreman::WaitForBuild() {}
void Foreman::StartBuilding() {}
void Foreman::ContinueBuilding() {}
void Foreman::StopBuilding() {}
void Foreman::Land() {}
void Foreman::DoAction() {}
ForemanState Foreman::CurrentState() const { return ForemanState::Idle; }
ForemanBuildingState Foreman::CurrentBuildingState() const { return ForemanBuildingState::Null; }
