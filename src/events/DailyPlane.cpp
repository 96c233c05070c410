#include "events/DailyPlane.h"

// Empty until the daily plane is built.
void DailyPlane::Call() {}
