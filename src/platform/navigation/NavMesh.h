#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshSource.h"

struct rcConfig;

/// One built navigation mesh and the path queries on it. Heights are ignored: the ground is at 0.
class NavMesh {
public:
    /// Fails with a `StartError` when the source holds no ground that can be walked.
    explicit NavMesh(const NavMeshSource& source);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const std::string& Name() const { return _name; }
    int PolygonCount() const;

    /// The nearest point of the mesh within `reach` metres across the ground, or nothing.
    std::optional<Vec3> Nearest(Vec3 point, float reach) const;
    /// The corners of the shortest path, from the point of the mesh nearest to `from` to `to`, or to the reachable
    /// point nearest to it when `to` cannot be reached. Empty when `from` is nowhere near the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
    /// The path to a random reachable point within `length` metres of `from`, drawn with the game's random source
    /// among the places that lie at least half that length along the way (or nearer, where nothing is that far). Just
    /// `from` when nothing is in reach; empty when `from` is nowhere near the mesh.
    std::vector<Vec3> RandomPath(Vec3 from, float length) const;

private:
    struct Detour;
    template <class Fail>
    void BuildTile(const NavMeshSource& source, const rcConfig& config, const std::vector<float>& vertices,
                   const std::vector<unsigned char>& areas, int tileX, int tileZ, Fail fail);

    std::string _name;
    std::unique_ptr<Detour> _detour;
};
