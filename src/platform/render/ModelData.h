#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// The primitives a model is made of. Sizes are full extents in metres.
enum class Shape {
    None,  // a bare joint that only carries other parts
    Box,
    BevelBox,  // a box with chamfered edges, the look of every actor
    Sphere,
    Cylinder,
    Cone,
    Capsule,
    Rock,    // a jittered low-polygon ball
    Disc,    // flat, facing up
    Ground,  // a flat slab of jittered facets clipped to an outline, with a cliff below its edge; see `GroundShape`
};

/// The land of an island: a slab whose top is at the part's height, clipped to a closed outline on the ground plane,
/// with painted paths and a cliff of `ModelPart::size.y` hanging from its edge.
struct GroundShape {
    std::vector<Vec2> outline;  // x, z in metres, in the part's space
    float wobble = 0;           // metres that noise moves the edge in or out
    float cell = 1;             // the side of a facet, in metres
    Color wall;                 // the cliff
    Color path;
    /// Painted strokes: from (x, y) to (z, w), and a half width in `pathWidths`. A stroke from a point to itself is a
    /// round patch.
    std::vector<Vec4> paths;
    std::vector<float> pathWidths;
};

/// One rigid part of a model. A part is a joint: its pose is relative to its parent part, and clips turn and move it.
/// Its shape sits at `shapeOffset` from the joint, so that a leg can hang from its hip.
struct ModelPart {
    std::string name;
    int parent = -1;  // index of an earlier part, or -1 for the model's root
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Shape shape = Shape::None;
    Vec3 size{1};
    Vec3 shapeOffset{0};
    Quat shapeRotation = kNoRotation;
    Color colour;
    Color topColour;          // the colour at the top, blended upward from `colour`; the same when not given
    int sides = 0;            // facets around a round shape; 0 takes the shape's own
    float taper = 1;          // a cylinder's top width as a share of its bottom width
    float bevel = 0.15f;      // a bevelled box's chamfer, as a share of its smallest side
    float jitter = 0;         // 0 to 1: how much facets and vertices vary, for leaves and rocks
    float darkenDown = 0.1f;  // how much darker the underside is
    bool outline = false;     // an ink outline, for actors
    bool emissive = false;    // keeps its colour at night

    /// Another model drawn in place of a shape, with its colours replaced pair by pair.
    std::string model;
    std::vector<std::pair<Color, Color>> recolour;

    std::shared_ptr<const GroundShape> ground;  // for `Shape::Ground` only
};

/// A model from `content/models/<name>.yaml`: a tree of parts in parent-first order.
struct ModelData {
    std::string name;
    std::vector<ModelPart> parts;
    std::uint32_t seed = 0;  // varies the jitter; from the name unless the file gives one

    /// The index of the part of that name, or -1.
    int Find(std::string_view partName) const {
        for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
            if (parts[i].name == partName) return i;
        }
        return -1;
    }
};

/// The local pose of one part, relative to its parent part.
struct PartPose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
};

/// Poses a model's parts. The renderer asks the one on a model's object only when it draws that model, so that
/// nothing off screen or without a display spends time on poses.
class PoseSource {
public:
    virtual ~PoseSource() = default;
    /// `poses` starts as the rest pose of `model`, one entry a part.
    virtual void EvaluatePose(const ModelData& model, std::span<PartPose> poses) = 0;
};

namespace Models {
/// Reads `content/models/<name>.yaml` once. An unknown model or a bad file throws a `StartError`.
const ModelData& Get(const std::string& name);
}  // namespace Models
