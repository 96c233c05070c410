/*
 * Turns a data table into the plain description a mesh is built from, checking each value as it is
 * read so that a failure points at its own entry. Optional keys keep the defaults of the struct.
 * Ground and obstacles are sorted by shape into separate lists, and the key found in an entry
 * decides which shape it is.
 */
#include "platform/navigation/NavMeshSource.h"

#include "platform/core/Content.h"

namespace {

NavMeshSource::Circle ReadCircle(const Data& entry) {
    const float radius = entry["radius"].Float();
    // The comparison is negated so that a NaN fails too, which `radius <= 0` would let through.
    if (!(radius > 0)) entry["radius"].Fail("a radius must be above 0");
    return {entry["circle"].Vector2(), radius};
}

}  // namespace

NavMeshSource NavMeshSource::Read(const Data& data) {
    data.AllowOnly({"name", "cell", "agent_radius", "ground", "obstacles"});
    NavMeshSource source;
    source.name = data["name"].String();
    source.cellSize = data.Float("cell", source.cellSize);
    if (!(source.cellSize >= 0.1f && source.cellSize <= 4)) data["cell"].Fail("a cell is from 0.1 to 4 metres");
    source.agentRadius = data.Float("agent_radius", source.agentRadius);
    if (!(source.agentRadius >= 0)) data["agent_radius"].Fail("an agent's radius cannot be below 0");
    for (const Data& entry : data.Items("ground")) {
        // Anything without `polygon` is read as a circle, so an entry with neither key fails on
        // the circle's fields.
        if (entry.Has("polygon")) {
            entry.AllowOnly({"polygon"});
            std::vector<Vec2> outline;
            for (const Data& point : entry["polygon"].Items()) outline.push_back(point.Vector2());
            if (outline.size() < 3) entry["polygon"].Fail("a polygon needs at least 3 points");
            source.groundPolygons.push_back(std::move(outline));
        } else {
            entry.AllowOnly({"circle", "radius"});
            source.groundCircles.push_back(ReadCircle(entry));
        }
    }
    for (const Data& entry : data.Items("obstacles")) {
        if (entry.Has("box")) {
            entry.AllowOnly({"box", "size", "yaw"});
            const Vec2 size = entry["size"].Vector2();
            if (!(size.x > 0 && size.y > 0)) entry["size"].Fail("a box's size must be above 0");
            source.obstacleBoxes.push_back({entry["box"].Vector2(), size, entry.Float("yaw", 0)});
        } else {
            entry.AllowOnly({"circle", "radius"});
            source.obstacleCircles.push_back(ReadCircle(entry));
        }
    }
    // Obstacles alone are not enough, since they only take away from ground.
    if (source.groundPolygons.empty() && source.groundCircles.empty()) data.Fail("a navigation mesh needs ground");
    return source;
}
