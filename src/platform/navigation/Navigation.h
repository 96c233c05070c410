#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class NavMesh;
struct NavMeshSource;
class Tracked;

/// The navigation meshes of the running scene, and the agents that walk on them. A map has up to two meshes; a graph
/// mask has one bit a mesh (bit 0 for the first), and a query uses the first mesh whose bit it has.
namespace Navigation {

inline constexpr int kMostMeshes = 2;
inline constexpr std::uint32_t kAllGraphs = (1u << kMostMeshes) - 1;

/// Builds mesh `graph` (0 or 1) at scene start, replacing the one there was. Bad data throws a `StartError`.
void Build(int graph, const NavMeshSource& source);
/// The mask of the mesh of that name; 0 when there is none.
std::uint32_t GraphMask(std::string_view name);
/// The mesh that a mask picks, or null.
const NavMesh* MeshFor(std::uint32_t graphMask);

/// Asks for the path to a random reachable point up to `length` metres from `from`. `done` gets its corners (empty
/// when there is none) in the next navigation step, and not at all once `owner` is gone.
void RandomPath(Vec3 from, float length, std::uint32_t graphMask, const Tracked& owner,
                std::function<void(const std::vector<Vec3>&)> done);

// For the frame loop.
/// Steers and moves every agent by the frame's game time, and reports arrivals and finished random paths.
void Step();
/// Forgets the meshes and the pending random paths.
void Clear();

}  // namespace Navigation
