#pragma once

/// Switches the drag and pinch of the map's touch camera on or off: the registry's, else those in the scene.
namespace TouchControl {
void SetEnabled(bool enabled);
}  // namespace TouchControl
