#include "economy/TaskSystemBase.h"

#include "characters/Character.h"
#include "economy/ResourceStorage.h"

void TaskSystemBase::OnUpdate() {}
void TaskSystemBase::GiveTask(Character*) {}
bool TaskSystemBase::GiveTaskFromStorageToStorage(ResourceStorage*, Character&) { return false; }
void TaskSystemBase::GoToBonFire() {}
void TaskSystemBase::GoToBonFire(Character&) {}
void TaskSystemBase::GoToPortalFinishGame() {}
