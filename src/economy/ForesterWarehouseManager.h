#pragma once

#include "platform/scene/Component.h"

/// The forester's warehouse controller: its level, lumberjack, grove and task loop. Filled in with the forester.
class ForesterWarehouseManager : public Component {};
