#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// The vertices of one frame of the interface, in screen pixels, split into batches only where the texture or the
/// clipping changes. Shapes are rounded rectangles measured in the shader by their signed distance; pictures sample
/// the glyph atlas or a texture of their own.
class UiDrawList {
public:
    struct Vertex {
        Vec2 position;
        /// For a shape, the point relative to its centre; for a picture, the texture coordinates.
        Vec2 local;
        Color color;
        /// For a shape: half its width and height, its radius and the width of its soft edge. For a picture: x is
        /// -1 (tinted), or -2 (only its outline of coverage, in the colour); y is how grey it is.
        Vec4 shape;
    };
    struct Batch {
        unsigned texture = 0;  // 0: the glyph atlas
        Rect clip;
        bool clipped = false;
        int first = 0;
        int count = 0;
    };

    void Clear();
    void SetClip(const Rect& clip, bool clipped);
    /// Colours go from `top` at the top edge to `bottom` at the bottom one.
    void RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float softness = 0.7f);
    void Picture(const Rect& rect, const Rect& uv, unsigned texture, Color tint, float grey = 0,
                 bool silhouette = false);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    Batch& BatchFor(unsigned texture);
    void Quad(const Rect& rect, const Rect& local, Color top, Color bottom, Vec4 shape);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    Rect _clip;
    bool _clipped = false;
    // The texture of the last picture, which shapes share so as not to break a batch.
    unsigned _texture = 0;
};
