#include "events/GameEventsByTimerModel.h"

// Empty until the timed events are built.
void GameEventsByTimerModel::ChangeTimerView(float /*secondsLeft*/) {}
void GameEventsByTimerModel::DefineNextEvent() {}
void GameEventsByTimerModel::EventShowTimer() {}
void GameEventsByTimerModel::RunTimerForEvent() {}
void GameEventsByTimerModel::InitFirstEvent() {}
void GameEventsByTimerModel::SetFirstEvent() {}
