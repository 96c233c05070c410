#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

class UiRect;
class Widget;

/// The interface of all canvases: input once a frame before the game's updates, and drawing over the world.
namespace Ui {

/// Lays out what changed, lets the topmost interactable element under each new touch take it, and passes on the
/// drags and releases of the touches taken; buttons fire here.
void HandleInput();
/// Draws every canvas over the world, in a few draw calls. Does nothing without a graphics context.
void Draw();

/// Whether the finger is over the interface or holds an element of it, as of this frame's input; also in the frame
/// its touch ends, so that a tap which closes a window does not reach the world behind.
bool IsPointerOverUi(int finger);
bool IsPointerOverUi();
/// The shown elements under a screen point, the topmost first.
std::vector<UiRect*> ElementsAt(Vec2 screenPoint);

/// The camera that world canvases follow, set by the renderer each frame: world to clip space.
void SetWorldCamera(const glm::mat4& viewProjection);

/// A named button that is shown and can be tapped now, with its centre on the screen.
struct Target {
    std::string name;
    Vec2 point{0};
    /// Whether the centre is on the screen and no other element is over it there.
    bool reachable = false;
    /// For one scrolled out of its scroll view: the drag, in pixels, that brings it into view; else zero.
    Vec2 revealDrag{0};
};
std::vector<Target> Targets();

/// Lays out all canvases that asked for it; input and drawing do so themselves.
void LayOut();
/// How many canvases have been laid out since the start, to show that a still interface is not laid out again.
int LayoutCount();
/// Forgets the touches in progress; for a scene switch.
void Clear();

}  // namespace Ui
