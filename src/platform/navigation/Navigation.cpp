/*
 * Keeps the meshes, the enabled agents and the queued random paths in one state shared by the
 * whole program. A random path is computed when it is asked for, but its callback waits for the
 * next step, which first moves the agents and then calls back the owners that are still alive.
 * Agents may join or leave while the step walks their list.
 */
#include "platform/navigation/Navigation.h"

#include <array>
#include <memory>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/timing/Time.h"

namespace {

struct PendingPath {
    Life owner;
    std::function<void(const std::vector<Vec3>&)> done;
    std::vector<Vec3> corners;
};

struct World {
    std::array<std::unique_ptr<NavMesh>, Navigation::kMostMeshes> meshes;
    std::vector<NavAgent*> agents;  // null where one left during a step
    std::vector<PendingPath> pending;
    bool stepping = false;
};

World& TheWorld() {
    // Never destroyed, so that an agent that outlives the program's statics can still leave.
    static World* const world = new World;
    return *world;
}

}  // namespace

namespace NavigationWorld {

void AddAgent(NavAgent& agent) { TheWorld().agents.push_back(&agent); }

void RemoveAgent(NavAgent& agent) {
    World& world = TheWorld();
    auto found = std::find(world.agents.begin(), world.agents.end(), &agent);
    if (found == world.agents.end()) return;
    // Erasing here would shift the later agents down and make the loop in `Step` skip one. The
    // null keeps every index in place until the step sweeps it out.
    if (world.stepping) {
        *found = nullptr;
    } else {
        world.agents.erase(found);
    }
}

}  // namespace NavigationWorld

namespace Navigation {

void Build(int graph, const NavMeshSource& source) {
    if (graph < 0 || graph >= kMostMeshes) throw StartError("a map has navigation meshes 0 and 1 only");
    // The new mesh is complete before the old one is let go, so a source that throws leaves the
    // old mesh standing.
    TheWorld().meshes[graph] = std::make_unique<NavMesh>(source);
}

std::uint32_t GraphMask(std::string_view name) {
    const World& world = TheWorld();
    for (int graph = 0; graph < kMostMeshes; ++graph) {
        if (world.meshes[graph] && world.meshes[graph]->Name() == name) return 1u << graph;
    }
    return 0;
}

// The pointer lasts only until that mesh is rebuilt or cleared.
const NavMesh* MeshFor(std::uint32_t graphMask) {
    const World& world = TheWorld();
    for (int graph = 0; graph < kMostMeshes; ++graph) {
        // A bit whose mesh is not built is passed over: mask 3 with only mesh 1 built gives mesh
        // 1.
        if ((graphMask >> graph & 1u) && world.meshes[graph]) return world.meshes[graph].get();
    }
    return nullptr;
}

void RandomPath(Vec3 from, float length, std::uint32_t graphMask, const Tracked& owner,
                std::function<void(const std::vector<Vec3>&)> done) {
    const NavMesh* mesh = MeshFor(graphMask);
    // The request is queued even so, and the callback gets an empty path.
    if (!mesh)
        Errors::Report("a random path was asked of graph mask " + std::to_string(graphMask) + ", which has no mesh");
    TheWorld().pending.push_back(
        {owner.GetLife(), std::move(done), mesh ? mesh->RandomPath(from, length) : std::vector<Vec3>{}});
}

void Step() {
    World& world = TheWorld();
    const float seconds = Time::Delta();
    world.stepping = true;
    // By index, with the size read anew, because an agent added during the loop may move the
    // vector's storage. It then moves in this same step.
    for (std::size_t i = 0; i < world.agents.size(); ++i) {
        NavAgent* agent = world.agents[i];
        if (agent) Errors::Guard([&] { agent->Advance(seconds); });
    }
    world.stepping = false;
    std::erase(world.agents, nullptr);

    // Taken out first, so that a path asked for inside a callback waits for the next step instead
    // of growing the list being walked.
    std::vector<PendingPath> finished = std::move(world.pending);
    world.pending.clear();
    for (PendingPath& path : finished) {
        if (path.owner.IsAlive()) Errors::Guard([&] { path.done(path.corners); });
    }
}

void Clear() {
    World& world = TheWorld();
    for (auto& mesh : world.meshes) mesh.reset();
    world.pending.clear();
}

}  // namespace Navigation
