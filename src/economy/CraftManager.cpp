#include "economy/CraftManager.h"

#include "economy/CraftBlock.h"

void CraftManager::OnCreate() {}
void CraftManager::OnStart() {}
void CraftManager::CheckAllBtnAvailable(bool) {}
void CraftManager::ReInitAllPrices(::CraftGroup) {}
void CraftManager::InitNextCraft(int, int, SceneObject&) {}
void CraftManager::SetBlockDependencyParameters(CraftBlock&, int) {}
void CraftManager::UpdateCraftsAvailability() {}
float CraftManager::GetSavedDiscount(::CraftGroup) const { return 1; }
void CraftManager::GoTesting() {}
void CraftManager::InitBlocks() {}
void CraftManager::SetDoneBuilding(int) {}
int CraftManager::SetPrice(int, int, int) const { return 0; }
CraftBlock* CraftManager::Block(int) const { return nullptr; }
