#pragma once

#include <vector>

#include "platform/ui/Widget.h"

class Canvas;
class UiRect;
class ScrollView;

/// The shown elements of all canvases in drawing order, as the input and the drawing walk them each frame.
namespace UiElements {

struct Element {
    UiRect* rect = nullptr;
    ViewState view;
    /// False below a group that lets touches through.
    bool blocks = true;
    /// The first widget on it that handles touches.
    Widget* handler = nullptr;
    bool catches = false;
    /// The scroll view it lies in.
    ScrollView* scroll = nullptr;
    int parent = -1;
    std::vector<Widget*> widgets;
};

std::vector<Canvas*> SortedCanvases();
std::vector<Element> Collect();
/// Where a touch reaches the element, on the screen: its rectangle, which a button's margin grows to the size of a
/// fingertip.
Rect TouchArea(const Element& element);
/// The topmost element at a point that catches touches or handles them, or -1. A point on a button's margin finds the
/// button, unless it lies on the face of another button.
int TopmostAt(const std::vector<Element>& elements, Vec2 point);
/// The element itself or the nearest one above it that handles touches, or -1.
int HandlerOf(const std::vector<Element>& elements, int index);

}  // namespace UiElements
