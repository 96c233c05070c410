#pragma once

#include "platform/core/Math.h"

class UiDrawList;

/// Draws a list of interface vertices with OpenGL ES 3.0. Its program, buffer and atlas texture are made on first use.
namespace UiRenderer {

/// Whether an OpenGL context is current on this thread.
bool HasContext();
void Render(const UiDrawList& list, Vec2 screen);
/// Forgets the program, buffers and texture of a context that is gone (a phone drops it in the background); they are
/// made again in the current one. A change of the current context is noticed by itself.
void ContextLost();
/// The number of draw calls of the last `Render`.
int LastDrawCalls();

}  // namespace UiRenderer
