/*
 * Holds an element's anchors, pivot, position, size and scale, and asks the canvas above for a new
 * layout when they are set; the setters compute no rectangle themselves.
 */
#include "platform/ui/UiRect.h"

#include "platform/ui/Canvas.h"

UiRect::UiRect(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot)
    : _anchorMin(anchor), _anchorMax(anchor), _pivot(pivot), _position(position), _size(size) {}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    MarkDirty();
}

void UiRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    MarkDirty();
}

void UiRect::SetPosition(Vec2 position) {
    // An unchanged value asks for no layout, so it can be set again each frame.
    if (position == _position) return;
    _position = position;
    MarkDirty();
}

void UiRect::SetSize(Vec2 size) {
    if (size == _size) return;
    _size = size;
    MarkDirty();
}

void UiRect::SetScale(float scale) {
    if (scale == _scale) return;
    _scale = scale;
    MarkDirty();
}

void UiRect::Stretch(float inset) {
    _anchorMin = Vec2{0};
    _anchorMax = Vec2{1};
    _position = Vec2{0};
    // The size is added to the anchors' span: an inset of 10 gives -20.
    _size = Vec2{-2 * inset};
    MarkDirty();
}

Canvas* UiRect::FindCanvas() const {
    // The search starts at the element's own object, so the nearest canvas wins.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (Canvas* canvas = object->Find<Canvas>()) return canvas;
    }
    return nullptr;
}

void UiRect::MarkDirty() const {
    if (Canvas* canvas = FindCanvas()) canvas->MarkDirty();
}
