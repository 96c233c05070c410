#pragma once

/// Switches the drag and pinch of the map's touch camera on or off. A scene without one has nothing to switch.
namespace TouchControl {
void SetEnabled(bool enabled);
}  // namespace TouchControl
