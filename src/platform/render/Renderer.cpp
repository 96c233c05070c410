/*
 * Draws the world and then the interface into an offscreen picture, which is copied to the window
 * or read back as pixels. Each frame the scenery's lists are culled and gathered into one
 * FrameData, whose instances and joints are uploaded once and serve both the shadow map and the
 * view of the camera. G() holds what lives in the graphics context, R() the settings and counters
 * that outlive it. Buffers are kept by the address of their mesh, so they must go when that mesh
 * does. Icons take the same main pass into textures of their own, and those still waiting are made
 * before a frame binds its target.
 */
#include <chrono>
#include <map>
#include <tuple>
#include <unordered_map>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stb_image_write.h>

#include "platform/camera/Camera.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/host/Window.h"
#include "platform/input/Screen.h"
#include "platform/render/Glow.h"
#include "platform/render/Icons.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Render.h"
#include "platform/render/Scenery.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Shaders.h"
#include "platform/render/Water.h"
#include "platform/timing/Time.h"

namespace {

// A joint is a matrix of four texels, so a row holds 256 joints and none is split between two
// rows.
constexpr int kJointTexelsPerRow = 1024;  // as the shaders read them
// The lengths of the lamp and zone arrays that SetLitUniforms fills. Of more than eight lamps the
// farthest are left out; ten zones match the names "_Pos0" to "_Pos9".
constexpr int kLamps = 8;
constexpr int kZones = 10;
constexpr float kStaticCell = 16;  // metres: static scenery is merged per square of this side, and culled so
constexpr Vec3 kInk{0.2f, 0.12f, 0.2f};

Vec3 ToVec3(const Color& colour) { return {colour.r, colour.g, colour.b}; }

// --- Programs -------------------------------------------------------------------------------------------------------

struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;

    // Asks the driver once per name and keeps the answer. A uniform the linker removed is kept as
    // -1, which glUniform calls ignore, so callers need no check.
    GLint operator[](const std::string& name) {
        auto found = locations.find(name);
        if (found != locations.end()) return found->second;
        return locations[name] = glGetUniformLocation(id, name.c_str());
    }
};

Program Link(const std::string& vertex, const std::string& fragment) {
    Program program;
    program.id = LinkShaderProgram(vertex, fragment);
    return program;
}

// --- Buffers --------------------------------------------------------------------------------------------------------

struct GpuMesh {
    // A name of 0 means not made yet: Upload then makes it and DrawMesh skips the mesh.
    GLuint vao = 0, vbo = 0;
    int count = 0;
    int casting = 0;  // the first vertices, which cast shadows; then those that do not, then the outline's
};

int Flags(const MeshVertex& vertex) { return static_cast<int>(vertex.flags); }

/// Before the vertices that cast no shadow and those of the outline, which come after all that do.
int CastingVertices(const std::vector<MeshVertex>& vertices) {
    // This counts up to the first marked vertex, so it holds only for the order that WithOutline
    // makes: 300 casting vertices, then 60 shadowless, then 360 of the outline give 300. The
    // shadow pass draws just that many from the start of the buffer.
    const auto shadowless = std::find_if(vertices.begin(), vertices.end(), [](const MeshVertex& vertex) {
        return (Flags(vertex) & (kVertexOutline | kVertexShadowless)) != 0;
    });
    return static_cast<int>(shadowless - vertices.begin());
}

void Upload(GpuMesh& mesh, const std::vector<MeshVertex>& vertices) {
    // A mesh uploaded before keeps its names and gets new contents, as the sea does when it is
    // built again.
    if (!mesh.vao) {
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vbo);
    }
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // Locations 0 to 5 come from the mesh itself and are recorded in its vertex array once; 6 to
    // 10 come from the instances and are set again at each draw by BindInstances.
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 4, offsetof(MeshVertex, colour));
    attribute(3, 1, offsetof(MeshVertex, part));
    attribute(4, 1, offsetof(MeshVertex, flags));
    attribute(5, 1, offsetof(MeshVertex, mist));
    glBindVertexArray(0);
    mesh.count = static_cast<int>(vertices.size());
    mesh.casting = CastingVertices(vertices);
}

/// The model's triangles and, in the same buffer, its outline: the inverted hull wound the other way, so that the
/// faces turned away from the eye are the ones drawn, in ink. The triangles that cast shadows go first; a triangle's
/// corners share their flags, so triangles stay whole.
std::vector<MeshVertex> WithOutline(std::vector<MeshVertex> vertices, const std::vector<MeshVertex>& hull) {
    std::stable_partition(vertices.begin(), vertices.end(),
                          [](const MeshVertex& vertex) { return (Flags(vertex) & kVertexShadowless) == 0; });
    vertices.reserve(vertices.size() + hull.size());
    // Swapping the last two corners turns the winding: 0, 1, 2 goes in as 0, 2, 1. Back-face
    // culling then removes the near side of the hull and leaves the far side showing around the
    // model.
    for (std::size_t i = 0; i + 2 < hull.size(); i += 3) {
        for (std::size_t corner : {i, i + 2, i + 1}) {
            MeshVertex vertex = hull[corner];
            vertex.flags = static_cast<float>(Flags(vertex) | kVertexOutline);
            vertices.push_back(vertex);
        }
    }
    return vertices;
}

// The reset to zero makes a second release harmless and lets a later Upload start afresh.
void Release(GpuMesh& mesh) {
    if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
    if (mesh.vbo) glDeleteBuffers(1, &mesh.vbo);
    mesh = {};
}

/// The vertices with their rest joints folded in, for scenery and instances.
std::vector<MeshVertex> Baked(const std::vector<MeshVertex>& vertices, const std::vector<Mat4>& joints,
                              const Mat4& transform, float mist) {
    std::vector<MeshVertex> baked = vertices;
    for (MeshVertex& vertex : baked) {
        // The joint is looked up by the vertex's part before the part is set to 0 below.
        // Afterwards the vertex no longer depends on a joint, so models of many parts can share
        // one buffer and one matrix.
        const Mat4 m = transform * joints[static_cast<std::size_t>(vertex.part)];
        vertex.position = Vec3(m * Vec4(vertex.position, 1));
        vertex.normal = Normalized(glm::mat3(m) * vertex.normal);
        vertex.part = 0;
        vertex.mist = mist;
    }
    return baked;
}

// The same triangles twice: baked stands in the rest pose and needs only the instance's matrix,
// while jointed leaves each vertex in the space of its part, for joints read from the texture.
struct MeshBuffers {
    GpuMesh baked, jointed;
};

// One instanced draw, covering instanceCount entries of the frame's instances from instanceFirst
// on. The instances whose shadows are seen come first, so the shadow pass draws the same range cut
// to shadowCount. With 5 instances and 3 seen shadows, the picture gets all 5 and the shadow map
// the first 3.
struct DrawItem {
    GpuMesh* mesh = nullptr;
    GpuMesh* shadowMesh = nullptr;  // the same instances in the far level of detail, into the shadow map
    int instanceFirst = 0;
    int instanceCount = 1;
    int shadowCount = 1;  // the first instances, whose shadows can be seen
    float mist = 1;
    bool castsShadow = true;
    bool water = false;
};

/// What a square of static scenery was built from, to tell whether it must be built again.
struct StaticMember {
    const ModelRenderer* renderer;
    const Mesh* mesh;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    float mist;
    // Compares every field exactly, so a moved, turned or scaled model, a new mist or another mesh
    // after a recolouring makes the square differ.
    bool operator==(const StaticMember&) const = default;
};

struct StaticCell {
    GpuMesh mesh, far;  // the near and the far levels of detail
    // A sphere around the vertices of both levels, for culling the square as a whole.
    Vec3 centre{0};
    float radius = 0;
    std::vector<StaticMember> members;
};

// A vertex of the effects, already in world space. Shape 0 is a billboard, with corners from -1 to
// 1; shape 1 is a zone's wall, with corners from 0 to 1 along and up. The colour is premultiplied
// for the blending in MainPass.
struct EffectVertex {
    Vec3 position;
    Vec2 corner;
    Vec4 colour;
    float shape;
};

// The sea's mesh with what it was built from: CollectWater builds it again when the water's
// version, the static scenery or the position differs.
struct WaterMesh {
    GpuMesh mesh;
    int version = -1;
    int staticVersion = -1;
    Vec3 position{0};
};

// Everything here belongs to one graphics context, and the default values mean that nothing is
// made yet. That lets LoseContext forget it all by assigning a fresh one.
struct Gpu {
    bool ready = false;
    bool failed = false;
    Program lit, shadow, effect;
    GLuint instanceBuffer = 0, jointBaseBuffer = 0, jointTexture = 0;
    GLuint effectVao = 0, effectVbo = 0;
    GLuint shadowTexture = 0, shadowFbo = 0;
    int shadowSize = 0;
    // The frame target always holds the finished picture. The sampled target is drawn into only
    // with multisampling and is then resolved into the frame target.
    GLuint frameFbo = 0, frameColour = 0, frameDepth = 0;
    GLuint sampledFbo = 0, sampledColour = 0, sampledDepth = 0;
    int frameSamples = 0;
    Vec2 frameSize{0};
    // Draw items point at the values of these maps while a frame is gathered; a std::map does not
    // move its values when others are added, which a vector or a flat table would.
    std::map<const Mesh*, MeshBuffers> meshes;
    std::map<std::pair<int, int>, StaticCell> cells;
    int staticVersion = -1;
    std::map<const Water*, WaterMesh> waters;
    bool drawn = false;
    std::int64_t drawnInFrame = -1;  // the frame of the clock whose world the picture shows
};

Gpu& G() {
    static Gpu gpu;
    return gpu;
}

struct RenderState {
    Environment environment;
    RenderSettings settings;
    RenderStats stats;
    void (*overlay)() = nullptr;
    std::unordered_map<std::string, Vec4> globals;
    // Below zero means that no particles were drawn yet, so the first step is 0 and not the whole
    // time since the start.
    double lastParticleTime = -1;
    int RenderStats::*pass = &RenderStats::modelDrawCalls;  // the counter of the pass being drawn
};

RenderState& R() {
    static RenderState state;
    return state;
}

/// The icons asked for, each at one place for the interface to hold; `waiting` while one has no texture yet.
struct IconStore {
    std::map<std::pair<std::string, int>, Icon> icons;
    bool waiting = false;
};

IconStore& IconCache() {
    static IconStore store;
    return store;
}

/// Makes the context, the programs and the shared buffers at the first drawing.
bool Ready() {
    Gpu& g = G();
    if (g.ready) return true;
    // A failure is remembered, so a program without graphics does not try again at each frame;
    // LoseContext clears the mark.
    if (g.failed || !Window::EnsureContext()) {
        g.failed = true;
        return false;
    }
    const std::string header = Shaders::kHeader;
    g.lit = Link(header + Shaders::kNoise + Shaders::kTransform + Shaders::kLitVertex,
                 header + Shaders::kNoise + Shaders::kLitFragment);
    g.shadow = Link(header + Shaders::kTransform + Shaders::kShadowVertex, header + Shaders::kShadowFragment);
    g.effect = Link(header + Shaders::kEffectVertex, header + Shaders::kEffectFragment);
    glGenBuffers(1, &g.instanceBuffer);
    glGenBuffers(1, &g.jointBaseBuffer);
    glGenTextures(1, &g.jointTexture);
    glGenVertexArrays(1, &g.effectVao);
    glGenBuffers(1, &g.effectVbo);
    glBindVertexArray(g.effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.effectVbo);
    const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, shape)));
    glBindVertexArray(0);
    g.ready = true;
    return true;
}

// Makes the depth texture for the sun's view, or keeps it when the size is unchanged. It binds its
// own framebuffer, so the caller must bind its target afterwards.
void EnsureShadowMap(int size) {
    Gpu& g = G();
    if (g.shadowSize == size && g.shadowTexture) return;
    if (g.shadowTexture) glDeleteTextures(1, &g.shadowTexture);
    if (!g.shadowFbo) glGenFramebuffers(1, &g.shadowFbo);
    glGenTextures(1, &g.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
    const int side = std::max(size, 1);
    // Storage made this way cannot change its size, which is why a new size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup in the shader compares a depth with the stored one and returns how far the test
    // passes, not the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, g.shadowTexture, 0);
    g.shadowSize = size;
}

// Makes the colour and depth storage anew and attaches it to the framebuffer, which is kept. With
// 0 samples the storage is an ordinary one. The framebuffer is left bound.
void MakeTarget(GLuint& fbo, GLuint& colour, GLuint& depth, Vec2 size, int samples) {
    if (!fbo) glGenFramebuffers(1, &fbo);
    if (colour) glDeleteRenderbuffers(1, &colour);
    if (depth) glDeleteRenderbuffers(1, &depth);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    const auto w = static_cast<GLsizei>(size.x), h = static_cast<GLsizei>(size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void EnsureFrameTarget(Vec2 size) {
    Gpu& g = G();
    // Any positive setting means 4 samples, so a change from 2 to 4 does not make the targets
    // again.
    const int samples = R().settings.multisample > 0 ? 4 : 0;
    if (g.frameSize == size && g.frameSamples == samples && g.frameFbo) return;
    MakeTarget(g.frameFbo, g.frameColour, g.frameDepth, size, 0);
    if (samples > 0) MakeTarget(g.sampledFbo, g.sampledColour, g.sampledDepth, size, samples);
    g.frameSize = size;
    g.frameSamples = samples;
}

// Finds the buffers of a mesh, uploading both forms at the first use. The key is the address, so
// an entry must be erased before another mesh can take that address; ReleaseUnusedMeshes and Clear
// see to it.
MeshBuffers& BuffersOf(const Mesh& mesh) {
    Gpu& g = G();
    auto [found, made] = g.meshes.try_emplace(&mesh);
    MeshBuffers& buffers = found->second;
    if (made) {
        // The mist is 1 here because instances that share this buffer get theirs from the draw
        // item.
        Upload(buffers.baked, WithOutline(Baked(mesh.vertices, mesh.restJoints, Mat4(1), 1),
                                          Baked(mesh.hull, mesh.restJoints, Mat4(1), 1)));
        Upload(buffers.jointed, WithOutline(mesh.vertices, mesh.hull));
    }
    return buffers;
}

/// Whether buffers made so far can be released, rather than only forgotten with a lost context.
bool HasBuffers() { return G().ready && Window::HasContext(); }

void Release(MeshBuffers& buffers) {
    Release(buffers.baked);
    Release(buffers.jointed);
}

/// Drops the merged squares of static scenery, to be built again at the next drawing.
void ForgetStaticCells() {
    Gpu& g = G();
    if (HasBuffers()) {
        for (auto& [key, cell] : g.cells) Release(cell.mesh);
    }
    g.cells.clear();
    g.staticVersion = -1;
}

Mat4 WorldMatrix(const SceneObject& object) {
    return Meshes::Compose(object.Position(), object.Rotation(), object.Scale());
}

// A sphere under an uneven scale is covered by its largest axis, and the absolute value allows for
// mirrored objects: a scale of (-2, 1, 1) gives 2.
float LargestScale(const SceneObject& object) {
    const Vec3 scale = glm::abs(object.Scale());
    return std::max({scale.x, scale.y, scale.z});
}

/// Merges the static models per square of ground into few buffers. A change builds again only the squares whose
/// models changed.
void BuildStaticCells() {
    Gpu& g = G();
    Scenery& scenery = Scenery::Get();
    // In most frames nothing static has changed, and the work ends here.
    if (g.staticVersion == scenery.staticVersion) return;
    std::map<std::pair<int, int>, std::vector<StaticMember>> wanted;
    for (ModelRenderer* renderer : scenery.models) {
        if (!renderer->IsStatic() || !renderer->IsVisible()) continue;
        const SceneObject& object = renderer->Object();
        const Vec3 at = object.Position();
        // Rounding down and not toward zero keeps all squares the same size: x = -3 falls in
        // square -1 and x = 3 in square 0, where a plain cast would put both in 0. A model belongs
        // to the square of its origin, even if it reaches over the edge.
        const std::pair<int, int> key{static_cast<int>(std::floor(at.x / kStaticCell)),
                                      static_cast<int>(std::floor(at.z / kStaticCell))};
        wanted[key].push_back({renderer, &renderer->GetMesh(), at, object.Rotation(), object.Scale(), renderer->_mist});
    }
    // A square whose members are the same, in the same order, is kept and struck from the wanted
    // list. The others are released, so what is left in the list afterwards is exactly what must
    // be built.
    for (auto it = g.cells.begin(); it != g.cells.end();) {
        auto found = wanted.find(it->first);
        if (found != wanted.end() && found->second == it->second.members) {
            wanted.erase(found);
            ++it;
            continue;
        }
        Release(it->second.mesh);
        Release(it->second.far);
        it = g.cells.erase(it);
    }
    for (auto& [key, members] : wanted) {
        // Both calls of merged widen this box, so the sphere made from it covers the near and the
        // far level. It must therefore be read only after both are built.
        Vec3 low{1e9f}, high{-1e9f};
        auto merged = [&](Meshes::Detail detail) {
            std::vector<MeshVertex> vertices, hull;
            for (const StaticMember& member : members) {
                const Mesh& mesh = Meshes::Get(member.renderer->Model(), member.renderer->GetRecolour(), detail);
                const Mat4 world = Meshes::Compose(member.position, member.rotation, member.scale);
                auto add = [&](const std::vector<MeshVertex>& from, std::vector<MeshVertex>& into) {
                    // The mist goes into the vertices because models with different mist share the
                    // buffer; the square's draw item then carries 1.
                    const std::vector<MeshVertex> baked = Baked(from, mesh.restJoints, world, member.mist);
                    into.insert(into.end(), baked.begin(), baked.end());
                    for (const MeshVertex& vertex : baked) {
                        low = glm::min(low, vertex.position);
                        high = glm::max(high, vertex.position);
                    }
                };
                add(mesh.vertices, vertices);
                add(mesh.hull, hull);
            }
            return WithOutline(std::move(vertices), hull);
        };
        std::vector<MeshVertex> near = merged(Meshes::Detail::Near);
        // A square without triangles gets no entry, so the drawing never meets an empty box.
        if (near.empty()) continue;
        StaticCell& made = g.cells[key];
        Upload(made.mesh, near);
        Upload(made.far, merged(Meshes::Detail::Far));
        made.centre = (low + high) * 0.5f;
        made.radius = Length(high - low) * 0.5f;
        made.members = std::move(members);
    }
    g.staticVersion = scenery.staticVersion;
}

// --- Water ----------------------------------------------------------------------------------------------------------

/// Metres from a world point to the nearest ground of the drawn models; 0 on land.
float ShoreDistance(Vec2 point,
                    const std::vector<std::pair<const GroundShape*, std::pair<Mat4, std::uint32_t>>>& grounds) {
    // With no ground at all this large start value remains, and the whole sea counts as deep.
    float nearest = 1e9f;
    for (const auto& [ground, placed] : grounds) {
        const Vec3 local = Vec3(placed.first * Vec4(point.x, 0, point.y, 1));
        nearest = std::min(nearest, Meshes::GroundDistance(*ground, {local.x, local.z}, placed.second));
    }
    return std::max(nearest, 0.f);
}

/// Cells of the sea's grid along a side of a block that is drawn as one quad when it is all deep water.
constexpr int kWaterBlock = 8;
/// Metres from the shore past which the sea's colour no longer changes with the distance, so that a wide facet shows
/// what small ones would.
constexpr float kDeepWater = 8;

// Builds the sea as a flat grid in world space, each corner carrying its distance to the nearest
// shore. The distances are worked out once per corner and then used to join deep water into large
// quads and to leave out what lies under land.
void BuildWater(const Water& water, WaterMesh& made) {
    std::vector<std::pair<const GroundShape*, std::pair<Mat4, std::uint32_t>>> grounds;
    for (ModelRenderer* renderer : Scenery::Get().models) {
        const ModelData& model = renderer->Model();
        const Mat4 world = WorldMatrix(renderer->Object());
        for (std::size_t i = 0; i < model.parts.size(); ++i) {
            const ModelPart& part = model.parts[i];
            if (part.shape != Shape::Ground || !part.ground) continue;
            // The inverse of the way the ground's mesh was placed, from shape to part to model to
            // world, so a point of the world can be measured against the outline in the ground's
            // own space.
            const Mat4 toPart = glm::inverse(world * renderer->GetMesh().restJoints[i] *
                                             Meshes::Compose(part.shapeOffset, part.shapeRotation, Vec3(1)));
            // The same seed as the mesh gave the edge its wobble.
            grounds.push_back({part.ground.get(), {toPart, Meshes::GroundSeed(model, i)}});
        }
    }
    const Vec3 centre = water.Object().Position();
    const float cell = std::max(water._cell, 0.25f);
    // The cell size is a wish: the number of cells is rounded down and the cells stretched to fill
    // the water. A width of 20 m with cells of 1.5 m gives 13 cells of about 1.54 m. A water
    // smaller than a cell still gets one.
    const int across = std::max(1, static_cast<int>(water._size.x / cell));
    const int along = std::max(1, static_cast<int>(water._size.y / cell));
    // There is one more corner than cells along each side.
    std::vector<float> shore(static_cast<std::size_t>((across + 1) * (along + 1)));
    auto corner = [&](int i, int j) {
        return Vec2(
            centre.x - water._size.x * 0.5f + static_cast<float>(i) * water._size.x / static_cast<float>(across),
            centre.z - water._size.y * 0.5f + static_cast<float>(j) * water._size.y / static_cast<float>(along));
    };
    for (int j = 0; j <= along; ++j) {
        for (int i = 0; i <= across; ++i) {
            shore[static_cast<std::size_t>(j * (across + 1) + i)] = ShoreDistance(corner(i, j), grounds);
        }
    }
    std::vector<MeshVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(across * along * 6));
    auto vertex = [&](int i, int j) {
        const Vec2 p = corner(i, j);
        MeshVertex v;
        v.position = {p.x, centre.y, p.y};
        // The sea has no joints, so the field for the part carries the distance to the shore
        // instead; code that reads the part as an index must not be given these vertices.
        v.part = shore[static_cast<std::size_t>(j * (across + 1) + i)];
        v.flags = kVertexGround;
        v.mist = water._mist;
        vertices.push_back(v);
    };
    auto shoreAt = [&](int i, int j) { return shore[static_cast<std::size_t>(j * (across + 1) + i)]; };
    // Corners in the order that faces up.
    auto quad = [&](int i0, int j0, int i1, int j1) {
        vertex(i0, j0), vertex(i0, j1), vertex(i1, j1);
        vertex(i0, j0), vertex(i1, j1), vertex(i1, j0);
    };
    for (int bj = 0; bj < along; bj += kWaterBlock) {
        for (int bi = 0; bi < across; bi += kWaterBlock) {
            // The last block of a row may be narrower: 13 cells across give blocks from 0 to 8 and
            // from 8 to 13.
            const int i1 = std::min(bi + kWaterBlock, across), j1 = std::min(bj + kWaterBlock, along);
            bool deep = true;
            // The corners on the far border count too, hence the <=. One shallow corner anywhere
            // makes the block fall back to single cells, so the colour near the shore keeps its
            // detail.
            for (int j = bj; j <= j1 && deep; ++j) {
                for (int i = bi; i <= i1 && deep; ++i) deep = shoreAt(i, j) > kDeepWater;
            }
            if (deep) {
                quad(bi, bj, i1, j1);
                continue;
            }
            for (int j = bj; j < j1; ++j) {
                for (int i = bi; i < i1; ++i) {
                    // Under the land the sea is never seen.
                    if (shoreAt(i, j) <= 0 && shoreAt(i + 1, j) <= 0 && shoreAt(i, j + 1) <= 0 &&
                        shoreAt(i + 1, j + 1) <= 0) {
                        continue;
                    }
                    quad(i, j, i + 1, j + 1);
                }
            }
        }
    }
    Upload(made.mesh, vertices);
    made.version = water.Version();
    made.staticVersion = Scenery::Get().staticVersion;
    made.position = centre;
}

// --- Drawing --------------------------------------------------------------------------------------------------------

struct FrameData {
    CameraView view;
    float pixelsPerRadian = 1;  // of the picture's height, about its middle
    Mat4 viewProjection{1};
    Mat4 lightViewProjection{1};
    Vec3 sunDirection{0, 1, 0};
    Vec3 sun{0};
    // By convention entry 0 is the identity, pushed by CollectModels, and draws whose vertices are
    // already in world space, the static squares and the sea, use it.
    std::vector<Mat4> instances;
    std::vector<float> jointBases;  // by instance: its first joint, -1 for none
    std::vector<Mat4> joints;
    std::vector<DrawItem> items;
    std::vector<EffectVertex> effects;
};

// Adds a draw to the totals and, through the member pointer in pass, to the counter of the current
// pass; each pass must set that pointer before it draws. A mesh of 300 vertices with 4 instances
// counts as one call and 400 triangles.
void CountDraw(int vertices, int instances) {
    ++R().stats.drawCalls;
    ++(R().stats.*R().pass);
    R().stats.triangles += vertices / 3 * instances;
    if (R().pass == &RenderStats::shadowDrawCalls) R().stats.shadowTriangles += vertices / 3 * instances;
}

// Points the instance attributes at the entry `first`, because OpenGL ES 3.0 has no draw call that
// takes a first instance. A matrix takes four locations, one per column. The settings are stored
// in the bound vertex array, so the mesh's own must be bound before this.
void BindInstances(int first) {
    glBindBuffer(GL_ARRAY_BUFFER, G().instanceBuffer);
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(6 + c);
        glVertexAttribPointer(
            6 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
            reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(Mat4) + c * sizeof(Vec4)));
        glVertexAttribDivisor(6 + c, 1);
    }
    glBindBuffer(GL_ARRAY_BUFFER, G().jointBaseBuffer);
    glEnableVertexAttribArray(10);
    glVertexAttribPointer(10, 1, GL_FLOAT, GL_FALSE, sizeof(float),
                          reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(float)));
    glVertexAttribDivisor(10, 1);
}

/// Draws every instance of an item in one call, posed ones too: their joints are in the frame's joint texture. The
/// first `vertices` of the mesh, all when negative.
void DrawMesh(const GpuMesh& mesh, const DrawItem& item, int vertices = -1) {
    const int count = vertices < 0 ? mesh.count : vertices;
    if (!mesh.vao || count == 0) return;
    glBindVertexArray(mesh.vao);
    BindInstances(item.instanceFirst);
    glDrawArraysInstanced(GL_TRIANGLES, 0, count, item.instanceCount);
    CountDraw(count, item.instanceCount);
}

struct Zone {
    Vec3 centre;
    float radius;
};

// Reads the zones from the shader globals that the game sets. An index with only one of its two
// values still makes a zone, with its centre at the origin or its radius 0; an index with neither
// is passed over, so the list may be shorter than ten.
std::vector<Zone> Zones() {
    std::vector<Zone> zones;
    const auto& globals = R().globals;
    for (int i = 0; i < kZones; ++i) {
        const std::string index = std::to_string(i);
        const auto position = globals.find("_Pos" + index);
        const auto distance = globals.find("_VisDist" + index);
        if (position == globals.end() && distance == globals.end()) continue;
        const Vec3 centre = position != globals.end() ? Vec3(position->second) : Vec3(0);
        const float radius = distance != globals.end() ? distance->second.x : 0;
        zones.push_back({centre, std::max(0.f, radius * R().settings.zoneRadiusPerDistance)});
    }
    return zones;
}

// Measured on the ground, height left out, and negative inside: with a radius of 5, a point 7 m
// from the centre gives 2 and one 3 m from it gives -2. Without zones the result is huge, so
// callers treat an empty list apart.
float DistanceOutside(Vec3 point, const std::vector<Zone>& zones) {
    float nearest = 1e9f;
    for (const Zone& zone : zones) nearest = std::min(nearest, Distance(Flat(point), Flat(zone.centre)) - zone.radius);
    return nearest;
}

/// Metres beyond every zone's edge past which a shadow is lost under the mist and fog, and is not drawn.
constexpr float kShadowUnderMist = 10;

/// The sun's view of the ground about where the camera looks, wide enough for the whole picture.
Mat4 LightViewProjection(const FrameData& frame) {
    // The view is centred where the camera's line of sight meets the ground plane, or 60 m ahead
    // when it does not meet it.
    const auto focus = CameraMath::OnPlane({frame.view.position, frame.view.Forward()});
    const Vec3 centre = focus ? *focus : frame.view.position + frame.view.Forward() * 60.f;
    const float reach =
        std::max(12.f, Distance(frame.view.position, centre) * std::tan(Radians(frame.view.fieldOfView) * 0.5f) * 1.5f);
    // A sun straight overhead is parallel to the usual up direction, which would leave the view
    // matrix without a defined side, so another axis is taken.
    const Vec3 up = std::abs(frame.sunDirection.y) > 0.99f ? kForward : kUp;
    // The eye stands 60 m toward the sun and the box is 1 to 120 m deep, so it holds what lies
    // from 59 m on the sunny side of the centre to 60 m behind it.
    const Mat4 lightView = glm::lookAtLH(centre + frame.sunDirection * 60.f, centre, up);
    return glm::orthoLH_NO(-reach, reach, -reach, reach, 1.f, 120.f) * lightView;
}

/// Whether a sphere's shadow can be seen: it lies in the sun's view and not deep in the mist.
struct ShadowSight {
    Frustum light;
    const std::vector<Zone>& zones;

    bool Sees(Vec3 centre, float radius) const {
        if (!light.ContainsSphere(centre, radius)) return false;
        // The radius is subtracted so that the nearest point decides: a sphere 12 m outside with
        // radius 3 reaches to 9 m, and its shadow is still drawn.
        return zones.empty() || DistanceOutside(centre, zones) - radius < kShadowUnderMist;
    }
};

/// Pixels: a model whose bounding sphere's radius looks smaller than this is drawn in its far level of detail.
constexpr float kFarRadiusPixels = 24;
/// Metres beyond every zone's edge past which the mist and the fog hide the fine facets of what is there.
constexpr float kFarUnderMist = 4;

/// Whether a sphere is drawn in the far level of detail: small in the picture, or deep in the mist.
bool DrawnFar(const FrameData& frame, const std::vector<Zone>& zones, Vec3 centre, float radius) {
    if (!zones.empty() && DistanceOutside(centre, zones) - radius > kFarUnderMist) return true;
    // The lower bound prevents a division by zero when the camera is at the centre.
    const float distance = std::max(Distance(centre, frame.view.position), 1e-3f);
    // With a picture 1080 pixels high and a field of view of 60 degrees there are about 935 pixels
    // per radian, so a model of radius 1 m changes to its far level at about 39 m.
    return radius * frame.pixelsPerRadian / distance < kFarRadiusPixels;
}

// Fills the instances, the joints and the draw items. Static squares come first, then the other
// models, grouped so that each group takes one call. What lies outside the camera's view is
// dropped before its shadow is considered, and the pose is worked out only for models that are
// left.
void CollectModels(FrameData& frame, const Frustum& frustum, const ShadowSight& shadows) {
    Gpu& g = G();
    BuildStaticCells();
    frame.instances.push_back(Mat4(1));  // the static cells are in world space
    frame.jointBases.push_back(-1);
    for (auto& [key, cell] : g.cells) {
        if (!frustum.ContainsSphere(cell.centre, cell.radius)) continue;
        // A square that casts no visible shadow is still drawn in the picture; a count of 0 only
        // makes ShadowPass skip it.
        const int shadowCount = shadows.Sees(cell.centre, cell.radius) ? 1 : 0;
        GpuMesh* drawn = DrawnFar(frame, shadows.zones, cell.centre, cell.radius) ? &cell.far : &cell.mesh;
        frame.items.push_back({drawn, &cell.far, 0, 1, shadowCount, 1, true, false});
    }
    // The same mesh with the same mist is drawn in one go, posed or not; those whose shadows are seen come first.
    struct Group {
        const Mesh* shadowMesh = nullptr;
        std::vector<Mat4> matrices, unseenShadowMatrices;
        std::vector<float> jointBases, unseenShadowJointBases;
        void Add(const Mat4& world, float jointBase, bool shadowSeen) {
            (shadowSeen ? matrices : unseenShadowMatrices).push_back(world);
            (shadowSeen ? jointBases : unseenShadowJointBases).push_back(jointBase);
        }
    };
    // Whatever must be the same for a whole draw call is in the key: the mesh, the mist, the
    // casting of shadows, and whether the model is posed, which decides between the two buffers.
    std::map<std::tuple<const Mesh*, float, bool, bool>, Group> groups;
    std::vector<PartPose> poses;
    std::vector<Mat4> joints;
    for (ModelRenderer* renderer : Scenery::Get().models) {
        if (renderer->IsStatic() || !renderer->IsVisible()) continue;
        const SceneObject& object = renderer->Object();
        const Mesh& near = renderer->GetMesh();
        if (near.vertices.empty()) continue;
        const Mat4 world = WorldMatrix(object);
        const Vec3 centre = Vec3(world * Vec4(near.Centre(), 1));
        // The model's sphere at its largest scale, with half a metre to spare: radius 1.2 at scale
        // 2 gives 2.9.
        const float radius = near.Radius() * LargestScale(object) + 0.5f;
        if (!frustum.ContainsSphere(centre, radius)) continue;
        const bool shadowSeen = shadows.Sees(centre, radius);
        const Mesh& far = renderer->GetFarMesh();
        const Mesh& mesh = DrawnFar(frame, shadows.zones, centre, radius) ? far : near;
        PoseSource* source = object.Find<PoseSource>();
        Group& group = groups[{&mesh, renderer->_mist, renderer->_castsShadow, source != nullptr}];
        // Shadows use the far level whichever level the picture shows, so the shadow keeps its
        // shape when the model changes level.
        group.shadowMesh = &far;
        if (!source) {
            group.Add(world, -1, shadowSeen);
            continue;
        }
        const ModelData& model = renderer->Model();
        // The list is shared by all models, so each one starts again from its rest pose. A source
        // that sets only some parts thus leaves the others at rest, and not in the pose of the
        // model before.
        poses.resize(model.parts.size());
        for (std::size_t i = 0; i < model.parts.size(); ++i) {
            poses[i] = {model.parts[i].position, model.parts[i].rotation, model.parts[i].scale};
        }
        // A fault in the game's pose is reported, and the model keeps the pose it has so far.
        Errors::Guard([&] { source->EvaluatePose(model, poses); });
        // The base is the number of joints gathered so far and must be taken before this model's
        // are added: after two models of 12 parts the third starts at 24. The shader reads a joint
        // at base plus part.
        group.Add(world, static_cast<float>(frame.joints.size()), shadowSeen);
        Meshes::JointMatrices(model, poses, joints);
        frame.joints.insert(frame.joints.end(), joints.begin(), joints.end());
    }
    for (auto& [key, group] : groups) {
        const auto& [mesh, mist, castsShadow, posed] = key;
        MeshBuffers& buffers = BuffersOf(*mesh);
        MeshBuffers& shadowBuffers = BuffersOf(*group.shadowMesh);
        DrawItem item;
        item.mesh = posed ? &buffers.jointed : &buffers.baked;
        item.shadowMesh = posed ? &shadowBuffers.jointed : &shadowBuffers.baked;
        // The start is noted before the matrices are added. Matrices and joint bases go in with
        // the same order and number, for one index serves both buffers.
        item.instanceFirst = static_cast<int>(frame.instances.size());
        item.shadowCount = static_cast<int>(group.matrices.size());
        item.instanceCount = item.shadowCount + static_cast<int>(group.unseenShadowMatrices.size());
        item.mist = mist;
        item.castsShadow = castsShadow;
        frame.instances.insert(frame.instances.end(), group.matrices.begin(), group.matrices.end());
        frame.instances.insert(frame.instances.end(), group.unseenShadowMatrices.begin(),
                               group.unseenShadowMatrices.end());
        frame.jointBases.insert(frame.jointBases.end(), group.jointBases.begin(), group.jointBases.end());
        frame.jointBases.insert(frame.jointBases.end(), group.unseenShadowJointBases.begin(),
                                group.unseenShadowJointBases.end());
        frame.items.push_back(item);
    }
}

// Drops the meshes of waters that have left the scene, builds again those that are out of date and
// adds a draw for each. The item keeps the default first instance 0, the identity, since the
// vertices are in world space.
void CollectWater(FrameData& frame) {
    Gpu& g = G();
    const std::vector<Water*>& waters = Scenery::Get().waters;
    for (auto it = g.waters.begin(); it != g.waters.end();) {
        if (std::find(waters.begin(), waters.end(), it->first) != waters.end()) {
            ++it;
        } else {
            Release(it->second.mesh);
            it = g.waters.erase(it);
        }
    }
    for (Water* water : Scenery::Get().waters) {
        WaterMesh& made = g.waters[water];
        if (made.version != water->Version() || made.staticVersion != Scenery::Get().staticVersion ||
            made.position != water->Object().Position()) {
            BuildWater(*water, made);
        }
        DrawItem item;
        item.mesh = &made.mesh;
        item.mist = 1;
        item.castsShadow = false;
        item.water = true;
        frame.items.push_back(item);
    }
}

// Two triangles about a centre. Right and up are half the width and half the height, so a particle
// of size 0.1 is 0.2 m across; taken from the camera's axes, they make the quad face it.
void Quad(FrameData& frame, Vec3 centre, Vec3 right, Vec3 up, Vec4 colour, float shape) {
    static constexpr std::array<Vec2, 6> corners = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1),
                                                    Vec2(-1, -1), Vec2(1, 1),  Vec2(-1, 1)};
    for (Vec2 c : corners) frame.effects.push_back({centre + right * c.x + up * c.y, c, colour, shape});
}

/// A number from 0 to 1 for an index, the same in every run.
float Scatter(int index, int salt) {
    // Mixes index and salt by integer steps that wrap around, which unsigned numbers allow.
    // Different salts give unrelated numbers for the same index, one for each property of a puff
    // or spark.
    std::uint32_t h = static_cast<std::uint32_t>(index) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFFF) / 16777216.f;
}

/// Soft puffs over the mist, on a jittered grid of the world about where the camera looks, and by day sparks that
/// rise along each zone's edge.
void AddMistAndSparks(FrameData& frame, const std::vector<Zone>& zones, float seconds) {
    if (zones.empty()) return;
    const Environment& env = R().environment;
    const Vec3 right = frame.view.Right(), up = frame.view.Up();
    const auto focus = CameraMath::OnPlane({frame.view.position, frame.view.Forward()});
    const Vec3 centre = focus ? *focus : frame.view.position;
    constexpr float kSpacing = 4.5f;
    const Vec3 puffColour = ToVec3(Lerp(Color::Hex(0xC3BAE4), Color::Hex(0x4A4596), env.night)) * 0.09f;
    // The grid is fixed to the world and only the part about the camera's focus is visited, 13 by
    // 17 cells. The numbers come from the cell and not from the camera, so a puff stays where it
    // is while the view moves.
    const int cx = static_cast<int>(std::floor(centre.x / kSpacing)),
              cz = static_cast<int>(std::floor(centre.z / kSpacing));
    for (int j = cz - 8; j <= cz + 8; ++j) {
        for (int i = cx - 6; i <= cx + 6; ++i) {
            const int cell = i * 7919 + j * 104729;
            const Vec3 at{(static_cast<float>(i) + Scatter(cell, 1)) * kSpacing, 2.6f,
                          (static_cast<float>(j) + Scatter(cell, 2)) * kSpacing};
            // Puffs start 3 m beyond the edge of every zone, and about a third of the other cells
            // are left empty to break up the grid.
            if (DistanceOutside(at, zones) < 3 || Scatter(cell, 3) < 0.35f) continue;
            const float radius = 2.4f + 1.2f * Scatter(cell, 4);
            Quad(frame, at, right * radius, up * radius, Vec4(puffColour, 0), 0);
        }
    }
    const float sparkShare = 1 - env.night;
    if (sparkShare <= 0) return;
    const Vec3 sparkColour = ToVec3(Color::Hex(0xFFF3B8)) * 0.9f * sparkShare;
    for (const Zone& zone : zones) {
        if (zone.radius <= 0.5f) continue;
        // The number follows the radius, so large zones are not sparser along their edge: 3 m
        // gives 15 sparks and 6 m gives 30.
        const int sparks = static_cast<int>(zone.radius * 5);
        for (int k = 0; k < sparks; ++k) {
            const float angle = Scatter(k, 5) * 2 * kPi;
            // Each rises 1.8 m over its own few seconds, then starts again.
            const float rise = std::fmod(seconds * (0.2f + 0.2f * Scatter(k, 6)) + Scatter(k, 7), 1.f);
            const Vec3 at =
                zone.centre + Vec3(std::sin(angle) * zone.radius, 0.1f + rise * 1.8f, std::cos(angle) * zone.radius);
            // A spark shrinks to half its size and fades to nothing as it rises, so its jump back
            // to the ground is not seen.
            const float radius = (0.08f + 0.12f * Scatter(k, 8)) * (1 - rise * 0.5f);
            Quad(frame, at, right * radius, up * radius, Vec4(sparkColour * (1 - rise), 0), 0);
        }
    }
}

void CollectEffects(FrameData& frame, const std::vector<Zone>& zones) {
    const Environment& env = R().environment;
    const Vec3 right = frame.view.Right(), up = frame.view.Up();
    for (Glow* glow : Scenery::Get().glows) {
        // Alpha 0 makes the glow add its light without covering what is behind it.
        const Vec3 c = ToVec3(glow->_colour) * glow->_strength;
        Quad(frame, glow->Object().Position(), right * glow->_radius, up * glow->_radius, Vec4(c, 0), 0);
    }
    // Particles move with game time, and only while they are drawn.
    const double now = Time::Now();
    const float step = R().lastParticleTime < 0 ? 0.f : static_cast<float>(now - R().lastParticleTime);
    R().lastParticleTime = now;
    for (ParticleEffect* effect : Scenery::Get().particles) {
        // The limit of 0.1 s keeps a long gap between two drawings from throwing the particles far
        // in one step.
        effect->Advance(std::min(step, 0.1f));
        const ParticleSettings& s = effect->_settings;
        for (const ParticleEffect::Particle& particle : effect->Particles()) {
            const float share = Clamp01(particle.age / particle.lifetime);
            const Color colour = Lerp(s.colour, s.endColour, share);
            const float size = Lerp(s.size, s.endSize, share);
            // With the blending of MainPass, alpha says how much of the background is hidden and
            // the colour is simply added. Smoke at half strength gives half its colour over half
            // the background; an additive spark gives its colour over the whole of it.
            const Vec4 premultiplied{ToVec3(colour) * colour.a, s.additive ? 0.f : colour.a};
            Quad(frame, particle.position, right * size, up * size, premultiplied, 0);
        }
    }
    // The time is wrapped before it becomes a float, which near 10000 still tells milliseconds
    // apart; in a long session the raw time would make the motion jerk.
    AddMistAndSparks(frame, zones, static_cast<float>(std::fmod(Time::Now(), 10000.0)));
    // The fading wall at each zone's edge.
    const float wallShare = Lerp(0.26f, 0.12f, env.night);
    const Vec4 wallColour = Vec4(1, 0.84f, 0.45f, 0.55f) * wallShare;
    for (const Zone& zone : zones) {
        if (zone.radius <= 0.05f) continue;
        constexpr int kSteps = 96;
        // The circle is drawn as 96 flat strips from the ground up to the height of the rim wall.
        // MainPass draws effects without culling, so the wall is seen from inside and outside.
        for (int i = 0; i < kSteps; ++i) {
            const float a0 = static_cast<float>(i) * 2 * kPi / kSteps,
                        a1 = static_cast<float>(i + 1) * 2 * kPi / kSteps;
            const Vec3 p0 = zone.centre + Vec3(std::sin(a0), 0, std::cos(a0)) * zone.radius;
            const Vec3 p1 = zone.centre + Vec3(std::sin(a1), 0, std::cos(a1)) * zone.radius;
            const Vec3 h{0, env.rimWall, 0};
            const Vec3 low0{p0.x, 0, p0.z}, low1{p1.x, 0, p1.z};
            for (auto [p, c] :
                 {std::pair{low0, Vec2(0, 0)}, std::pair{low1, Vec2(1, 0)}, std::pair{low1 + h, Vec2(1, 1)},
                  std::pair{low0, Vec2(0, 0)}, std::pair{low1 + h, Vec2(1, 1)}, std::pair{low0 + h, Vec2(0, 1)}}) {
                frame.effects.push_back({p, c, wallColour, 1});
            }
        }
    }
}

// Sets what the lit program needs for a whole frame; MainPass then sets only the mist and the kind
// for each item. The environment and the shadow setting are read from R(), which is how the
// drawing of icons can swap them for a moment.
void SetLitUniforms(Program& p, const FrameData& frame, const std::vector<Zone>& zones) {
    const Environment& env = R().environment;
    glUseProgram(p.id);
    glUniformMatrix4fv(p["uViewProjection"], 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniformMatrix4fv(p["uLightViewProjection"], 1, GL_FALSE, glm::value_ptr(frame.lightViewProjection));
    glUniform3fv(p["uSunDirection"], 1, glm::value_ptr(frame.sunDirection));
    glUniform3fv(p["uSun"], 1, glm::value_ptr(frame.sun));
    glUniform3fv(p["uSky"], 1, glm::value_ptr(env.sky));
    glUniform3fv(p["uGround"], 1, glm::value_ptr(env.ground));
    const Vec3 mistDark = ToVec3(env.mistDark), mistLight = ToVec3(env.mistLight), fog = ToVec3(env.fog);
    const Vec3 rim = ToVec3(env.rim), fade = ToVec3(ShaderGlobals::GetColor("_FadeColor"));
    glUniform3fv(p["uMistDark"], 1, glm::value_ptr(mistDark));
    glUniform3fv(p["uMistLight"], 1, glm::value_ptr(mistLight));
    glUniform3fv(p["uFog"], 1, glm::value_ptr(fog));
    glUniform3fv(p["uRim"], 1, glm::value_ptr(rim));
    glUniform3fv(p["uFadeColour"], 1, glm::value_ptr(fade));
    glUniform3fv(p["uCamera"], 1, glm::value_ptr(frame.view.position));
    glUniform1f(p["uMistStrength"], env.mistStrength);
    glUniform1f(p["uMistLuma"], env.mistLuma);
    glUniform1f(p["uNight"], env.night);
    glUniform1f(p["uBloom"], ShaderGlobals::GetFloat("_Bloom"));
    glUniform1f(p["uFadeWidth"], ShaderGlobals::GetFloat("_FadeWidth"));
    glUniform1f(p["uTime"], static_cast<float>(std::fmod(Time::Now(), 1000.0)));
    // The whole array is sent, with zeros after the last zone, and the count tells the shader
    // where to stop.
    std::array<Vec4, kZones> zoneData{};
    const int zoneCount = std::min(static_cast<int>(zones.size()), kZones);
    for (int i = 0; i < zoneCount; ++i) zoneData[i] = Vec4(zones[i].centre, zones[i].radius);
    glUniform4fv(p["uZones"], kZones, glm::value_ptr(zoneData[0]));
    glUniform1i(p["uZoneCount"], zoneCount);
    glUniform1f(p["uAnyZone"], zones.empty() ? 0.f : 1.f);
    // The lamps nearest to where the camera looks.
    std::vector<Light*> lamps;
    for (Light* light : Scenery::Get().lights) {
        if (light->_kind == Light::Kind::Lamp && light->_intensity > 0 && light->_range > 0) lamps.push_back(light);
    }
    const auto focus = CameraMath::OnPlane({frame.view.position, frame.view.Forward()});
    const Vec3 centre = focus ? *focus : frame.view.position;
    // Distances are taken from where the camera looks, not from the camera, so that the lamps in
    // the middle of the picture win when there are more than eight.
    std::sort(lamps.begin(), lamps.end(), [&](Light* a, Light* b) {
        return Distance(a->Object().Position(), centre) < Distance(b->Object().Position(), centre);
    });
    std::array<Vec4, kLamps> lampData{};
    std::array<Vec3, kLamps> lampColours{};
    // By day the lamps add nothing, so they are not even looked at.
    const int lampCount = env.night > 0 ? std::min(static_cast<int>(lamps.size()), kLamps) : 0;
    glUniform1i(p["uLampCount"], lampCount);
    for (int i = 0; i < lampCount; ++i) {
        lampData[i] = Vec4(lamps[i]->Object().Position(), lamps[i]->_range);
        // Night scales the strength of the lamps, so they come up smoothly at dusk: at 0.25 a lamp
        // gives a quarter of its light.
        lampColours[i] = lamps[i]->_colour * lamps[i]->_intensity * env.night;
    }
    glUniform4fv(p["uLamps"], kLamps, glm::value_ptr(lampData[0]));
    glUniform3fv(p["uLampColours"], kLamps, glm::value_ptr(lampColours[0]));
    // Unit 0 is bound to the shadow map in MainPass and unit 1 to the joints in UploadInstances;
    // these numbers must agree with them.
    glUniform1i(p["uShadowMap"], 0);
    glUniform1i(p["uJoints"], 1);
    glUniform1f(p["uShadowTexel"], 1.3f / static_cast<float>(std::max(G().shadowSize, 1)));
    // With shadows off the shader is told so, though a texture of one texel stays bound for its
    // sampler.
    glUniform1f(p["uShadows"], R().settings.shadowMapSize > 0 ? 1.f : 0.f);
}

/// The instances' matrices and first joints, and the joints as a texture of four texels each.
void UploadInstances(const FrameData& frame) {
    Gpu& g = G();
    glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.instances.size() * sizeof(Mat4)),
                 frame.instances.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, g.jointBaseBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.jointBases.size() * sizeof(float)),
                 frame.jointBases.data(), GL_STREAM_DRAW);
    constexpr int kJointsPerRow = kJointTexelsPerRow / 4;
    // Rounded up to whole rows, and at least one: 300 joints need 2 rows of 256 and no joints
    // still give a valid texture.
    const int rows = std::max(1, (static_cast<int>(frame.joints.size()) + kJointsPerRow - 1) / kJointsPerRow);
    // The texture is uploaded as a full rectangle, so the rest of the last row is filled with
    // identities; otherwise the upload would read past the joints.
    std::vector<Mat4> texels(static_cast<std::size_t>(rows * kJointsPerRow), Mat4(1));
    std::copy(frame.joints.begin(), frame.joints.end(), texels.begin());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, g.jointTexture);
    // Texels are numbers of a matrix and must not be blended with their neighbours, and 32-bit
    // float textures cannot be filtered in plain OpenGL ES 3.0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kJointTexelsPerRow, rows, 0, GL_RGBA, GL_FLOAT, texels.data());
    // Back to unit 0, which other code expects when it binds a texture.
    glActiveTexture(GL_TEXTURE0);
}

// The environment gives the sun unless the scene has a sun light; the first one in the list then
// decides both direction and colour.
void SunOf(FrameData& frame) {
    const Environment& env = R().environment;
    frame.sunDirection = Normalized(env.sunDirection);
    frame.sun = env.sun;
    for (Light* light : Scenery::Get().lights) {
        if (light->_kind != Light::Kind::Sun) continue;
        // A light shines along its forward axis, while the frame keeps the direction toward the
        // sun, hence the minus.
        frame.sunDirection = -light->Object().Forward();
        frame.sun = light->_colour * light->_intensity;
        break;
    }
}

void ShadowPass(FrameData& frame) {
    Gpu& g = G();
    const int size = R().settings.shadowMapSize;
    // With shadows off a map of one texel is still made and cleared, so the lit program has a
    // depth texture to bind.
    EnsureShadowMap(size > 0 ? size : 1);
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
    glViewport(0, 0, std::max(size, 1), std::max(size, 1));
    glClear(GL_DEPTH_BUFFER_BIT);
    if (size <= 0) return;
    R().pass = &RenderStats::shadowDrawCalls;
    glUseProgram(g.shadow.id);
    glUniform1i(g.shadow["uJoints"], 1);
    glUniformMatrix4fv(g.shadow["uViewProjection"], 1, GL_FALSE, glm::value_ptr(frame.lightViewProjection));
    for (const DrawItem& item : frame.items) {
        if (!item.castsShadow || item.water || item.shadowCount == 0) continue;
        // The copy cuts the draw to the instances whose shadows are seen, and the casting count
        // leaves out the shadowless triangles and the outline at the end of the buffer.
        DrawItem casting = item;
        casting.instanceCount = item.shadowCount;
        DrawMesh(*item.shadowMesh, casting, item.shadowMesh->casting);
    }
}

// Draws the solid items and then, over them, the effects in one call. It draws into whatever
// framebuffer and viewport are bound, so it serves both the frame and the icons.
void MainPass(FrameData& frame, const std::vector<Zone>& zones) {
    Gpu& g = G();
    const Environment& env = R().environment;
    R().pass = &RenderStats::modelDrawCalls;
    SetLitUniforms(g.lit, frame, zones);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
    // The ink of the outlines, which are drawn with their models.
    const Vec3 ink = Lerp(kInk, kInk * 0.7f, env.night);
    glUniform3fv(g.lit["uInk"], 1, glm::value_ptr(ink));
    for (const DrawItem& item : frame.items) {
        glUniform1f(g.lit["uMist"], item.mist);
        glUniform1f(g.lit["uKind"], item.water ? 1.f : 0.f);
        DrawMesh(*item.mesh, item);
    }
    if (frame.effects.empty()) return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is and the background dimmed by its
    // alpha, so glowing and covering effects go into one draw without a change of state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Effects are hidden by solid things but must not hide each other, so they test the depth
    // without writing it. The writing is turned on again below, because a clear of the depth
    // buffer obeys this mask too.
    glDepthMask(GL_FALSE);
    R().pass = &RenderStats::effectDrawCalls;
    glUseProgram(g.effect.id);
    glUniformMatrix4fv(g.effect["uViewProjection"], 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glBindVertexArray(g.effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.effectVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.effects.size() * sizeof(EffectVertex)),
                 frame.effects.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(frame.effects.size()));
    CountDraw(static_cast<int>(frame.effects.size()), 1);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

// Whole pixels, for the storage of the targets; without a usable screen size, as in a run with no
// window, a fixed upright format is used.
Vec2 PictureSize() {
    const Vec2 size = Screen::Size();
    if (size.x >= 1 && size.y >= 1) return glm::floor(size);
    return {540, 1080};
}

// Gathers the frame and draws it into the framebuffer bound by the caller. The order is fixed: the
// sun is needed for the light's view, that view for choosing the shadows, and all instances and
// joints must be gathered before the one upload that both passes read.
void DrawWorld(const CameraView& view, Vec2 size, float nearClip, float farClip, bool effects) {
    FrameData frame;
    frame.view = view;
    // Half the height over the tangent of half the angle: 1080 pixels at 60 degrees give about
    // 935. DrawnFar uses it to turn a size in metres into pixels.
    frame.pixelsPerRadian = size.y * 0.5f / std::tan(Radians(view.fieldOfView) * 0.5f);
    frame.viewProjection =
        CameraMath::Projection(view.fieldOfView, size.x / size.y, nearClip, farClip) * CameraMath::ViewMatrix(view);
    SunOf(frame);
    const Frustum frustum = Frustum::Of(frame.viewProjection);
    const std::vector<Zone> zones = Zones();
    frame.lightViewProjection = LightViewProjection(frame);
    CollectModels(frame, frustum, ShadowSight{Frustum::Of(frame.lightViewProjection), zones});
    CollectWater(frame);
    if (effects) CollectEffects(frame, zones);
    UploadInstances(frame);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Outward faces wind clockwise on a left-handed screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    GLint target = 0;
    // The shadow pass binds its own framebuffer, so the caller's is noted here and bound again
    // after it. It may be the multisampled target or the plain one.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    ShadowPass(frame);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    MainPass(frame, zones);
    glBindVertexArray(0);
}

}  // namespace

// --- The public face ------------------------------------------------------------------------------------------------

Environment Environment::Day() { return {}; }

// Starts from the values of the day and leaves the sun's direction alone, so a blend between the
// two does not move the sun.
Environment Environment::Night() {
    Environment night;
    night.sun = {0.13f, 0.20f, 0.31f};
    night.sky = {0.17f, 0.23f, 0.44f};
    night.ground = {0.08f, 0.08f, 0.20f};
    night.mistDark = Color::Hex(0x0A0A24);
    night.mistLight = Color::Hex(0x39428A);
    night.fog = Color::Hex(0x1B1C52);
    night.mistStrength = 0.5f;
    night.mistLuma = 3;
    night.rim = Color{1, 0.6f, 0.2f};
    night.rimWall = 0.9f;
    night.night = 1;
    return night;
}

Environment Lerp(const Environment& a, const Environment& b, float t) {
    Environment e;
    // A blend of two unit vectors is shorter than 1; SunOf makes it a unit vector again before
    // use.
    e.sunDirection = Lerp(a.sunDirection, b.sunDirection, t);
    e.sun = Lerp(a.sun, b.sun, t);
    e.sky = Lerp(a.sky, b.sky, t);
    e.ground = Lerp(a.ground, b.ground, t);
    e.mistDark = Lerp(a.mistDark, b.mistDark, t);
    e.mistLight = Lerp(a.mistLight, b.mistLight, t);
    e.fog = Lerp(a.fog, b.fog, t);
    e.mistStrength = Lerp(a.mistStrength, b.mistStrength, t);
    e.mistLuma = Lerp(a.mistLuma, b.mistLuma, t);
    e.rim = Lerp(a.rim, b.rim, t);
    e.rimWall = Lerp(a.rimWall, b.rimWall, t);
    e.night = Lerp(a.night, b.night, t);
    return e;
}

namespace Render {

/// Gives each icon asked for since the last frame its texture, before the frame binds its own target.
void MakeWaitingIcons() {
    IconStore& store = IconCache();
    if (!store.waiting) return;
    store.waiting = false;
    for (auto& [key, icon] : store.icons) Icons::Texture(icon);
}

// Draws one frame: waiting icons, the world, the overlay, then the copy to the window. Without a
// graphics context it returns at once and leaves the picture marked as not drawn, which ReadPixels
// reports as an empty result.
void DrawFrame() {
    const auto start = std::chrono::steady_clock::now();
    if (!Ready()) return;
    MakeWaitingIcons();
    Gpu& g = G();
    // Reset after the icons, so their draw calls are not counted in the frame.
    R().stats = {};
    const Vec2 size = PictureSize();
    EnsureFrameTarget(size);
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameSamples > 0 ? g.sampledFbo : g.frameFbo);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    const Color clear = R().environment.fog;
    glClearColor(clear.r, clear.g, clear.b, 1);
    // A clear skips the depth buffer while its writing is off, so it is turned on first whatever
    // ran before.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (Camera* camera = Camera::Main()) {
        DrawWorld(camera->View(), size, camera->_nearClip, camera->_farClip, true);
    }
    if (g.frameSamples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.sampledFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.frameFbo);
        const auto w = static_cast<GLint>(size.x), h = static_cast<GLint>(size.y);
        // This copy resolves the samples into the plain target. Reading pixels and drawing the
        // interface need that one, and a resolve requires rectangles of the same size on both
        // sides.
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    // The interface is drawn in order over the world, so neither the depth nor the winding of its
    // triangles may hide any of it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (R().overlay) Errors::Guard(R().overlay);
    if (Window::HasDisplay()) {
        // Onto the window, which stays bound for whatever is drawn after; the host presents it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const auto w = static_cast<GLint>(size.x), h = static_cast<GLint>(size.y);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        // With nobody to present the frame, this waits until the graphics are done, so the time
        // measured below includes the drawing.
        glFinish();
    }
    g.drawn = true;
    // ReadPixels compares this with the clock's frame to know whether the picture is still the
    // current one.
    g.drawnInFrame = Time::Frame();
    R().stats.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void SetOverlay(void (*drawOverlay)()) { R().overlay = drawOverlay; }

std::vector<std::uint8_t> ReadPixels() {
    // A picture shows the world as it is now, never an older frame.
    if (!G().drawn || G().drawnInFrame != Time::Frame() || G().frameSize != PictureSize()) DrawFrame();
    if (!G().drawn) return {};
    const Vec2 size = G().frameSize;
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4));
    glBindFramebuffer(GL_FRAMEBUFFER, G().frameFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Rows from the top, as pictures are stored.
    std::vector<std::uint8_t> flipped(pixels.size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // OpenGL gives the bottom row first: in a picture of 3 rows, row 0 of the result is row 2
        // of what was read.
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    return flipped;
}

bool SavePng(const std::string& path) {
    const std::vector<std::uint8_t> pixels = ReadPixels();
    if (pixels.empty()) {
        Log::Warning("no picture: no graphics context");
        return false;
    }
    // The size is read after ReadPixels, which may have drawn a frame of a new size.
    const int w = static_cast<int>(G().frameSize.x), h = static_cast<int>(G().frameSize.y);
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        Log::Warning("the picture could not be written to " + path);
        return false;
    }
    return true;
}

const RenderStats& Stats() { return R().stats; }
void SetEnvironment(const Environment& environment) { R().environment = environment; }
const Environment& CurrentEnvironment() { return R().environment; }
RenderSettings& Settings() { return R().settings; }
bool CanDraw() { return Ready(); }

void LoseContext() {
    // Nothing is deleted, since the names died with the context and could mean other objects in
    // the next one. The fresh value also clears the mark of a failure, so Ready tries again.
    G() = Gpu{};
    // Kept in place, for the interface holds them; each texture is made again at its next drawing.
    for (auto& [key, icon] : IconCache().icons) icon.texture = 0;
    IconCache().waiting = true;
}

// The buffers go before the meshes do, since the map knows them only by address. Deleting needs a
// live context; without one the entries are just forgotten. The particle clock is reset, so the
// next scene starts with a step of 0.
void Clear() {
    Gpu& g = G();
    if (HasBuffers()) {
        for (auto& [mesh, buffers] : g.meshes) Release(buffers);
        for (auto& [water, made] : g.waters) Release(made.mesh);
    }
    g.meshes.clear();
    ForgetStaticCells();
    g.waters.clear();
    R().lastParticleTime = -1;
    Meshes::ReleaseUnused();
}

void ReleaseUnusedMeshes() {
    // The returned pointers keep the meshes alive during the loop, so no new mesh can take an
    // address that is still a key in the map.
    const std::vector<std::shared_ptr<const Mesh>> released = Meshes::ReleaseUnused();
    if (released.empty()) return;
    Gpu& g = G();
    for (const auto& mesh : released) {
        const auto found = g.meshes.find(mesh.get());
        if (found == g.meshes.end()) continue;
        if (HasBuffers()) Release(found->second);
        g.meshes.erase(found);
    }
    // The squares know their models by the address of the mesh, which a mesh built later may take.
    ForgetStaticCells();
}

}  // namespace Render

namespace ShaderGlobals {

void SetVector(const std::string& name, Vec4 value) { R().globals[name] = value; }
void SetFloat(const std::string& name, float value) { R().globals[name] = Vec4(value, 0, 0, 0); }
// All values are kept as four numbers, whichever setter was used: a float fills x and a colour
// goes in as r, g, b, a. The getters take them apart in the same way.
void SetColor(const std::string& name, Color value) { R().globals[name] = Vec4(value.r, value.g, value.b, value.a); }

// A value that was set wins, even a zero; the defaults apply only to names never set.
Vec4 GetVector(const std::string& name) {
    if (auto found = R().globals.find(name); found != R().globals.end()) return found->second;
    if (name == "_FadeColor") return Vec4(1);
    if (name == "_Bloom") return Vec4(1, 0, 0, 0);
    if (name == "_FadeWidth") return Vec4(0.2f, 0, 0, 0);
    return Vec4(0);
}
float GetFloat(const std::string& name) { return GetVector(name).x; }
Color GetColor(const std::string& name) {
    const Vec4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

}  // namespace ShaderGlobals

// --- Icons ----------------------------------------------------------------------------------------------------------

namespace Icons {

// Only registers the icon; its picture is drawn later by the next frame or by Texture. The
// reference stays good while others are added, because map entries do not move, so the same model
// and size always give the same object.
const Icon& Get(const std::string& modelName, int size) {
    Models::Get(modelName);  // throws for an unknown model, at the building of the interface
    Icon& icon = IconCache().icons[{modelName, size}];
    icon.model = modelName;
    // Pictures larger than any card are refused.
    icon.size = size > 0 && size <= 1024 ? size : 0;
    // An icon of size 0 never gets a texture, so it must not ask the next frame for one.
    if (!icon.texture && icon.size) IconCache().waiting = true;
    return icon;
}

unsigned Texture(const Icon& asked) {
    // A finished icon, one of a refused size, or a run without graphics ends here. Icons of a
    // refused size stop before the lookup below, which could not find them: they are stored under
    // the size asked for but carry 0.
    if (asked.texture || asked.size == 0 || !Ready()) return asked.texture;
    Icon& icon = IconCache().icons.at({asked.model, asked.size});
    const int size = icon.size;
    const ModelData& model = Models::Get(icon.model);
    EnsureShadowMap(std::max(G().shadowSize, 1));  // before the icon's target is bound, for it binds its own
    GLuint fbo = 0, depth = 0;
    glGenTextures(1, &icon.texture);
    glBindTexture(GL_TEXTURE_2D, icon.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &depth);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, icon.texture, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glViewport(0, 0, size, size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // From three quarters above, in the light of day, with no mist and no shadow.
    const Mesh& mesh = Meshes::Get(model);
    // The lower limit keeps the projection valid for a model with no extent.
    const float radius = std::max(mesh.Radius(), 0.01f);
    const Quat turn = glm::angleAxis(Radians(-30), kUp) * glm::angleAxis(Radians(25), kRight);
    FrameData frame;
    // The eye is 4 radii from the centre and the box runs from 1 to 7 radii, so the model's
    // sphere, from 3 to 5, fits with room to spare. The projection is parallel, so the model fills
    // the picture the same way whatever its size.
    frame.view = {mesh.Centre() - turn * kForward * (radius * 4), turn, 30};
    frame.viewProjection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, radius, radius * 7) * CameraMath::ViewMatrix(frame.view);
    // The main pass reads these from R(), so they are swapped for the drawing and put back right
    // after it; the game's night, mist and shadows do not reach the icon.
    const RenderSettings settings = R().settings;
    const Environment environment = R().environment;
    R().environment = Environment::Day();
    R().settings.shadowMapSize = 0;
    frame.sunDirection = Normalized(R().environment.sunDirection);
    frame.sun = R().environment.sun;
    frame.instances.push_back(Mat4(1));
    frame.jointBases.push_back(-1);
    MeshBuffers& buffers = BuffersOf(mesh);
    // One instance in the rest pose, with mist 0. The shadow mesh may be null because no shadow
    // pass runs for an icon.
    frame.items.push_back({&buffers.baked, nullptr, 0, 1, 0, 0, false, false});
    UploadInstances(frame);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    MainPass(frame, {});
    R().environment = environment;
    R().settings = settings;
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Only the depth buffer and the framebuffer are temporary; the texture stays with the icon.
    glDeleteRenderbuffers(1, &depth);
    glDeleteFramebuffers(1, &fbo);
    return icon.texture;
}

// Draws the icon first if needed and reads it back through a temporary framebuffer, since OpenGL
// ES cannot read a texture directly. The rows come from the bottom up, unlike those of ReadPixels.
// An icon without a texture gives an empty result.
std::vector<std::uint8_t> Pixels(const Icon& icon) {
    if (!Texture(icon)) return {};
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, icon.texture, 0);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(icon.size * icon.size * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, icon.size, icon.size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    return pixels;
}

}  // namespace Icons
