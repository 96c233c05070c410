#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ModelData.h"

using Mat4 = glm::mat4;

/// How a vertex is lit, stored in `MeshVertex::flags`.
enum VertexFlag : std::uint8_t {
    kVertexActor = 1,       // rim light, outline and a lift at night
    kVertexGround = 2,      // carries the zone rim's line and halo
    kVertexOutline = 4,     // the inverted hull's, drawn in ink with the model
    kVertexShadowless = 8,  // casts no shadow: the flat top of the land, which could only shade itself
};

/// One corner of a flat-shaded triangle. The position is in the space of its part's joint; `colour.a` is how much
/// light changes the colour: 1 lit, 0 emissive.
struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 colour{1};
    float part = 0;
    float flags = 0;
    float mist = 1;  // how much the mist covers it
};

/// The triangles of a model, built once from its parts.
struct Mesh {
    std::vector<MeshVertex> vertices;  // a triangle list
    std::vector<MeshVertex> hull;      // the inverted hull of the outlined parts, a triangle list
    std::vector<Mat4> restJoints;      // joint to model space of each part, in the rest pose
    Vec3 boundsMin{0};                 // in model space, at rest
    Vec3 boundsMax{0};

    int Triangles() const { return static_cast<int>(vertices.size() / 3); }
    Vec3 Centre() const { return (boundsMin + boundsMax) * 0.5f; }
    float Radius() const { return Length(boundsMax - boundsMin) * 0.5f; }
};

namespace Meshes {

/// The ink outline's width, in metres.
inline constexpr float kOutlineWidth = 0.055f;

using Recolour = std::vector<std::pair<Color, Color>>;

/// How finely round shapes are faceted: `Far` for what is drawn a few pixels tall, or only in the shadow map. Its
/// parts and joints are the same, so that it is posed as the model is.
enum class Detail { Near, Far };

/// Generates the mesh of a model: every shape faceted, jittered from the model's seed, darkened downward; nested models
/// in place of their parts, with their colours replaced. `recolour` replaces colours of the whole model, pair by pair.
Mesh Build(const ModelData& model, const Recolour& recolour = {}, Detail detail = Detail::Near);
/// Built once per model, recolouring and detail, and kept while something shares it or until the next `ReleaseUnused`.
std::shared_ptr<const Mesh> Share(const ModelData& model, const Recolour& recolour = {}, Detail detail = Detail::Near);
/// The same mesh, for a look that holds no share: valid until the next `ReleaseUnused`.
const Mesh& Get(const ModelData& model, const Recolour& recolour = {}, Detail detail = Detail::Near);
/// Lets go of the meshes that nothing shares, as the models of a scene left behind; hands them over for their last
/// owner to forget what it made of them.
std::vector<std::shared_ptr<const Mesh>> ReleaseUnused();

/// The joint to model matrices of a pose, parent first.
void JointMatrices(const ModelData& model, std::span<const PartPose> poses, std::vector<Mat4>& joints);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// The signed distance from a point to the edge of a ground shape, negative inside, in metres. The seed moves the
/// edge's wobble: the mesh of a ground part uses `GroundSeed` of its model and part.
float GroundDistance(const GroundShape& ground, Vec2 point, std::uint32_t seed);
std::uint32_t GroundSeed(const ModelData& model, std::size_t part);

}  // namespace Meshes
