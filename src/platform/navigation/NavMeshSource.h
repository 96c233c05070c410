#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

class Data;

/// What a navigation mesh is built from: ground that can be walked, minus the obstacles on it. Points are on the ground
/// plane, as (x, z) in metres.
struct NavMeshSource {
    struct Circle {
        Vec2 centre{0};
        float radius = 1;
    };
    struct Box {
        Vec2 centre{0};
        Vec2 size{1};   // full extents along its own x and z
        float yaw = 0;  // degrees; a positive turn takes its z toward x
    };

    std::string name;
    /// Each a closed outline, in either winding, convex or not.
    std::vector<std::vector<Vec2>> groundPolygons;
    std::vector<Circle> groundCircles;
    std::vector<Circle> obstacleCircles;
    std::vector<Box> obstacleBoxes;
    float cellSize = 0.5f;     // metres; finer follows outlines better and builds slower
    float agentRadius = 0.5f;  // metres kept free between the mesh and every edge

    /// From a table with `name`, `cell`, `agent_radius`, `ground` (a list of `polygon: [[x, z], ...]` or
    /// `circle: [x, z]` with `radius`) and `obstacles` (`circle: [x, z]` with `radius`, or `box: [x, z]` with `size`
    /// and `yaw`). Bad data throws a `StartError` with its place.
    static NavMeshSource Read(const Data& data);
};
