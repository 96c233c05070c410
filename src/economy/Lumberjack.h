#pragma once

#include "characters/StateKind.h"
#include "platform/scene/Component.h"

class ForesterWarehouseManager;
class Point;

/// The forester's lumberjack.
class Lumberjack : public Component {
public:
    // Switches to its state of that kind; comes with the lumberjack.
    void ChangeState(StateKind /*kind*/, bool /*exitFromPrevious*/) {}
    // Takes his points and his pack size; comes with the lumberjack.
    void Init(Point* /*idlePoint*/, Point* /*unloadingPoint*/, int /*capacity*/) {}
    // Ends his arrival and sends him to work; comes with the lumberjack.
    void SetLanded() {}

    Ref<ForesterWarehouseManager> _foresterManager;
};
