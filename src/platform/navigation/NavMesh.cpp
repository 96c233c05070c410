#include "platform/navigation/NavMesh.h"

#include <array>
#include <limits>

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
constexpr int kRandomDraws = 3;
// How far above and below the ground a query looks, metres.
constexpr float kQueryHeight = 2.f;

float Cross2(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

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
    if (area < 0) std::reverse(outline.begin(), outline.end());
    std::vector<std::array<Vec2, 3>> triangles;
    while (outline.size() >= 3) {
        const std::size_t count = outline.size();
        bool clipped = false;
        for (std::size_t i = 0; i < count && !clipped; ++i) {
            const Vec2 a = outline[(i + count - 1) % count];
            const Vec2 b = outline[i];
            const Vec2 c = outline[(i + 1) % count];
            if (Cross2(a, b, c) <= 0) continue;
            bool ear = true;
            for (std::size_t j = 0; j < count && ear; ++j) {
                const Vec2 p = outline[j];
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

float RandomShare() { return std::min(Random::Float(0, 1), 0.99999994f); }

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
    std::vector<int> islands;  // by polygon index: which connected piece of ground it is on

    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    dtPolyRef NearestPolygon(Vec3 point, float reach, float* onMesh) const {
        const float centre[3]{point.x, 0, point.z};
        const float extents[3]{reach, kQueryHeight, reach};
        dtPolyRef polygon = 0;
        query->findNearestPoly(centre, extents, &filter, &polygon, onMesh);
        return polygon;
    }

    const dtMeshTile& Tile() const { return *static_cast<const dtNavMesh*>(mesh)->getTile(0); }
    int IslandOf(dtPolyRef polygon) const { return islands[mesh->decodePolyIdPoly(polygon)]; }

    void FindIslands() {
        const dtMeshTile& tile = Tile();
        islands.assign(tile.header->polyCount, -1);
        int island = 0;
        for (int first = 0; first < tile.header->polyCount; ++first) {
            if (islands[first] >= 0) continue;
            std::vector<int> open{first};
            islands[first] = island;
            while (!open.empty()) {
                const int polygon = open.back();
                open.pop_back();
                for (unsigned int link = tile.polys[polygon].firstLink; link != DT_NULL_LINK;
                     link = tile.links[link].next) {
                    const int next = static_cast<int>(mesh->decodePolyIdPoly(tile.links[link].ref));
                    if (tile.links[link].ref == 0 || islands[next] >= 0) continue;
                    islands[next] = island;
                    open.push_back(next);
                }
            }
            ++island;
        }
    }

    // The point nearest to `goal` on the piece of ground of `island`.
    dtPolyRef NearestOnIsland(int island, Vec3 goal, float* nearest) const {
        const dtMeshTile& tile = Tile();
        const dtPolyRef base = mesh->getPolyRefBase(&tile);
        const float target[3]{goal.x, 0, goal.z};
        dtPolyRef best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        for (int polygon = 0; polygon < tile.header->polyCount; ++polygon) {
            if (islands[polygon] != island) continue;
            float point[3];
            query->closestPointOnPoly(base | static_cast<dtPolyRef>(polygon), target, point, nullptr);
            const float distance = dtVdist2DSqr(point, target);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = base | static_cast<dtPolyRef>(polygon);
                dtVcopy(nearest, point);
            }
        }
        return best;
    }

    std::vector<Vec3> Path(dtPolyRef startPolygon, const float* start, Vec3 goal) const {
        float end[3];
        dtPolyRef endPolygon = NearestPolygon(goal, 4, end);
        if (!endPolygon || IslandOf(endPolygon) != IslandOf(startPolygon)) {
            // Out of reach: aim for the nearest point of the ground it stands on.
            endPolygon = NearestOnIsland(IslandOf(startPolygon), goal, end);
        }
        std::vector<Vec3> corners;
        std::vector<dtPolyRef> polygons(kMostPolygons);
        int polygonCount = 0;
        query->findPath(startPolygon, endPolygon, start, end, &filter, polygons.data(), &polygonCount, kMostPolygons);
        if (polygonCount == 0) return corners;
        if (polygons[polygonCount - 1] != endPolygon) {
            // Too long a way to search whole: as near as the search came.
            query->closestPointOnPoly(polygons[polygonCount - 1], end, end, nullptr);
        }
        std::vector<float> points(3 * kMostCorners);
        int cornerCount = 0;
        query->findStraightPath(start, end, polygons.data(), polygonCount, points.data(), nullptr, nullptr,
                                &cornerCount, kMostCorners);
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
    config.cs = std::max(source.cellSize, 0.05f);
    config.ch = kCellHeight;
    config.walkableSlopeAngle = 45;
    config.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / config.ch));
    config.walkableClimb = 1;
    config.walkableRadius = static_cast<int>(std::ceil(std::max(source.agentRadius, 0.f) / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 4;
    config.mergeRegionArea = 20;
    config.maxVertsPerPoly = 6;
    const float margin = 2 * config.cs;
    config.bmin[0] = low.x - margin;
    config.bmin[1] = -1;
    config.bmin[2] = low.y - margin;
    config.bmax[0] = high.x + margin;
    config.bmax[1] = 1;
    config.bmax[2] = high.y + margin;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    BuildParts parts;
    rcContext* context = &parts.context;
    auto fail = [&](const char* stage) {
        throw StartError("navigation mesh \"" + source.name + "\" could not be built: " + stage);
    };
    if (!rcCreateHeightfield(context, *parts.solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        fail("no memory for the height field");
    }
    const int triangleCount = static_cast<int>(ground.size());
    const std::vector<unsigned char> areas(ground.size(), RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(context, vertices.data(), areas.data(), triangleCount, *parts.solid,
                              config.walkableClimb)) {
        fail("the ground could not be laid out");
    }
    if (!rcBuildCompactHeightfield(context, config.walkableHeight, config.walkableClimb, *parts.solid,
                                   *parts.compact)) {
        fail("no memory for the compact height field");
    }
    // Obstacles are cut out before the edges are pulled in by the agent's radius, so agents keep clear of them too.
    for (const NavMeshSource::Circle& circle : source.obstacleCircles) {
        const float base[3]{circle.centre.x, -1, circle.centre.y};
        rcMarkCylinderArea(context, base, circle.radius, kObstacleHeight, RC_NULL_AREA, *parts.compact);
    }
    for (const NavMeshSource::Box& box : source.obstacleBoxes) {
        const float angle = Radians(box.yaw);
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
    // Monotone regions build in a third of the time of the watershed and serve flat ground as well.
    if (!rcBuildRegionsMonotone(context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea))
        fail("no regions");
    if (!rcBuildContours(context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen, *parts.contours)) {
        fail("no outlines");
    }
    if (!rcBuildPolyMesh(context, *parts.contours, config.maxVertsPerPoly, *parts.polygons)) fail("no polygons");
    if (parts.polygons->npolys == 0) throw StartError("navigation mesh \"" + source.name + "\" has no walkable ground");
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
    params.walkableClimb = config.walkableClimb * config.ch;
    rcVcopy(params.bmin, parts.polygons->bmin);
    rcVcopy(params.bmax, parts.polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) fail("the mesh data could not be made");
    if (dtStatusFailed(_detour->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        fail("the mesh could not be set up");
    }
    if (dtStatusFailed(_detour->query->init(_detour->mesh, 4096))) fail("the query could not be set up");
    _detour->filter.setIncludeFlags(1);
    _detour->FindIslands();
}

NavMesh::~NavMesh() = default;

int NavMesh::PolygonCount() const { return _detour->Tile().header->polyCount; }

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float reach) const {
    float onMesh[3];
    if (!_detour->NearestPolygon(point, reach, onMesh)) return std::nullopt;
    const Vec3 nearest{onMesh[0], 0, onMesh[2]};
    if (Distance(Flat(point), nearest) > reach) return std::nullopt;
    return nearest;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    float start[3];
    const dtPolyRef startPolygon = _detour->NearestPolygon(from, 4, start);
    if (!startPolygon) return {};
    return _detour->Path(startPolygon, start, to);
}

std::vector<Vec3> NavMesh::RandomPath(Vec3 from, float length) const {
    float start[3];
    const dtPolyRef startPolygon = _detour->NearestPolygon(from, 4, start);
    if (!startPolygon) return {};
    const Vec3 origin{start[0], 0, start[2]};
    Vec3 best = origin;
    float bestDistance = -1;
    for (int draw = 0; draw < kRandomDraws; ++draw) {
        dtPolyRef polygon = 0;
        float point[3];
        if (dtStatusFailed(_detour->query->findRandomPointAroundCircle(
                startPolygon, start, std::max(length, 0.f), &_detour->filter, RandomShare, &polygon, point))) {
            continue;
        }
        const Vec3 candidate{point[0], 0, point[2]};
        const float distance = Distance(candidate, origin);
        if (distance <= length && distance > bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return _detour->Path(startPolygon, start, best);
}
