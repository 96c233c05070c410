#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Shapes.h"

class Body;
class Collider;

/// The live colliders, kept in a uniform grid on the ground plane so that a step looks only at near pairs, and the
/// contacts between them. Each layer has a grid of its own, so that a crowd on a layer that may not touch itself
/// costs nothing among itself. Only colliders that moved or changed since the last step are tested again.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    /// Ends its contacts at once, reporting the exits to both sides.
    void Remove(Collider& collider);
    /// Silent: for a collider destroyed without its disable step.
    void Forget(Collider& collider);
    /// The next step looks at its contacts again.
    void Touch(Collider& collider);
    void TouchAll();
    void Ignore(Collider& a, Collider& b, bool ignore);

    void AddBody(Body& body);
    void RemoveBody(Body& body);

    void Step(float seconds);
    std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, std::uint32_t layerMask) const;
    int ContactCount() const { return static_cast<int>(_contacts.size()); }
    void Clear();

    bool LayersTouch(int a, int b) const { return (_layerMatrix[a] >> b) & 1u; }
    void SetLayersTouch(int a, int b, bool touch);

private:
    static constexpr float kCellSize = 4;  // metres
    // A collider over more cells than this is kept apart and tested against every moved one.
    static constexpr int kMostCells = 64;

    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool operator==(const CellRange&) const = default;
        // Wide, for a collider flung far out, whose range spans more cells than an int counts.
        std::int64_t Count() const { return (std::int64_t{x1} - x0 + 1) * (std::int64_t{z1} - z0 + 1); }
    };
    struct Slot {
        Collider* collider = nullptr;
        WorldShape shape;
        CellRange cells;
        int placedLayer = 0;  // the grid it is in
        // Copied from the collider when it changes, so that testing a pair reads only the slots.
        int layer = 0;
        bool trigger = false;
        bool ignores = false;
        bool large = false;
        bool dirty = true;
        std::uint32_t poseVersion = 0;
        std::uint32_t shapeVersion = 0;
        std::uint32_t stamp = 0;
        int liveIndex = -1;
        std::uint32_t retested = 0;  // the step in which its contacts were last decided
        std::vector<int> touching;   // slots in contact with this one
    };
    struct Contact {
        int a = 0;
        int b = 0;
        std::uint64_t serial = 0;
        // Which sides have heard the enter: only they hear the exit.
        bool toldA = false;
        bool toldB = false;
    };
    enum class Phase { Enter, Exit };
    struct Report {
        Phase phase;
        Ref<Collider> a;
        Ref<Collider> b;
        std::uint64_t key = 0;
        std::uint64_t serial = 0;
        bool tellA = true;  // for an exit: whether each side heard the enter
        bool tellB = true;
    };

    static std::uint64_t KeyOf(int a, int b) {
        if (a > b) std::swap(a, b);
        return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b);
    }
    std::vector<int>& Bucket(int x, int z, int layer) {
        const std::uint32_t hash = static_cast<std::uint32_t>(x) * 73856093u ^
                                   static_cast<std::uint32_t>(z) * 19349663u ^
                                   static_cast<std::uint32_t>(layer) * 83492791u;
        return _buckets[hash & (_buckets.size() - 1)];
    }
    void GrowBuckets();

    CellRange RangeOf(const WorldShape& shape) const;
    void Place(int slot, const CellRange& cells);
    void Unplace(int slot);
    void Refresh(std::vector<int>& moved);
    void Retest(int slot, std::vector<Report>& reports);
    bool MayTouch(const Slot& a, const Slot& b) const;
    void Begin(int a, int b, std::vector<Report>& reports);
    void End(int a, int b, std::vector<Report>& reports);
    void Deliver(const std::vector<Report>& reports);
    void DeliverStays();
    Contact* Find(const Report& report);
    void Release(int slot, bool report);

    std::vector<Slot> _slots;
    std::vector<int> _free;
    std::vector<int> _live;  // slots in order of arrival
    // The grid's cells hashed into buckets, a power of two of them, at least twice as many as live colliders. Cells
    // that share a bucket only add candidates.
    std::vector<std::vector<int>> _buckets;
    std::vector<int> _large;
    std::array<int, Layers::kCount> _gridded{};            // colliders in each layer's grid
    std::unordered_map<std::uint64_t, int> _contactIndex;  // into _contacts
    std::vector<Contact> _contacts;
    std::uint64_t _nextSerial = 1;
    std::uint32_t _stamp = 0;
    std::uint32_t _steps = 0;
    std::uint64_t _endings = 0;  // counts every contact that ended
    // Reused by each step.
    std::vector<int> _moved;
    std::vector<int> _overlapping;
    std::vector<int> _touching;
    std::vector<Contact> _stays;
    std::vector<Body*> _bodies;
    std::uint32_t _layerMatrix[Layers::kCount];
    bool _stepping = false;

public:
    PhysicsWorld();
};
