/*
 * Turns a model's parts into triangles that carry colour, part index and flags, and keeps the
 * finished meshes for sharing. A build walks the parts, writes each shape through one writer, and
 * recurses into parts that name another model. Vertices of the outermost model stay in the space
 * of their part's joint, so they need the joint matrices to be placed; a nested model moves with
 * its host part. Random variation comes from seeded streams, so the order of draws is part of a
 * model's look. Finished meshes stay in one map until a release finds that nobody else holds them.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <stb_perlin.h>

#include "platform/core/Errors.h"

namespace {

/// A repeatable stream for the jitter of one part, so that a model looks the same in every run.
class Jitter {
public:
    // The added constant keeps a seed of 0 from starting the stream at state 0.
    explicit Jitter(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    float Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and
        // stays below 1: the largest is 16777215 / 16777216.
        return static_cast<float>((z ^ (z >> 31)) >> 40) / 16777216.f;
    }
    float Range(float min, float max) { return min + (max - min) * Next(); }

private:
    std::uint64_t _state;
};

// Eases from 0 to 1 between the two edges, which must differ. From -0.5 to 0.9, an x of 0.2 is
// halfway and gives 0.5.
float Smoothstep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

float Noise(float x, float y, float z) { return stb_perlin_noise3(x, y, z, 0, 0, 0); }
// A flat slice through the 3D noise, at a height chosen by the seed: seed 2 gives 1.11. Seeds that
// differ by a multiple of 997 share a slice.
float Noise(Vec2 p, float scale, std::uint32_t seed) {
    return Noise(p.x * scale, p.y * scale, static_cast<float>(seed % 997) * 0.37f + 0.37f);
}

Vec4 ToVec(const Color& colour) { return {colour.r, colour.g, colour.b, colour.a}; }
// Scales the colour only. In a vertex colour the fourth channel holds the lit share from
// `ColourAt`, which must not change with the shade.
Vec4 Shade(Vec4 colour, float factor) { return {Vec3(colour) * factor, colour.a}; }

// The first pair that matches wins, so the order of the pairs matters. Colours must be exactly
// equal; alpha is not compared, and the part keeps its own.
Color Recoloured(Color colour, const Meshes::Recolour& pairs) {
    for (const auto& [from, to] : pairs) {
        if (from.r == colour.r && from.g == colour.g && from.b == colour.b) return to.WithAlpha(colour.a);
    }
    return colour;
}

/// Writes the triangles of one shape into a mesh. Shapes are generated centred on the origin, so a face is turned
/// outward by its centre.
class ShapeWriter {
public:
    // The writer keeps references to the vertex list and the part, so both must outlive it.
    ShapeWriter(std::vector<MeshVertex>& out, const ModelPart& part, Mat4 transform, float partIndex, float lit,
                std::uint64_t seed, std::uint32_t groundSeed = 0)
        : _out(out),
          _part(part),
          _transform(transform),
          _index(partIndex),
          _flags(static_cast<float>(part.outline ? kVertexActor : 0)),
          _lit(lit),
          _jitter(seed),
          _groundSeed(groundSeed) {}

    /// Whether a point on this land, in its own space, lies under higher land of the same model; none by default.
    std::function<bool(Vec2)> _covered;

    void Write() {
        switch (_part.shape) {
            case Shape::None: break;
            case Shape::Box: Box(0); break;
            case Shape::BevelBox: Box(_part.bevel * std::min({_part.size.x, _part.size.y, _part.size.z})); break;
            // For a ball `sides` means the number of splits, and each split makes four facets of
            // one: 20, 80, 320 and, at the cap of 3, 1280 triangles.
            case Shape::Sphere: Ball(_part.sides > 0 ? std::min(_part.sides, 3) : 1); break;
            case Shape::Rock: Ball(0); break;
            case Shape::Cylinder: Cylinder(_part.taper); break;
            case Shape::Cone: Cylinder(0); break;
            case Shape::Capsule: Capsule(); break;
            case Shape::Disc: Disc(); break;
            case Shape::Ground: Ground(); break;
        }
    }

private:
    /// The colour at a height from -0.5 (bottom) to 0.5 (top): blended toward the top colour, darker downward.
    Vec4 ColourAt(float height, float topShare) const {
        const Vec4 colour = glm::mix(ToVec(_part.colour), ToVec(_part.topColour), topShare);
        // The fourth channel becomes 0 for an emissive part, whose `_lit` is 0. With `darkenDown`
        // 0.4 the middle height is shaded by 1 - 0.4 * 0.5 = 0.8 and the bottom by 0.6.
        return Shade({Vec3(colour), _lit * colour.a}, 1 - _part.darkenDown * (1 - Clamp01(height + 0.5f)));
    }

    // Every shape ends here. The normal is taken after the transform, so a stretched shape still
    // gets true facet normals, and no corner is shared between triangles, so the facets stay flat.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec4 ca, Vec4 cb, Vec4 cc) {
        if (_hidden) return;
        a = Vec3(_transform * Vec4(a, 1));
        b = Vec3(_transform * Vec4(b, 1));
        c = Vec3(_transform * Vec4(c, 1));
        const Vec3 normal = Cross(b - a, c - a);
        const float length = Length(normal);
        // Drops triangles without area, such as those at a cone's tip or a capsule's poles, whose
        // normal would be a division by zero.
        if (length < 1e-9f) return;
        const Vec3 n = normal / length;
        _out.push_back({a, n, ca, _index, _flags, 1});
        _out.push_back({b, n, cb, _index, _flags, 1});
        _out.push_back({c, n, cc, _index, _flags, 1});
    }

    /// A convex face, turned outward from the origin, coloured by the height of each corner in a shape `height` tall.
    void Face(std::vector<Vec3> corners, float height, float factor = 1) {
        // The sum of the corners points from the origin to the face, so a normal that runs against
        // it means the winding is inward. This holds only for shapes around the origin.
        if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0] + corners[1] + corners[2]) < 0) {
            std::reverse(corners.begin(), corners.end());
        }
        // Corners are in metres here, so dividing by the height brings them to -0.5 to 0.5: y = 1
        // in a shape 2 tall is the top, with the full top colour.
        auto colour = [&](Vec3 p) { return Shade(ColourAt(p.y / height, Clamp01(p.y / height + 0.5f)), factor); };
        for (std::size_t i = 2; i < corners.size(); ++i) {
            Triangle(corners[0], corners[i - 1], corners[i], colour(corners[0]), colour(corners[i - 1]),
                     colour(corners[i]));
        }
    }

    /// In metres rather than a unit box, so that the chamfer is the same on every edge.
    void Box(float bevel) {
        const Vec3 half = _part.size * 0.5f;
        // Keeps a tenth of the smallest half size, so that no face shrinks to nothing: a box 0.2
        // thick has a half size of 0.1 and a bevel of at most 0.09.
        bevel = std::min(bevel, std::min({half.x, half.y, half.z}) * 0.9f);
        // One corner of the face that looks along `axis`: drawn in by the bevel on the other two
        // axes, at full reach on its own. Half size 1, bevel 0.1 and all signs positive give (1,
        // 0.9, 0.9) for x.
        auto corner = [&](Vec3 signs, int axis) {
            Vec3 point = signs * (half - bevel);
            point[axis] = signs[axis] * half[axis];
            return point;
        };
        for (int a = 0; a < 3; ++a) {
            const int u = (a + 1) % 3, v = (a + 2) % 3;
            auto signs = [&](float x, float y, float z) {
                Vec3 g;
                g[a] = x;
                g[u] = y;
                g[v] = z;
                return g;
            };
            for (float d : {-1.f, 1.f}) {
                Face({corner(signs(d, -1, -1), a), corner(signs(d, 1, -1), a), corner(signs(d, 1, 1), a),
                      corner(signs(d, -1, 1), a)},
                     _part.size.y);
                if (bevel <= 0) continue;
                // The chamfers between this face and its two neighbours along `u`. Each choice of
                // `a` covers the four edges that run along `v`, so the three together cover all
                // twelve once.
                for (float e : {-1.f, 1.f}) {
                    Face({corner(signs(d, e, -1), a), corner(signs(d, e, 1), a), corner(signs(d, e, 1), u),
                          corner(signs(d, e, -1), u)},
                         _part.size.y);
                }
            }
        }
        if (bevel <= 0) return;
        // A triangle closes each corner where three chamfers meet. The bits of `i` are the signs:
        // 5 is (1, -1, 1).
        for (int i = 0; i < 8; ++i) {
            const Vec3 g(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            Face({corner(g, 0), corner(g, 1), corner(g, 2)}, _part.size.y);
        }
    }

    /// A unit ball from an icosahedron split `levels` times, its corners moved by smooth noise.
    void Ball(int levels) {
        static constexpr float f = 1.618034f;
        static const std::array<Vec3, 12> corners = {Vec3{-1, f, 0}, Vec3{1, f, 0}, Vec3{-1, -f, 0}, Vec3{1, -f, 0},
                                                     Vec3{0, -1, f}, Vec3{0, 1, f}, Vec3{0, -1, -f}, Vec3{0, 1, -f},
                                                     Vec3{f, 0, -1}, Vec3{f, 0, 1}, Vec3{-f, 0, -1}, Vec3{-f, 0, 1}};
        static constexpr std::array<int, 60> faces = {
            0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4,  11, 10, 2,  10, 7, 6, 7, 1, 8,
            3, 9,  4, 3, 4, 2, 3, 2, 6, 3, 6, 8,  3, 8,  9,  4, 9, 5, 2, 4,  11, 6,  2,  10, 8,  6, 7, 9, 8, 1};
        const float jitter = _part.jitter;
        // Drawn once for the whole ball, so that parts with different seeds sample different noise
        // and get different lumps.
        const float offset = _jitter.Range(0, 50);
        // The shift depends on the position alone, so facets that share a corner move it alike and
        // no crack opens. The factor 0.5 fits the unit ball into a unit box.
        auto moved = [&](Vec3 q) {
            return q * 0.5f * (1 + jitter * 2 * Noise(q.x * 2.3f + offset, q.y * 2.3f, q.z * 2.3f));
        };
        std::function<void(Vec3, Vec3, Vec3, int)> split = [&](Vec3 a, Vec3 b, Vec3 c, int level) {
            if (level == 0) {
                // Corners still lie on a ball of radius 1 here, so the height runs from -1 to 1
                // and is halved for `ColourAt`.
                const float height = (a.y + b.y + c.y) / 3;
                const Vec4 colour = Shade(ColourAt(height * 0.5f, Smoothstep(-0.5f, 0.9f, height)),
                                          1 + _jitter.Range(-1, 1) * jitter * 0.25f);
                Vec3 pa = moved(a), pb = moved(b), pc = moved(c);
                if (Dot(Cross(pb - pa, pc - pa), pa + pb + pc) < 0) std::swap(pb, pc);
                Triangle(pa, pb, pc, colour, colour, colour);
                return;
            }
            // The midpoints are pushed out onto the ball before the next split; without that,
            // splitting would only divide the flat faces of the icosahedron.
            const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
            split(a, ab, ca, level - 1);
            split(b, bc, ab, level - 1);
            split(c, ca, bc, level - 1);
            split(ab, bc, ca, level - 1);
        };
        for (std::size_t i = 0; i < faces.size(); i += 3) {
            split(glm::normalize(corners[faces[i]]), glm::normalize(corners[faces[i + 1]]),
                  glm::normalize(corners[faces[i + 2]]), levels);
        }
    }

    /// A unit cylinder from y -0.5 to 0.5 whose top is `taper` as wide as its bottom; a cone at 0.
    void Cylinder(float taper) {
        const int sides = _part.sides > 2 ? _part.sides : 8;
        const float jitter = _part.jitter;
        std::vector<Vec3> bottom, top;
        for (int i = 0; i < sides; ++i) {
            // The half step turns a flat side, not a corner, to the axes when there are four or
            // eight sides: four sides put their corners at 45, 135, 225 and 315 degrees.
            const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
            const Vec3 out(std::sin(angle), 0, std::cos(angle));
            // Jitter moves the bottom ring in radius and height and leaves the top ring regular.
            // The sides and the cap below use these same points, so they stay joined.
            bottom.push_back(out * 0.5f * (1 + _jitter.Range(-jitter, jitter)) +
                             Vec3(0, -0.5f + _jitter.Range(-jitter, jitter) * 0.5f, 0));
            top.push_back(out * 0.5f * taper + Vec3(0, 0.5f, 0));
        }
        const Vec4 cap = ColourAt(0.5f, 1);
        for (int i = 0; i < sides; ++i) {
            const int k = (i + 1) % sides;
            const float factor = _jitter.Range(0.97f, 1.03f);
            const Vec4 low = Shade(ColourAt(-0.5f, 0), factor), high = Shade(ColourAt(0.5f, 1), factor);
            SideQuad(bottom[i], bottom[k], top[k], top[i], low, high);
        }
        std::vector<Vec3> bottomCap(bottom.rbegin(), bottom.rend());
        FanOut(bottomCap, Shade(cap, 1 - _part.darkenDown), Vec3(0, -1, 0));
        // At a taper of 0 the top ring is a single point and needs no cap.
        if (taper > 0) FanOut(top, cap, Vec3(0, 1, 0));
    }

    /// A quad of a round side, turned away from the axis.
    void SideQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 low, Vec4 high) {
        // `a` and `b` lie on the low ring, `c` and `d` on the high one, which is why the colours
        // go low, low, high and then low, high, high.
        const Vec3 out = Flat(a + b + c + d);
        auto triangle = [&](Vec3 p, Vec3 q, Vec3 r, Vec4 cp, Vec4 cq, Vec4 cr) {
            if (Dot(Cross(q - p, r - p), out) < 0) {
                Triangle(p, r, q, cp, cr, cq);
            } else {
                Triangle(p, q, r, cp, cq, cr);
            }
        };
        triangle(a, b, c, low, low, high);
        triangle(a, c, d, low, high, high);
    }

    // Closes a flat convex ring. `facing` decides the winding, so the ring may run either way
    // round.
    void FanOut(const std::vector<Vec3>& ring, Vec4 colour, Vec3 facing) {
        for (std::size_t i = 2; i < ring.size(); ++i) {
            Vec3 a = ring[0], b = ring[i - 1], c = ring[i];
            if (Dot(Cross(b - a, c - a), facing) < 0) std::swap(b, c);
            Triangle(a, b, c, colour, colour, colour);
        }
    }

    /// Rings of a lathe: a body with round ends, in a unit box.
    void Capsule() {
        const int sides = _part.sides > 2 ? _part.sides : 8;
        // The unit box is stretched by the part's size later, so the ends are made flatter here to
        // come out round. A size of 0.4 by 1.2 by 0.4 gives 0.167, which is 0.2 metres, the
        // radius. The cap of 0.5 lets the two ends meet in a part wider than it is tall.
        const float endHeight = std::min(0.5f, 0.5f * std::min(_part.size.x, _part.size.z) / _part.size.y);
        std::vector<Vec2> profile;  // radius, height
        for (int i = 0; i <= 2; ++i) {
            const float angle = kPi / 2 * static_cast<float>(i) / 2;
            profile.push_back({0.5f * std::sin(angle), -0.5f + endHeight * (1 - std::cos(angle))});
        }
        // The same three rings mirrored for the top. The two middle rings, both of radius 0.5,
        // span the straight side, which has no height when the ends meet.
        for (int i = 2; i >= 0; --i) {
            const float angle = kPi / 2 * static_cast<float>(i) / 2;
            profile.push_back({0.5f * std::sin(angle), 0.5f - endHeight * (1 - std::cos(angle))});
        }
        for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
            const Vec2 low = profile[r], high = profile[r + 1];
            for (int i = 0; i < sides; ++i) {
                const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
                const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
                auto at = [](Vec2 ring, float angle) {
                    return Vec3(std::sin(angle) * ring.x, ring.y, std::cos(angle) * ring.x);
                };
                const float factor = _jitter.Range(0.97f, 1.03f);
                SideQuad(at(low, a0), at(low, a1), at(high, a1), at(high, a0),
                         Shade(ColourAt(low.y, low.y + 0.5f), factor), Shade(ColourAt(high.y, high.y + 0.5f), factor));
            }
        }
    }

    // A single layer at height 0 that faces up only; it has no underside.
    void Disc() {
        const int sides = _part.sides > 2 ? _part.sides : 12;
        std::vector<Vec3> ring;
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
            ring.push_back({std::sin(angle) * 0.5f, 0, std::cos(angle) * 0.5f});
        }
        FanOut(ring, ColourAt(0.5f, 1), Vec3(0, 1, 0));
    }

    // Defined after the class because it needs the segment and polygon helpers that follow.
    void Ground();

    std::vector<MeshVertex>& _out;
    const ModelPart& _part;
    Mat4 _transform;
    float _index;
    float _flags;
    float _lit;
    Jitter _jitter;
    std::uint32_t _groundSeed;
    bool _hidden = false;  // the facet being written is under higher land, and its triangles are left out
};

// Clamping the share keeps the nearest point between the ends. A segment whose ends coincide is
// treated as a point, which avoids a division by zero.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float share = lengthSquared > 0 ? Clamp01(glm::dot(p - a, ab) / lengthSquared) : 0;
    return glm::length(p - a - ab * share);
}

/// Cuts a convex polygon by a field: the part where it is below zero.
std::vector<Vec2> Inside(const std::vector<Vec2>& polygon, const std::function<float(Vec2)>& field) {
    std::vector<Vec2> kept;
    // Keeps each corner below zero and adds a point wherever an edge changes sign, taking the
    // field as linear along it: -1 and 3 cut the edge at 0.25. A polygon wholly outside comes back
    // empty.
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const Vec2 a = polygon[k], b = polygon[(k + 1) % polygon.size()];
        const float fa = field(a), fb = field(b);
        if (fa < 0) kept.push_back(a);
        if ((fa < 0) != (fb < 0)) kept.push_back(glm::mix(a, b, fa / (fa - fb)));
    }
    return kept;
}

}  // namespace

// Lays an uneven grid of triangles over the outline's bounds, cuts each triangle to the land,
// divides the rest between grass and paths, and hangs a cliff where the edge crosses. A `Vec2`
// here holds x and z, and the land's top is at height 0.
void ShapeWriter::Ground() {
    if (!_part.ground) return;
    const GroundShape& ground = *_part.ground;
    const std::uint32_t seed = _groundSeed;
    auto edge = [&](Vec2 p) { return Meshes::GroundDistance(ground, p, seed); };
    // Negative on a path. The width is subtracted from the distance to the middle line, so a width
    // of 0.7 reaches 0.7 metres to either side before the noise bends the border.
    auto path = [&](Vec2 p) {
        float nearest = 1e9f;
        for (std::size_t i = 0; i < ground.paths.size(); ++i) {
            const Vec4 s = ground.paths[i];
            const float width = i < ground.pathWidths.size() ? ground.pathWidths[i] : 0.7f;
            nearest = std::min(nearest, SegmentDistance(p, {s.x, s.y}, {s.z, s.w}) - width);
        }
        return nearest + Noise(p, 0.9f, seed + 6) * 0.35f;
    };
    Vec2 low{1e9f}, high{-1e9f};
    for (Vec2 point : ground.outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // The lower limit keeps a cell of 0 from dividing by zero and bounds the number of grid steps.
    const float cell = std::max(ground.cell, 0.1f);
    // Leaves room for the wobble, which can push the edge beyond the outline, and for grid points
    // that are shifted inward.
    low -= Vec2(ground.wobble + 2 * cell);
    high += Vec2(ground.wobble + 2 * cell);
    // A grid corner depends only on its indices and the cell, so neighbouring triangles agree on
    // it and the land has no gaps. Two fixed slices of noise shift the two coordinates
    // independently.
    auto gridPoint = [&](int i, int j) {
        const Vec2 at{static_cast<float>(i) * 1.7f + 0.3f, static_cast<float>(j) * 1.7f + 0.3f};
        return Vec2(static_cast<float>(i) + 0.6f * Noise(at.x, at.y, 2.3f),
                    static_cast<float>(j) + 0.6f * Noise(at.x, at.y, 5.3f)) *
               cell;
    };
    const Vec4 grassLow = ToVec(_part.colour), grassHigh = ToVec(_part.topColour), pathColour = ToVec(ground.path);
    const Vec4 wall = ToVec(ground.wall);
    const float drop = _part.size.y;
    const Vec3 up{0, 1, 0};
    auto lift = [](Vec2 p) { return Vec3(p.x, 0, p.y); };
    auto fan = [&](const std::vector<Vec2>& polygon, Vec4 colour) {
        for (std::size_t k = 2; k < polygon.size(); ++k) {
            Vec3 a = lift(polygon[0]), b = lift(polygon[k - 1]), c = lift(polygon[k]);
            if (Dot(Cross(b - a, c - a), up) < 0) std::swap(b, c);
            Triangle(a, b, c, colour, colour, colour);
        }
    };
    // The distance grows away from the land, so its gradient points outward. Where it is level the
    // result is zero, and the cliff is not pushed out there.
    auto outward = [&](Vec2 p) {
        const float e = 0.3f;
        const Vec2 gradient{edge(p + Vec2(e, 0)) - edge(p - Vec2(e, 0)), edge(p + Vec2(0, e)) - edge(p - Vec2(0, e))};
        return Length(gradient) > 0 ? glm::normalize(gradient) : Vec2(0);
    };
    // A band of the cliff below the cut edge, from depth d0 (pushed out by w0) to d1 (w1).
    auto band = [&](Vec2 from, Vec2 to, float d0, float w0, float d1, float w1, Vec4 c0, Vec4 c1) {
        auto at = [&](Vec2 p, float depth, float out) {
            // The direction is taken at the end point itself, not for the whole band, so that
            // neighbouring bands push a shared end the same way and the cliff stays closed.
            const Vec2 o = outward(p) * out;
            return Vec3(p.x + o.x, -depth, p.y + o.y);
        };
        const Vec2 middle = (from + to) * 0.5f;
        const Vec3 facing = lift(outward(middle));
        const Vec3 a = at(from, d0, w0), b = at(to, d0, w0), c = at(to, d1, w1), d = at(from, d1, w1);
        auto triangle = [&](Vec3 p, Vec3 q, Vec3 r, Vec4 cp, Vec4 cq, Vec4 cr) {
            if (Dot(Cross(q - p, r - p), facing) < 0) {
                Triangle(p, r, q, cp, cr, cq);
            } else {
                Triangle(p, q, r, cp, cq, cr);
            }
        };
        triangle(a, b, c, c0, c0, c1);
        triangle(a, c, d, c0, c1, c1);
    };
    const int i0 = static_cast<int>(std::floor(low.x / cell)), i1 = static_cast<int>(std::ceil(high.x / cell));
    const int j0 = static_cast<int>(std::floor(low.y / cell)), j1 = static_cast<int>(std::ceil(high.y / cell));
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            // Both halves share the diagonal from (i, j) to (i + 1, j + 1).
            for (int half = 0; half < 2; ++half) {
                const std::vector<Vec2> triangle = {gridPoint(i, j),
                                                    half ? gridPoint(i + 1, j + 1) : gridPoint(i, j + 1),
                                                    half ? gridPoint(i + 1, j) : gridPoint(i + 1, j + 1)};
                const std::vector<Vec2> land = Inside(triangle, edge);
                if (land.size() < 3) continue;
                // A hidden facet still takes its draws of the jitter, so that the shades of the others stay as they
                // are.
                _hidden = _covered && std::ranges::all_of(triangle, _covered);
                // The middle of the whole triangle, not of the piece cut from it, so the edge does
                // not affect a facet's shade of grass.
                const Vec2 centre = (triangle[0] + triangle[1] + triangle[2]) / 3.f;
                const float factor = _jitter.Range(0.978f, 1.022f);
                const Vec4 grass =
                    Shade(glm::mix(grassLow, grassHigh, Clamp01(0.5f + Noise(centre, 0.2f, seed + 3) * 1.3f)), factor);
                if (ground.paths.empty()) {
                    fan(land, grass);
                } else {
                    // Negating the field keeps the other side of the same cut, so grass and path
                    // meet along one line.
                    fan(Inside(land, [&](Vec2 p) { return -path(p); }), grass);
                    fan(Inside(land, path), Shade(pathColour, _jitter.Range(0.985f, 1.015f)));
                }
                // Where the edge crosses this facet, a lip and a cliff hang from the cut.
                std::vector<Vec2> cut;
                // Looks at the uncut triangle: signs around three corners change either not at all
                // or twice, so a crossed facet gives exactly two cut points.
                for (int k = 0; k < 3; ++k) {
                    const Vec2 a = triangle[k], b = triangle[(k + 1) % 3];
                    const float fa = edge(a), fb = edge(b);
                    if ((fa < 0) != (fb < 0)) cut.push_back(glm::mix(a, b, fa / (fa - fb)));
                }
                if (cut.size() != 2 || drop <= 0) continue;
                const float shade = _jitter.Range(0.88f, 1.08f);
                // A drop of 2 gives a lip of 0.18 and a cliff whose foot stands 0.1 + 0.4 = 0.5
                // metres out; a drop of 0.2 gives a lip of 0.1, so that some wall remains below
                // it.
                const float lip = std::min(0.18f, drop * 0.5f);
                band(cut[0], cut[1], 0, 0, lip, 0.1f, Shade(grassLow, 0.85f), Shade(grassLow, 0.8f));
                band(cut[0], cut[1], lip, 0.1f, drop, 0.1f + drop * 0.2f, Shade(wall, shade * 0.85f),
                     Shade(wall, shade));
            }
        }
    }
    // The last facet may have been hidden, and `Triangle` would go on dropping whatever this
    // writer wrote next.
    _hidden = false;
}

namespace Meshes {

// Applies the scale first, then the rotation, then the move.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

// A part's parent must come before it in the list, since its joint is read from those already
// filled in this pass. There must be a pose for every part.
void JointMatrices(const ModelData& model, std::span<const PartPose> poses, std::vector<Mat4>& joints) {
    joints.resize(model.parts.size());
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const PartPose& pose = poses[i];
        const Mat4 local = Compose(pose.position, pose.rotation, pose.scale);
        const int parent = model.parts[i].parent;
        joints[i] = parent >= 0 ? joints[static_cast<std::size_t>(parent)] * local : local;
    }
}

// Both the writer of a ground part and `CoveredBy` take the seed from here. If they differed, land
// would be hidden along an edge other than the one drawn.
std::uint32_t GroundSeed(const ModelData& model, std::size_t part) {
    return (model.seed * 2654435761u + static_cast<std::uint32_t>(part) * 40503u) % 65536u;
}

// Negative inside the land and positive outside, then bent by noise. An outline of fewer than
// three points has no inside, so everything is far from it.
float GroundDistance(const GroundShape& ground, Vec2 point, std::uint32_t seed) {
    const std::vector<Vec2>& outline = ground.outline;
    if (outline.size() < 3) return 1e9f;
    float nearest = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        nearest = std::min(nearest, SegmentDistance(point, a, b));
        // Counts the outline edges crossed by a ray toward positive x; an odd count means inside.
        // A level edge fails the first test, so the division never meets a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return (inside ? -nearest : nearest) + ground.wobble * Noise(point, 0.25f, seed + 9);
}

namespace {

// Each part gets a stream of its own, so more draws in one part leave the others as they are. The
// index goes into the seed, so reordering the parts changes their jitter.
std::uint64_t PartSeed(std::uint32_t modelSeed, std::size_t part) {
    return (static_cast<std::uint64_t>(modelSeed) << 20) ^ (part * 0x2545F4914F6CDD1Dull + 17);
}

/// Pushes each corner of the outlined triangles out along the mean normal of its position, for an ink hull.
void AddHull(const std::vector<MeshVertex>& vertices, std::size_t first, float width, std::vector<MeshVertex>& hull) {
    // Rounds to steps of 2 millimetres, so that corners equal but for rounding errors fall
    // together: 0.1 and 0.1004 both give 50.
    auto key = [](Vec3 p) {
        return std::array<long, 3>{std::lround(p.x * 500), std::lround(p.y * 500), std::lround(p.z * 500)};
    };
    std::map<std::array<long, 3>, Vec3> normals;
    // All normals are summed before any corner moves. Facets that meet at a corner then push it
    // the same way, and the hull does not split at hard edges.
    for (std::size_t i = first; i < vertices.size(); ++i) normals[key(vertices[i].position)] += vertices[i].normal;
    for (std::size_t i = first; i < vertices.size(); ++i) {
        MeshVertex vertex = vertices[i];
        vertex.position += Normalized(normals[key(vertex.position)]) * width;
        hull.push_back(vertex);
    }
}

// Declared ahead because `AddPart` and `AddModel` call each other.
void AddModel(const ModelData& model, const Recolour& recolour, const Mat4& transform, int hostPart, Detail detail,
              Mesh& mesh, int depth);

/// The sides of the far level's round shapes, at the least.
constexpr int kFewestFarSides = 5;

/// Metres: a larger part keeps its facets at the far level, where its outline would change by more than the shadow
/// map's bias and a pixel.
constexpr float kLargestCoarserPart = 1.2f;

/// A part with fewer facets, for the far level of detail: a split less on balls, half the sides on round shapes and
/// no chamfer. Its outline moves by a few centimetres at most.
ModelPart Coarser(ModelPart part) {
    if (std::max({part.size.x, part.size.y, part.size.z}) > kLargestCoarserPart) return part;
    if (part.shape == Shape::BevelBox) part.shape = Shape::Box;
    if (part.shape == Shape::Sphere) {
        const int levels = part.sides > 0 ? std::min(part.sides, 3) : 1;
        // A ball that is not split is the rock's shape.
        if (levels <= 1) part.shape = Shape::Rock;
        part.sides = levels - 1;
    } else if (part.shape == Shape::Cylinder || part.shape == Shape::Cone || part.shape == Shape::Capsule ||
               part.shape == Shape::Disc) {
        // Must use the same defaults as the shape writer, 12 for a disc and 8 for the others. An
        // unset cylinder goes from 8 to 4 and is raised to 5; 16 sides become 8.
        const int sides = part.sides > 2 ? part.sides : part.shape == Shape::Disc ? 12 : 8;
        part.sides = std::max(kFewestFarSides, sides / 2);
    }
    return part;
}

/// Metres inside the edge of higher land past which lower land is surely hidden, though the edge bends between the
/// corners of a facet.
constexpr float kCoverMargin = 0.5f;

/// The space of a ground part's shape, to the model's.
Mat4 GroundSpace(const ModelPart& part, const Mat4& joint) {
    return joint * Compose(part.shapeOffset, part.shapeRotation, Vec3(1));
}

/// Tells whether a point of a ground part lies under another, higher ground part of the model whose cliff reaches
/// down to it, so that it can never be seen; empty when no part is above it.
std::function<bool(Vec2)> CoveredBy(const ModelData& model, std::size_t index, const std::vector<Mat4>& joints) {
    struct Cover {
        const GroundShape* ground;
        std::uint32_t seed;
        Mat4 fromLow;  // the low part's space to this one's
    };
    const Mat4 low = GroundSpace(model.parts[index], joints[index]);
    std::vector<Cover> covers;
    for (std::size_t k = 0; k < model.parts.size(); ++k) {
        const ModelPart& part = model.parts[k];
        if (k == index || part.shape != Shape::Ground || !part.ground) continue;
        const Mat4 high = GroundSpace(part, joints[k]);
        // The higher part hides something only if its cliff reaches down this far: 2 metres above
        // with a drop of 1.5 leaves a gap and is skipped, while a drop of 2.5 counts.
        const float above = high[3].y - low[3].y;
        if (above <= 0 || part.size.y < above) continue;
        // Holds a plain pointer to the model's ground shape, so the returned function must not
        // outlive the model.
        covers.push_back({part.ground.get(), GroundSeed(model, k), glm::inverse(high) * low});
    }
    if (covers.empty()) return {};
    return [covers = std::move(covers)](Vec2 point) {
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            const Vec4 at = cover.fromLow * Vec4(point.x, 0, point.y, 1);
            return GroundDistance(*cover.ground, {at.x, at.z}, cover.seed) < -kCoverMargin;
        });
    };
}

/// Flags the land's triangles from `first` on. Its flat top faces straight up, with nothing of the land above it.
void MarkGround(std::vector<MeshVertex>& vertices, std::size_t first) {
    // Steps by three because `Triangle` writes each triangle as three corners of its own with one
    // normal, so the first corner's normal speaks for all.
    for (std::size_t i = first; i + 2 < vertices.size(); i += 3) {
        const bool top = vertices[i].normal.y > 0.999f;
        for (std::size_t k = i; k < i + 3; ++k) {
            vertices[k].flags = static_cast<float>(kVertexGround | (top ? kVertexShadowless : 0));
        }
    }
}

void AddPart(const ModelData& model, std::size_t index, const std::vector<Mat4>& joints, const Recolour& recolour,
             const Mat4& transform, int hostPart, Detail detail, Mesh& mesh, int depth) {
    // A copy, since the colours and the shape are changed below and the model must stay as it is
    // for other builds.
    ModelPart part = detail == Detail::Far ? Coarser(model.parts[index]) : model.parts[index];
    // Inside a nested model every vertex takes the host's index, so that the whole of it moves
    // with that part.
    const float partIndex = static_cast<float>(hostPart >= 0 ? hostPart : static_cast<int>(index));
    const Mat4 shapeSpace = transform * Compose(part.shapeOffset, part.shapeRotation, Vec3(1));
    if (!part.model.empty()) {
        // The part's own pairs go first and so win over those handed down, as `Recoloured` stops
        // at the first match.
        Recolour inner = part.recolour;
        inner.insert(inner.end(), recolour.begin(), recolour.end());
        AddModel(Models::Get(part.model), inner, glm::scale(shapeSpace, part.size), static_cast<int>(partIndex), detail,
                 mesh, depth + 1);
        return;
    }
    if (part.shape == Shape::None) return;
    part.colour = Recoloured(part.colour, recolour);
    part.topColour = Recoloured(part.topColour, recolour);
    if (part.ground) {
        // Copying the part copies only the pointer to its ground, so the ground needs a copy of
        // its own before its colours change.
        auto ground = std::make_shared<GroundShape>(*part.ground);
        ground->wall = Recoloured(ground->wall, recolour);
        ground->path = Recoloured(ground->path, recolour);
        part.ground = ground;
    }
    // Boxes and ground are generated in metres, the round shapes in a unit box.
    const bool inMetres = part.shape == Shape::Box || part.shape == Shape::BevelBox || part.shape == Shape::Ground;
    const Mat4 shapeTransform = inMetres ? shapeSpace : glm::scale(shapeSpace, part.size);
    // Marks where this part's vertices begin, for the flags and the hull made after the writing.
    const std::size_t first = mesh.vertices.size();
    ShapeWriter writer(mesh.vertices, part, shapeTransform, partIndex, part.emissive ? 0.f : 1.f,
                       PartSeed(model.seed, index), GroundSeed(model, index));
    // Must be set before `Write`, which asks it for each facet.
    if (part.shape == Shape::Ground) writer._covered = CoveredBy(model, index, joints);
    writer.Write();
    if (part.shape == Shape::Ground) MarkGround(mesh.vertices, first);
    if (part.outline) AddHull(mesh.vertices, first, kOutlineWidth, mesh.hull);
}

void AddModel(const ModelData& model, const Recolour& recolour, const Mat4& transform, int hostPart, Detail detail,
              Mesh& mesh, int depth) {
    // Stops models that contain themselves or each other, which would otherwise recurse without
    // end. Depth 0 is the outermost model, so eight levels of nesting are allowed.
    if (depth > 8) throw StartError("models/" + model.name + ".yaml: models nest too deep");
    std::vector<PartPose> rest(model.parts.size());
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        rest[i] = {model.parts[i].position, model.parts[i].rotation, model.parts[i].scale};
    }
    std::vector<Mat4> joints;
    JointMatrices(model, rest, joints);
    // Only the outermost call has no host part. The joints of a nested model would overwrite those
    // the vertices refer to.
    if (hostPart < 0) mesh.restJoints = joints;
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        // A nested model is fixed to its host part, so its own joints are folded into the vertices.
        const Mat4 space = hostPart < 0 ? transform : transform * joints[i];
        AddPart(model, i, joints, recolour, space, hostPart, detail, mesh, depth);
    }
}

}  // namespace

Mesh Build(const ModelData& model, const Recolour& recolour, Detail detail) {
    Mesh mesh;
    AddModel(model, recolour, Mat4(1), -1, detail, mesh, 0);
    // Without vertices the bounds would be left inside out, at 1e9 and -1e9.
    if (mesh.vertices.empty()) return mesh;
    mesh.boundsMin = Vec3(1e9f);
    mesh.boundsMax = Vec3(-1e9f);
    // The bounds are those of the rest pose, without the ink hull, so another pose may reach
    // beyond them.
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec3 p = Vec3(mesh.restJoints[static_cast<std::size_t>(vertex.part)] * Vec4(vertex.position, 1));
        mesh.boundsMin = glm::min(mesh.boundsMin, p);
        mesh.boundsMax = glm::max(mesh.boundsMax, p);
    }
    return mesh;
}

namespace {

/// The meshes built so far, by model and recolouring.
std::map<std::string, std::shared_ptr<const Mesh>>& Built() {
    static std::map<std::string, std::shared_ptr<const Mesh>> built;
    return built;
}

// Channels are rounded to 255 steps, so 0.5 becomes 128 and recolourings that round alike share a
// mesh. The alpha of `from` is left out because matching ignores it. The order of the pairs
// counts: the same pairs in another order make another key.
std::string KeyOf(const ModelData& model, const Recolour& recolour, Meshes::Detail detail) {
    // By address too: a model made in memory may share a name with one from a file.
    std::string key = model.name + '@' + std::to_string(reinterpret_cast<std::uintptr_t>(&model));
    if (detail == Detail::Far) key += "@far";
    for (const auto& [from, to] : recolour) {
        for (float channel : {from.r, from.g, from.b, to.r, to.g, to.b, to.a}) {
            key += ':' + std::to_string(static_cast<int>(channel * 255 + 0.5f));
        }
    }
    return key;
}

}  // namespace

std::shared_ptr<const Mesh> Share(const ModelData& model, const Recolour& recolour, Detail detail) {
    // A missing key creates an empty slot, which the next line fills. If the build throws, the
    // slot stays empty and a later call tries again.
    auto& slot = Built()[KeyOf(model, recolour, detail)];
    if (!slot) slot = std::make_shared<const Mesh>(Build(model, recolour, detail));
    return slot;
}

// The reference does not count as a holder: `ReleaseUnused` may take the mesh out of the map while
// it is in use. Whoever keeps a mesh across that call needs `Share`.
const Mesh& Get(const ModelData& model, const Recolour& recolour, Detail detail) {
    return *Share(model, recolour, detail);
}

std::vector<std::shared_ptr<const Mesh>> ReleaseUnused() {
    std::vector<std::shared_ptr<const Mesh>> released;
    auto& built = Built();
    for (auto entry = built.begin(); entry != built.end();) {
        // A count of 1 is the map's own pointer, so anything above means that someone still holds
        // the mesh.
        if (entry->second.use_count() > 1) {
            ++entry;
            continue;
        }
        // Handed to the caller rather than destroyed here, so a mesh lives as long as the returned
        // list. The next request for the same key builds it again.
        released.push_back(std::move(entry->second));
        entry = built.erase(entry);
    }
    return released;
}

}  // namespace Meshes
