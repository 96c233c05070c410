#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// The primitives a model is made of. Sizes are full extents in metres.
enum class Shape {
    None,      // a bare joint that only carries other parts
    Box,
    BevelBox,  // a box with chamfered edges, the look of every actor
    Sphere,
    Cylinder,
    Cone,
    Capsule,
    Rock,      // a jittered low-polygon ball
    Disc,      // flat, facing up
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
    float jitter = 0;        // 0 to 1: how much facets and vertices vary, for leaves and rocks
    float darkenDown = 0.1f;  // how much darker the underside is
    bool outline = false;     // an ink outline, for actors
    bool emissive = false;    // keeps its colour at night

    /// Another model drawn in place of a shape, with its colours replaced pair by pair.
    std::string model;
    std::vector<std::pair<Color, Color>> recolour;
};

/// A model from `content/models/<name>.yaml`: a tree of parts in parent-first order.
struct ModelData {
    std::string name;
    std::vector<ModelPart> parts;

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
