/*
 * Turns ground outlines, circles and obstacles into a flat walkable mesh and answers path
 * questions on it. The constructor cuts the ground into triangles, has Recast build polygons tile
 * by tile, hands the tiles to Detour and then labels which polygons hang together; a stage that
 * fails throws. A path question snaps its start to a polygon, finds a corridor of polygons and
 * pulls it straight into corners. Everything lies at height 0, whatever height a given point has.
 * Searches share one Detour query and overwrite its state, so two must not run at once on one
 * mesh.
 */
#include "platform/navigation/NavMesh.h"

#include <array>
#include <limits>
#include <unordered_map>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "platform/core/Errors.h"
#include "platform/core/Random.h"

namespace {

constexpr float kCellHeight = 0.2f;     // metres
constexpr float kAgentHeight = 2.f;     // metres
constexpr float kObstacleHeight = 4.f;  // metres
constexpr int kCircleSides = 32;
constexpr int kMostPolygons = 1024;  // along one path
constexpr int kMostCorners = 256;
constexpr int kRandomDraws = 4;  // tries at a point within the length
constexpr int kMostReached = 512;
// Tiles keep polygons short, which keeps path searches local.
constexpr float kTileMetres = 16;
constexpr int kMostPolygonsInATile = 1024;
// How far a query looks for the mesh around a point, metres across the ground: first, and then at most.
constexpr float kCloseReach = 0.5f;
constexpr float kFarReach = 4;
// How far above and below the ground a query looks, metres.
constexpr float kQueryHeight = 2.f;

// Twice the signed area of the triangle, positive when c lies to the left of the way from a to b:
// (0, 0), (1, 0), (0, 1) gives 1.
float Cross2(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Needs a, b, c counterclockwise. A point on an edge counts as inside.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}

// Ear clipping of a simple outline, in either winding.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area: 2 for a counterclockwise unit square, -2 for a clockwise
    // one. The ear tests below hold only for counterclockwise outlines.
    if (area < 0) std::reverse(outline.begin(), outline.end());
    std::vector<std::array<Vec2, 3>> triangles;
    while (outline.size() >= 3) {
        const std::size_t count = outline.size();
        bool clipped = false;
        // Each round cuts off one corner and then starts over, because the indices and the count
        // no longer fit the shortened outline. A simple outline of 6 corners ends as 4 triangles.
        for (std::size_t i = 0; i < count && !clipped; ++i) {
            const Vec2 a = outline[(i + count - 1) % count];
            const Vec2 b = outline[i];
            const Vec2 c = outline[(i + 1) % count];
            // A corner that bends inward, or lies on a straight line, cannot be an ear.
            if (Cross2(a, b, c) <= 0) continue;
            bool ear = true;
            for (std::size_t j = 0; j < count && ear; ++j) {
                const Vec2 p = outline[j];
                // Compared by value, so a second corner at the same place as a, b or c does not
                // block the ear.
                if (p != a && p != b && p != c && InsideTriangle(p, a, b, c)) ear = false;
            }
            if (!ear) continue;
            triangles.push_back({a, b, c});
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // a self-crossing or degenerate rest: what is clipped so far stands
    }
    return triangles;
}

// Detour expects its random shares to be below 1, and the cap is the largest float that is.
float RandomShare() { return std::min(Random::Float(0, 1), 0.99999994f); }

// Owns what Recast builds on the way to one tile. The destructor frees it however BuildTile is
// left, by an early return or by a throw.
struct BuildParts {
    rcContext context{false};
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();

    ~BuildParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
    }
};

}  // namespace

struct NavMesh::Detour {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;
    std::unordered_map<dtPolyRef, int> islands;  // which connected patch of ground each polygon is on

    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    // Looks close by first: most points are on the mesh or just beside it, and a wide look costs many polygons.
    dtPolyRef Near(Vec3 point, float* onMesh) const {
        const dtPolyRef close = NearestPolygon(point, kCloseReach, onMesh);
        return close ? close : NearestPolygon(point, kFarReach, onMesh);
    }

    // Returns 0 when no polygon is found, and onMesh is then not to be read. The search area is a
    // box that is matched against the bounds of polygons, so the point found may lie farther away
    // than reach; a caller that needs a true radius must measure again, as Nearest does.
    dtPolyRef NearestPolygon(Vec3 point, float reach, float* onMesh) const {
        const float centre[3]{point.x, 0, point.z};
        const float extents[3]{reach, kQueryHeight, reach};
        dtPolyRef polygon = 0;
        query->findNearestPoly(centre, extents, &filter, &polygon, onMesh);
        return polygon;
    }

    // Throws for a reference without a label, 0 included, so callers check the result of Near
    // first.
    int IslandOf(dtPolyRef polygon) const { return islands.at(polygon); }

    template <class Visit>
    void EachPolygon(Visit visit) const {
        // The const reference picks the public getTile; the overload for a non-const mesh is
        // private in Detour.
        const dtNavMesh& tiles = *mesh;
        for (int i = 0; i < tiles.getMaxTiles(); ++i) {
            const dtMeshTile* tile = tiles.getTile(i);
            // The mesh has a slot for each place in the grid, but a tile without ground is never
            // added and its slot has no header.
            if (!tile || !tile->header) continue;
            const dtPolyRef base = tiles.getPolyRefBase(tile);
            for (int polygon = 0; polygon < tile->header->polyCount; ++polygon) {
                visit(*tile, polygon, base | static_cast<dtPolyRef>(polygon));
            }
        }
    }

    // Flood fill over the links between polygons. It must run after the last tile is added,
    // because links across a tile border are made only when both neighbours are there. A polygon
    // is labelled when it is pushed, so it enters the list once.
    void FindIslands() {
        islands.clear();
        int island = 0;
        EachPolygon([&](const dtMeshTile&, int, dtPolyRef first) {
            if (islands.contains(first)) return;
            std::vector<dtPolyRef> open{first};
            islands[first] = island;
            while (!open.empty()) {
                const dtPolyRef polygon = open.back();
                open.pop_back();
                const dtMeshTile* tile = nullptr;
                const dtPoly* poly = nullptr;
                mesh->getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
                for (unsigned int link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                    const dtPolyRef next = tile->links[link].ref;
                    if (next == 0 || islands.contains(next)) continue;
                    islands[next] = island;
                    open.push_back(next);
                }
            }
            ++island;
        });
    }

    // The point nearest to `goal` on the patch of ground `island`.
    dtPolyRef NearestOnIsland(int island, Vec3 goal, float* nearest) const {
        const float target[3]{goal.x, 0, goal.z};
        dtPolyRef best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        // Goes through the whole mesh, which is why Path does it only for a goal out of reach. The
        // start polygon is itself on the island, so a search on behalf of Path finds at least that
        // one.
        EachPolygon([&](const dtMeshTile&, int, dtPolyRef polygon) {
            if (islands.at(polygon) != island) return;
            float point[3];
            query->closestPointOnPoly(polygon, target, point, nullptr);
            const float distance = dtVdist2DSqr(point, target);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = polygon;
                dtVcopy(nearest, point);
            }
        });
        return best;
    }

    std::vector<Vec3> Path(dtPolyRef startPolygon, const float* start, Vec3 goal) const {
        float end[3];
        dtPolyRef endPolygon = Near(goal, end);
        // Comparing labels spares a search that would spread over the whole island before it gave
        // up.
        if (!endPolygon || IslandOf(endPolygon) != IslandOf(startPolygon)) {
            // Out of reach: aim for the nearest point of the ground it stands on.
            endPolygon = NearestOnIsland(IslandOf(startPolygon), goal, end);
        }
        std::vector<Vec3> corners;
        std::vector<dtPolyRef> polygons(kMostPolygons);
        int polygonCount = 0;
        query->findPath(startPolygon, endPolygon, start, end, &filter, polygons.data(), &polygonCount, kMostPolygons);
        if (polygonCount == 0) return corners;
        // The search stops short when the query runs out of nodes, and a corridor longer than
        // kMostPolygons is cut at its far end. Either way the last polygon is not the wanted one,
        // and the end is moved onto it so that corridor and end agree.
        if (polygons[polygonCount - 1] != endPolygon) {
            // Too long a way to search whole: as near as the search came.
            query->closestPointOnPoly(polygons[polygonCount - 1], end, end, nullptr);
        }
        return Straighten(start, end, polygons.data(), polygonCount);
    }

    std::vector<Vec3> Straighten(const float* start, const float* end, const dtPolyRef* polygons, int count) const {
        std::vector<float> points(3 * kMostCorners);
        int cornerCount = 0;
        // Keeps only the points where the way bends, between the start and the end. A straight way
        // gives two corners, and NavAgent::Plan drops the first when the agent stands on it.
        query->findStraightPath(start, end, polygons, count, points.data(), nullptr, nullptr, &cornerCount,
                                kMostCorners);
        std::vector<Vec3> corners;
        for (int i = 0; i < cornerCount; ++i) corners.emplace_back(points[3 * i], 0, points[3 * i + 2]);
        return corners;
    }
};

NavMesh::NavMesh(const NavMeshSource& source) : _name(source.name), _detour(std::make_unique<Detour>()) {
    // The ground as triangles on the plane.
    std::vector<std::array<Vec2, 3>> ground;
    for (const std::vector<Vec2>& outline : source.groundPolygons) {
        for (const auto& triangle : Triangulate(outline)) ground.push_back(triangle);
    }
    for (const NavMeshSource::Circle& circle : source.groundCircles) {
        // A fan of 32 triangles, whose outline runs slightly inside the circle: with a radius of
        // 10 m, the middle of a side is about 5 cm short of it.
        for (int i = 0; i < kCircleSides; ++i) {
            auto at = [&](int side) {
                const float angle = 2 * kPi * static_cast<float>(side) / kCircleSides;
                return circle.centre + circle.radius * Vec2{std::cos(angle), std::sin(angle)};
            };
            ground.push_back({circle.centre, at(i), at(i + 1)});
        }
    }
    if (ground.empty()) throw StartError("navigation mesh \"" + source.name + "\" has no ground");

    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    std::vector<float> vertices;
    for (const auto& triangle : ground) {
        // Recast takes a triangle as walkable when its normal points up, which on this plane is clockwise seen from
        // above in (x, z).
        const bool flip = Cross2(triangle[0], triangle[1], triangle[2]) > 0;
        for (int corner : {0, flip ? 2 : 1, flip ? 1 : 2}) {
            const Vec2 point = triangle[corner];
            low = glm::min(low, point);
            high = glm::max(high, point);
            vertices.insert(vertices.end(), {point.x, 0.f, point.y});
        }
    }

    rcConfig config{};
    // The lower limit keeps the divisions below from meeting a cell size of zero and bounds the
    // number of cells.
    config.cs = std::max(source.cellSize, 0.05f);
    config.ch = kCellHeight;
    config.walkableSlopeAngle = 45;
    config.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / config.ch));
    config.walkableClimb = 1;
    // Recast measures in cells, and rounding up never leaves less clearance than asked: a radius
    // of 0.4 m with cells of 0.25 m becomes 2 cells, or 0.5 m.
    config.walkableRadius = static_cast<int>(std::ceil(std::max(source.agentRadius, 0.f) / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 4;
    config.mergeRegionArea = 20;
    // The most corners Detour allows in a polygon; RandomPath sizes its arrays by the same limit.
    config.maxVertsPerPoly = 6;
    config.tileSize = std::max(16, static_cast<int>(kTileMetres / config.cs));
    config.borderSize = config.walkableRadius + 3;  // cells beyond the tile, so that tiles meet cleanly
    config.width = config.tileSize + 2 * config.borderSize;
    config.height = config.width;
    // Worked back from whole cells, since the division above drops the fraction: cells of 0.3 m
    // give 53 to a tile, so a tile is 15.9 m wide and not 16. The grid and Detour must both use
    // this width.
    const float tileMetres = static_cast<float>(config.tileSize) * config.cs;
    const Vec2 origin = low - Vec2{config.cs};
    // One cell of margin on either side. Ground from 0 to 40 m with cells of 0.25 m starts at
    // -0.25 and spans 40.5 m, which takes 3 tiles of 16 m.
    const int tilesX = static_cast<int>(std::ceil((high.x + config.cs - origin.x) / tileMetres));
    const int tilesZ = static_cast<int>(std::ceil((high.y + config.cs - origin.y) / tileMetres));

    // Always throws, so the code after a check may rely on the stage having worked.
    auto fail = [&](const char* stage) {
        throw StartError("navigation mesh \"" + source.name + "\" could not be built: " + stage);
    };
    dtNavMeshParams meshParams{};
    meshParams.orig[0] = origin.x;
    meshParams.orig[1] = -1;
    meshParams.orig[2] = origin.y;
    meshParams.tileWidth = tileMetres;
    meshParams.tileHeight = tileMetres;
    meshParams.maxTiles = tilesX * tilesZ;
    // Tile, polygon and salt share the bits of one reference. With 32-bit references, 1024
    // polygons take 10 bits and Detour insists on 10 for the salt, which leaves 12 bits, or 4096
    // tiles, before init fails.
    meshParams.maxPolys = kMostPolygonsInATile;
    if (dtStatusFailed(_detour->mesh->init(&meshParams))) fail("the mesh could not be set up");

    const std::vector<unsigned char> areas(ground.size(), RC_WALKABLE_AREA);
    for (int tileZ = 0; tileZ < tilesZ; ++tileZ) {
        for (int tileX = 0; tileX < tilesX; ++tileX) {
            // Each tile is built with a rim of its neighbours' ground. Without it, the pull-in by
            // the agent's radius would treat the tile border as an edge of the ground and open a
            // gap between tiles.
            const float border = static_cast<float>(config.borderSize) * config.cs;
            config.bmin[0] = origin.x + static_cast<float>(tileX) * tileMetres - border;
            config.bmin[1] = -1;
            config.bmin[2] = origin.y + static_cast<float>(tileZ) * tileMetres - border;
            config.bmax[0] = origin.x + static_cast<float>(tileX + 1) * tileMetres + border;
            config.bmax[1] = 1;
            config.bmax[2] = origin.y + static_cast<float>(tileZ + 1) * tileMetres + border;
            BuildTile(source, config, vertices, areas, tileX, tileZ, fail);
        }
    }
    // Ground can vanish on the way here, when obstacles cover it or it is too narrow for the
    // agent's radius on both sides.
    if (PolygonCount() == 0) throw StartError("navigation mesh \"" + source.name + "\" has no walkable ground");
    // The number of nodes one search may use; Path copes with a search that runs out of them.
    if (dtStatusFailed(_detour->query->init(_detour->mesh, 4096))) fail("the query could not be set up");
    _detour->filter.setIncludeFlags(1);
    _detour->FindIslands();
}

template <class Fail>
void NavMesh::BuildTile(const NavMeshSource& source, const rcConfig& config, const std::vector<float>& vertices,
                        const std::vector<unsigned char>& areas, int tileX, int tileZ, Fail fail) {
    BuildParts parts;
    rcContext* context = &parts.context;
    if (!rcCreateHeightfield(context, *parts.solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        fail("no memory for the height field");
    }
    // This overload takes three vertices for each triangle in a row, without indices, so there is
    // one area for each nine floats.
    if (!rcRasterizeTriangles(context, vertices.data(), areas.data(), static_cast<int>(areas.size()), *parts.solid,
                              config.walkableClimb)) {
        fail("the ground could not be laid out");
    }
    if (!rcBuildCompactHeightfield(context, config.walkableHeight, config.walkableClimb, *parts.solid,
                                   *parts.compact)) {
        fail("no memory for the compact height field");
    }
    if (parts.compact->spanCount == 0) return;  // no ground in this tile
    // Obstacles are cut out before the edges are pulled in by the agent's radius, so agents keep clear of them too.
    for (const NavMeshSource::Circle& circle : source.obstacleCircles) {
        // Starts below the ground, so that the marked volume is sure to contain the plane at
        // height 0.
        const float base[3]{circle.centre.x, -1, circle.centre.y};
        rcMarkCylinderArea(context, base, circle.radius, kObstacleHeight, RC_NULL_AREA, *parts.compact);
    }
    for (const NavMeshSource::Box& box : source.obstacleBoxes) {
        const float angle = Radians(box.yaw);
        // The two half sides of the box, turned by its yaw. At 90 degrees a box of size (4, 2) has
        // its 4 m side along z. The corners below go round the outline in order, as the convex
        // shape needs.
        const Vec2 alongX = Vec2{std::cos(angle), -std::sin(angle)} * (box.size.x * 0.5f);
        const Vec2 alongZ = Vec2{std::sin(angle), std::cos(angle)} * (box.size.y * 0.5f);
        const std::array<Vec2, 4> corners{box.centre - alongX - alongZ, box.centre + alongX - alongZ,
                                          box.centre + alongX + alongZ, box.centre - alongX + alongZ};
        float outline[12];
        for (int i = 0; i < 4; ++i) {
            outline[3 * i] = corners[i].x;
            outline[3 * i + 1] = 0;
            outline[3 * i + 2] = corners[i].y;
        }
        rcMarkConvexPolyArea(context, outline, 4, -1, kObstacleHeight, RC_NULL_AREA, *parts.compact);
    }
    if (!rcErodeWalkableArea(context, config.walkableRadius, *parts.compact)) fail("the edges could not be pulled in");
    // Monotone regions build in a third of the time of the watershed; tiles keep their long strips short.
    if (!rcBuildRegionsMonotone(context, *parts.compact, config.borderSize, config.minRegionArea,
                                config.mergeRegionArea)) {
        fail("no regions");
    }
    if (!rcBuildContours(context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen, *parts.contours)) {
        fail("no outlines");
    }
    if (!rcBuildPolyMesh(context, *parts.contours, config.maxVertsPerPoly, *parts.polygons)) fail("no polygons");
    // A tile may have ground and still keep no polygon once the edges are pulled in. It is left
    // out like an empty one.
    if (parts.polygons->npolys == 0) return;
    if (parts.polygons->npolys > kMostPolygonsInATile) fail("too many polygons in one tile");
    // Has to match the include flags that the constructor gives the filter; a polygon that shares
    // no flag with them is passed over by the searches.
    for (int i = 0; i < parts.polygons->npolys; ++i) parts.polygons->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = parts.polygons->verts;
    params.vertCount = parts.polygons->nverts;
    params.polys = parts.polygons->polys;
    params.polyAreas = parts.polygons->areas;
    params.polyFlags = parts.polygons->flags;
    params.polyCount = parts.polygons->npolys;
    params.nvp = parts.polygons->nvp;
    // No detail mesh: the ground is flat, and Detour then takes the polygons themselves.
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = source.agentRadius;
    params.walkableClimb = static_cast<float>(config.walkableClimb) * config.ch;
    params.tileX = tileX;
    params.tileY = tileZ;
    // Recast has already taken the rim off these bounds, so neighbouring tiles meet exactly at
    // their borders.
    rcVcopy(params.bmin, parts.polygons->bmin);
    rcVcopy(params.bmax, parts.polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) fail("the mesh data could not be made");
    // With this flag the mesh owns the data once the tile is added and frees it with the tile.
    // After a failure it still belongs here, and it must be freed before fail throws.
    if (dtStatusFailed(_detour->mesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        fail("a tile could not be added");
    }
}

// Defined here, where Detour is a complete type, as deleting it through the unique_ptr requires.
NavMesh::~NavMesh() = default;

int NavMesh::PolygonCount() const {
    int count = 0;
    _detour->EachPolygon([&](const dtMeshTile&, int, dtPolyRef) { ++count; });
    return count;
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float reach) const {
    float onMesh[3];
    if (!_detour->NearestPolygon(point, reach, onMesh)) return std::nullopt;
    const Vec3 nearest{onMesh[0], 0, onMesh[2]};
    // Cuts the search box down to a circle: with a reach of 0.5, a mesh point 0.5 away along both
    // x and z is about 0.71 off and is refused.
    if (Distance(Flat(point), nearest) > reach) return std::nullopt;
    return nearest;
}

// Empty when the start has no mesh near it. A goal out of reach still gives a path, to the nearest
// point of the ground that the start is on.
std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    float start[3];
    const dtPolyRef startPolygon = _detour->Near(from, start);
    if (!startPolygon) return {};
    return _detour->Path(startPolygon, start, to);
}

std::vector<Vec3> NavMesh::RandomPath(Vec3 from, float length) const {
    float start[3];
    const dtPolyRef startPolygon = _detour->Near(from, start);
    if (!startPolygon) return {};
    length = std::max(length, 0.f);
    // One search outward gives every polygon within reach and the length of the way to it.
    const dtNavMeshQuery& query = *_detour->query;
    std::vector<dtPolyRef> polygons(kMostReached);
    std::vector<dtPolyRef> parents(kMostReached);
    std::vector<float> costs(kMostReached);
    int reached = 0;
    query.findPolysAroundCircle(startPolygon, start, length, &_detour->filter, polygons.data(), parents.data(),
                                costs.data(), &reached, kMostReached);
    // Prefer the far half of the reach, so that the walk comes near its length.
    std::vector<int> far;
    for (int i = 0; i < reached; ++i) {
        // The cost is the length of the way to the polygon. With a length of 10 and costs of 0, 3,
        // 6 and 9, only the last two are drawn from. When one large polygon holds the whole reach
        // its cost is 0, and the fallback below takes it.
        if (costs[i] >= length / 2) far.push_back(i);
    }
    if (far.empty()) {
        for (int i = 0; i < reached; ++i) far.push_back(i);
    }
    const Vec2 origin{start[0], start[2]};
    for (int draw = 0; draw < kRandomDraws && !far.empty(); ++draw) {
        const dtPolyRef polygon = polygons[far[Random::IntExclusive(0, static_cast<int>(far.size()))]];
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        _detour->mesh->getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
        float corners[3 * DT_VERTS_PER_POLYGON];
        float areas[DT_VERTS_PER_POLYGON];
        for (int i = 0; i < poly->vertCount; ++i) dtVcopy(&corners[3 * i], &tile->verts[3 * poly->verts[i]]);
        float point[3];
        dtRandomPointInConvexPoly(corners, poly->vertCount, areas, RandomShare(), RandomShare(), point);
        // A polygon that only touches the circle may stretch far beyond it, so the point is
        // checked as well. This is the straight distance; the way around a corner can be longer.
        if (Distance(Vec2{point[0], point[2]}, origin) > length) continue;
        std::vector<dtPolyRef> corridor(kMostPolygons);
        int corridorLength = 0;
        // Reads the tree that findPolysAroundCircle left in the query. Another search on the same
        // query in between would replace it.
        query.getPathFromDijkstraSearch(polygon, corridor.data(), &corridorLength, kMostPolygons);
        return _detour->Straighten(start, point, corridor.data(), corridorLength);
    }
    // No draw fell within the length: the path is the start alone, moved onto the mesh.
    return {Vec3{start[0], 0, start[2]}};
}
