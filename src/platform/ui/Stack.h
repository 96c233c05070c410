#pragma once

#include "platform/scene/Component.h"

/// Lines up the shown children of its element as a row or a column, each at its own size, in child order. The column
/// runs downward. The line is placed in the element by the alignment; a child's free space across the line too.
class Stack : public Component {
public:
    enum class Direction { Row, Column };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    explicit Stack(Direction direction = Direction::Row, float spacing = 0)
        : _direction(direction), _spacing(spacing) {}

    Direction _direction = Direction::Row;
    float _spacing = 0;
    Padding _padding;
    /// 0 at the left or bottom, 0.5 in the middle, 1 at the right or top.
    Vec2 _alignment{0.5f};
    /// The children take the whole breadth across the line.
    bool _stretchAcross = false;
    /// The element grows along the line to hold its children (the content of a scroll view).
    bool _fitContent = false;
};
