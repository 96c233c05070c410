/*
 * Turns rectangles into pairs of triangles and groups them into batches that can be drawn with one
 * call. The clip and the last picture's texture are kept as state, so a clip must be set before
 * the shapes it cuts.
 */
#include "platform/ui/UiDrawList.h"

void UiDrawList::Clear() {
    _vertices.clear();
    _batches.clear();
    _clipped = false;
    _texture = 0;
}

void UiDrawList::SetClip(const Rect& clip, bool clipped) {
    _clip = clip;
    _clipped = clipped;
}

// A batch records where its vertices start, so it must be found before the quad is appended. The
// clip rectangles are compared only while clipping is on.
UiDrawList::Batch& UiDrawList::BatchFor(unsigned texture) {
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        if (last.texture == texture && last.clipped == _clipped && (!_clipped || last.clip == _clip)) return last;
    }
    _batches.push_back({texture, _clip, _clipped, static_cast<int>(_vertices.size()), 0});
    return _batches.back();
}

void UiDrawList::Quad(const Rect& rect, const Rect& local, Color top, Color bottom, Vec4 shape) {
    const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const Vec2 locals[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    const Color colors[4] = {bottom, bottom, top, top};
    for (int k : {0, 1, 2, 0, 2, 3}) _vertices.push_back({corners[k], locals[k], colors[k], shape});
}

void UiDrawList::RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float softness) {
    if (top.a <= 0 && bottom.a <= 0) return;
    const Vec2 half = rect.Size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    // Room for the soft edge: with softness 0.7 and half a width of 50 the quad reaches 51.7,
    // while the colour fades out by 50.7.
    const Vec2 margin{softness + 1};
    const Vec2 centre = rect.Centre();
    Batch& batch = BatchFor(_texture);
    Quad({centre - half - margin, centre + half + margin}, {-half - margin, half + margin}, top, bottom,
         Vec4{half.x, half.y, std::min(radius, std::min(half.x, half.y)), softness});
    batch.count += 6;
}

void UiDrawList::Picture(const Rect& rect, const Rect& uv, unsigned texture, Color tint, float grey, bool silhouette) {
    if (tint.a <= 0) return;
    _texture = texture;
    Batch& batch = BatchFor(texture);
    // Half a shape's width is above zero, so a negative x marks a picture.
    Quad(rect, uv, tint, tint, Vec4{silhouette ? -2.f : -1.f, grey, 0, 0});
    batch.count += 6;
}
