/*
 * Finds which colliders overlap and tells the components on their objects. Each live collider
 * holds a slot, filed by layer in the grid cells it covers or in a list of large ones. A step
 * moves the bodies, refreshes the slots that changed, retests only those, and then delivers
 * enters, exits and stays. Callbacks run after all the retests and may remove colliders or end
 * contacts, so each report is checked again before it is told. Rays skip the grid and test the
 * live colliders directly.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/timing/Time.h"

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed, so that a collider that outlives the program's statics can still leave.
    static PhysicsWorld* const world = new PhysicsWorld;
    return *world;
}

PhysicsWorld::PhysicsWorld() : _buckets(1024) {
    std::fill(std::begin(_layerMatrix), std::end(_layerMatrix), Layers::kAll);
}

void PhysicsWorld::GrowBuckets() {
    // Unplacing also empties each slot's cell range. A range left over would send a later
    // `Unplace` looking for entries that the fresh buckets do not hold.
    for (int slot : _live) Unplace(slot);
    _buckets.assign(_buckets.size() * 4, {});
    for (int slot : _live) _slots[slot].dirty = true;  // placed again by the next refresh
}

void PhysicsWorld::SetLayersTouch(int a, int b, bool touch) {
    if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) throw std::out_of_range("no such collider layer");
    if (touch) {
        // Both rows are written, so the answer is the same whichever layer is asked about first.
        _layerMatrix[a] |= Layers::Bit(b);
        _layerMatrix[b] |= Layers::Bit(a);
    } else {
        _layerMatrix[a] &= ~Layers::Bit(b);
        _layerMatrix[b] &= ~Layers::Bit(a);
    }
    // A pair may now begin or end without either collider moving, so every live one is retested.
    TouchAll();
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._slot >= 0) return;
    int slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<int>(_slots.size());
        _slots.emplace_back();
    }
    Slot& entry = _slots[slot];
    // A reused slot must not keep the cells, versions or contacts of its last collider.
    entry = Slot{};
    entry.collider = &collider;
    // The slot knows its place in the live list, which lets `Release` take it out without a
    // search.
    entry.liveIndex = static_cast<int>(_live.size());
    _live.push_back(slot);
    collider._slot = slot;
    // Grows once more than half as many colliders are live as there are buckets: with 1024
    // buckets, the 513th makes 1026 and the table goes to 4096.
    if (_live.size() * 2 > _buckets.size()) GrowBuckets();
}

// Exits are delivered before this returns, so callbacks run inside the call.
void PhysicsWorld::Remove(Collider& collider) {
    if (collider._slot >= 0) Release(collider._slot, true);
}

void PhysicsWorld::Forget(Collider& collider) {
    if (collider._slot >= 0) Release(collider._slot, false);
}

void PhysicsWorld::Touch(Collider& collider) {
    if (collider._slot >= 0) _slots[collider._slot].dirty = true;
}

void PhysicsWorld::TouchAll() {
    for (int slot : _live) _slots[slot].dirty = true;
}

void PhysicsWorld::Release(int slot, bool report) {
    std::vector<Report> reports;
    // A copy, because `End` erases from the slot's own list.
    const std::vector<int> touching = _slots[slot].touching;
    // Before the slot is reset, since the exit reports take their colliders from it.
    for (int other : touching) End(slot, other, reports);
    Unplace(slot);
    Slot& entry = _slots[slot];
    // The last live slot fills the gap. When the released slot is itself the last, it is written
    // over itself and then popped.
    const int moved = _live.back();
    _live[entry.liveIndex] = moved;
    _slots[moved].liveIndex = entry.liveIndex;
    _live.pop_back();
    entry.collider->_slot = -1;
    entry = Slot{};
    _free.push_back(slot);
    // Last of all, when the slot is free and the lists agree again, because a callback may add or
    // remove colliders.
    if (report) Deliver(reports);
}

void PhysicsWorld::Ignore(Collider& a, Collider& b, bool ignore) {
    auto set = [ignore](Collider& self, Collider& other) {
        // Drops references to destroyed colliders along the way, and the other one too, so that
        // ignoring a pair twice still leaves one entry.
        std::erase_if(self._ignored, [&](const Ref<Collider>& ignored) {
            return ignored.Get() == nullptr || ignored.Get() == &other;
        });
        if (ignore) self._ignored.emplace_back(other);
    };
    set(a, b);
    set(b, a);
    // A contact that already exists is ended, or a newly allowed one begun, by the next step's
    // retest.
    Touch(a);
    Touch(b);
}

void PhysicsWorld::AddBody(Body& body) {
    if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end()) _bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(Body& body) { std::erase(_bodies, &body); }

PhysicsWorld::CellRange PhysicsWorld::RangeOf(const WorldShape& shape) const {
    Vec3 min;
    Vec3 max;
    shape.Bounds(min, max);
    // Clamped before the cast, as a float outside the range of int has no defined result. Rounding
    // down rather than toward zero puts -0.5 in cell -1 instead of sharing cell 0 with 0.5.
    auto cell = [](float metres) { return static_cast<int>(std::floor(std::clamp(metres / kCellSize, -1e6f, 1e6f))); };
    return {cell(min.x), cell(min.z), cell(max.x), cell(max.z)};
}

void PhysicsWorld::Place(int slot, const CellRange& cells) {
    Slot& entry = _slots[slot];
    entry.cells = cells;
    // Remembered apart from `layer`, which a refresh may change while the slot still sits in the
    // old layer's buckets.
    entry.placedLayer = entry.layer;
    entry.large = cells.Count() > kMostCells;
    // A collider over many cells goes in one list that every gridded retest also walks, which
    // spares filling a bucket for each cell.
    if (entry.large) {
        _large.push_back(slot);
        return;
    }
    // Lets a retest pass over layers that have nothing in the grid.
    ++_gridded[entry.placedLayer];
    for (int x = cells.x0; x <= cells.x1; ++x) {
        for (int z = cells.z0; z <= cells.z1; ++z) Bucket(x, z, entry.placedLayer).push_back(slot);
    }
}

// Uses the cells and layer stored by `Place`, so it must run before either is replaced. An
// unplaced slot has an empty range, and calling this again does nothing.
void PhysicsWorld::Unplace(int slot) {
    Slot& entry = _slots[slot];
    if (entry.large) {
        std::erase(_large, slot);
    } else if (entry.cells.Count() > 0) {
        --_gridded[entry.placedLayer];
        for (int x = entry.cells.x0; x <= entry.cells.x1; ++x) {
            for (int z = entry.cells.z0; z <= entry.cells.z1; ++z) {
                std::vector<int>& list = Bucket(x, z, entry.placedLayer);
                // One entry is erased for each cell, matching the one that `Place` pushed for it.
                list.erase(std::find(list.begin(), list.end(), slot));
            }
        }
    }
    entry.cells = CellRange{};
    entry.large = false;
}

void PhysicsWorld::Refresh(std::vector<int>& moved) {
    for (int slot : _live) {
        Slot& entry = _slots[slot];
        const Collider& collider = *entry.collider;
        const std::uint32_t pose = collider.Object().PoseVersion();
        // Pose and shape have version counters; changes of layer, trigger or ignore list come
        // through the dirty flag.
        if (!entry.dirty && pose == entry.poseVersion && collider._shapeVersion == entry.shapeVersion) continue;
        entry.dirty = false;
        entry.poseVersion = pose;
        entry.shapeVersion = collider._shapeVersion;
        entry.shape = collider.Placed();
        entry.layer = collider._layer;
        entry.trigger = collider._trigger;
        entry.ignores = !collider._ignored.empty();
        const CellRange cells = RangeOf(entry.shape);
        // Small moves within the same cells leave the buckets alone, but the slot is still
        // retested.
        if (!(cells == entry.cells) || entry.cells.Count() <= 0 || entry.layer != entry.placedLayer) {
            Unplace(slot);
            Place(slot, cells);
        }
        moved.push_back(slot);
    }
}

bool PhysicsWorld::MayTouch(const Slot& a, const Slot& b) const {
    if (a.collider == b.collider) return false;
    if (!a.trigger && !b.trigger) return false;
    if (!LayersTouch(a.layer, b.layer)) return false;
    // One side is enough, since `Ignore` writes both lists.
    if (a.ignores) {
        for (const Ref<Collider>& ignored : a.collider->_ignored) {
            if (ignored.Get() == b.collider) return false;
        }
    }
    return true;
}

// Compares what the slot overlaps now with the contacts it had, ends those that are gone and
// begins the new ones. The stamp marks slots already seen in this call, and `retested` those
// already handled in this step.
void PhysicsWorld::Retest(int slot, std::vector<Report>& reports) {
    const std::uint32_t stamp = ++_stamp;
    Slot& self = _slots[slot];
    self.stamp = stamp;
    self.retested = _steps;
    std::vector<int>& overlapping = _overlapping;
    overlapping.clear();
    auto consider = [&](int other) {
        Slot& candidate = _slots[other];
        // A collider that shares several cells with this one comes up once for each; only the
        // first counts. The slot's own stamp, set above, keeps it from meeting itself.
        if (candidate.stamp == stamp) return;
        candidate.stamp = stamp;
        if (candidate.retested == _steps) {
            // Both moved, and the other one has decided this pair already in this step.
            if (std::find(self.touching.begin(), self.touching.end(), other) != self.touching.end()) {
                overlapping.push_back(other);
            }
            return;
        }
        if (MayTouch(self, candidate) && Overlap(self.shape, candidate.shape)) overlapping.push_back(other);
    };
    if (self.large) {
        // No walk over cells here: every live slot is tried, gridded or large.
        for (int other : _live) consider(other);
    } else {
        // Only the grids of the layers it may touch.
        for (int layer = 0; layer < Layers::kCount; ++layer) {
            if (_gridded[layer] == 0 || !LayersTouch(self.layer, layer)) continue;
            for (int x = self.cells.x0; x <= self.cells.x1; ++x) {
                for (int z = self.cells.z0; z <= self.cells.z1; ++z) {
                    for (int other : Bucket(x, z, layer)) consider(other);
                }
            }
        }
        for (int other : _large) consider(other);
    }
    std::vector<int>& touching = _touching;
    touching = self.touching;  // ending a contact changes the slot's own list
    for (int other : touching) {
        if (std::find(overlapping.begin(), overlapping.end(), other) == overlapping.end()) End(slot, other, reports);
    }
    for (int other : overlapping) {
        if (std::find(touching.begin(), touching.end(), other) == touching.end()) Begin(slot, other, reports);
    }
}

void PhysicsWorld::Begin(int a, int b, std::vector<Report>& reports) {
    const std::uint64_t key = KeyOf(a, b);
    if (_contactIndex.contains(key)) return;
    // The serial tells this contact from a later one between the same two slots, which may by then
    // hold other colliders.
    const std::uint64_t serial = _nextSerial++;
    _contactIndex.emplace(key, static_cast<int>(_contacts.size()));
    _contacts.push_back({a, b, serial});
    _slots[a].touching.push_back(b);
    _slots[b].touching.push_back(a);
    reports.push_back({Phase::Enter, _slots[a].collider, _slots[b].collider, key, serial});
}

void PhysicsWorld::End(int a, int b, std::vector<Report>& reports) {
    const std::uint64_t key = KeyOf(a, b);
    auto found = _contactIndex.find(key);
    if (found == _contactIndex.end()) return;
    const int index = found->second;
    // A copy, as the last contact may be moved over this place next.
    const Contact ended = _contacts[index];
    _contactIndex.erase(found);
    // The last contact fills the gap and its index entry follows: ending number 1 of 0 to 3 moves
    // number 3 to 1.
    if (index != static_cast<int>(_contacts.size()) - 1) {
        _contacts[index] = _contacts.back();
        _contactIndex[KeyOf(_contacts[index].a, _contacts[index].b)] = index;
    }
    _contacts.pop_back();
    // `DeliverStays` watches this count to know whether its list is still good.
    ++_endings;
    std::erase(_slots[a].touching, b);
    std::erase(_slots[b].touching, a);
    // A contact that ended before either side heard of its start ends in silence.
    if (!ended.toldA && !ended.toldB) return;
    // Taken from the stored contact, not from `a` and `b`: the told flags follow the order in
    // which it began, and the caller may pass the two the other way round.
    reports.push_back(
        {Phase::Exit, _slots[ended.a].collider, _slots[ended.b].collider, key, 0, ended.toldA, ended.toldB});
}

// Null also when the pair parted and met again, since the new contact has another serial. The
// pointer holds only until the contacts change, so `Deliver` looks it up anew after each round of
// callbacks.
PhysicsWorld::Contact* PhysicsWorld::Find(const Report& report) {
    auto found = _contactIndex.find(report.key);
    if (found == _contactIndex.end() || _contacts[found->second].serial != report.serial) return nullptr;
    return &_contacts[found->second];
}

namespace {

// Every component of `self`'s object hears of `other`, for as long as `goesOn` holds; of a stay only those that
// listen for one. Components are only ever added during a frame, so an index stays valid while a callback adds more.
template <class GoesOn>
void Tell(Collider& self, Collider& other, void (Component::*call)(Collider&), GoesOn goesOn) {
    const SceneObject& object = self.Object();
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (call == &Component::OnTriggerStay && !component->HearsStays()) continue;
        Errors::Guard([&] { (component->*call)(other); });
        if (!goesOn()) return;
    }
}

}  // namespace

void PhysicsWorld::Deliver(const std::vector<Report>& reports) {
    for (const Report& report : reports) {
        if (!report.a.Get() || !report.b.Get()) continue;
        Collider& a = *report.a;
        Collider& b = *report.b;
        auto bothExist = [&] { return report.a.Get() && report.b.Get(); };
        if (report.phase == Phase::Exit) {
            // The contact has left the table by now, so only the existence of both colliders can
            // be checked.
            if (report.tellA) Tell(a, b, &Component::OnTriggerExit, bothExist);
            if (report.tellB && bothExist()) Tell(b, a, &Component::OnTriggerExit, bothExist);
            continue;
        }
        // A contact that a callback has ended since is not reported as going on.
        auto goesOn = [&] { return bothExist() && Find(report) != nullptr; };
        if (!goesOn()) continue;
        // Set before the callbacks, so that if one of them ends the contact, this side still gets
        // its exit. The other side has not been told yet and then gets neither enter nor exit.
        Find(report)->toldA = true;
        Tell(a, b, &Component::OnTriggerEnter, goesOn);
        if (!goesOn()) continue;
        Find(report)->toldB = true;
        Tell(b, a, &Component::OnTriggerEnter, goesOn);
    }
}

void PhysicsWorld::DeliverStays() {
    const std::uint64_t endings = _endings;
    for (const Contact& stay : _stays) {
        // While no contact has ended since the list was taken, this one goes on and both its colliders are live.
        auto goesOn = [&] {
            if (_endings == endings) return true;
            auto found = _contactIndex.find(KeyOf(stay.a, stay.b));
            return found != _contactIndex.end() && _contacts[found->second].serial == stay.serial;
        };
        // An earlier stay may have ended this contact and emptied its slots, so this comes before
        // the colliders are read.
        if (!goesOn()) continue;
        Collider& a = *_slots[stay.a].collider;
        Collider& b = *_slots[stay.b].collider;
        Tell(a, b, &Component::OnTriggerStay, goesOn);
        if (goesOn()) Tell(b, a, &Component::OnTriggerStay, goesOn);
    }
}

void PhysicsWorld::Step(float seconds) {
    // Moving a body runs no game code, so the list holds still meanwhile.
    for (std::size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->Advance(seconds);
    // Advanced before the retests, so that a slot whose `retested` equals it was handled in this
    // very step.
    ++_steps;
    _moved.clear();
    Refresh(_moved);
    std::vector<Report> reports;
    // The reports are only gathered here: a callback in this loop could add slots and move the
    // storage that `Retest` holds references into.
    for (int slot : _moved) Retest(slot, reports);
    Deliver(reports);
    // The contacts as they stand after the enters and exits, before any stay can change them.
    _stays = _contacts;
    // A contact that began in this step gets its first stay in the same step.
    DeliverStays();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Ray ray, float maxDistance, std::uint32_t layerMask) const {
    std::vector<RaycastHit> hits;
    // Distances are in metres only along a direction of length 1; a ray with no direction meets nothing.
    if (Length(ray.direction) < 1e-6f) return hits;
    ray.direction = Normalized(ray.direction);
    for (int slot : _live) {
        Collider* collider = _slots[slot].collider;
        if (!(layerMask & Layers::Bit(collider->Layer()))) continue;
        // The shape is worked out afresh, so a ray sees moves made since the last step.
        const std::optional<float> distance = RayDistance(collider->Placed(), ray);
        if (!distance || *distance > maxDistance) continue;
        Body* body = collider->AttachedBody();
        // A collider under a body reports the body's object, so a hit on a child part names the
        // whole thing.
        hits.push_back({collider, body ? &body->Object() : &collider->Object(), ray.At(*distance), *distance});
    }
    // Stable, so hits at equal distance keep the order of the live list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

void PhysicsWorld::Clear() {
    // The colliders may outlive this, and a slot number left in one would point into the emptied
    // table. With -1, a later disable or destruction does nothing here, and no exits are reported.
    // Layer pairs stay as they were set.
    for (int slot : _live) _slots[slot].collider->_slot = -1;
    _slots.clear();
    _free.clear();
    _live.clear();
    _buckets.assign(1024, {});
    _large.clear();
    _gridded.fill(0);
    _contactIndex.clear();
    _contacts.clear();
    _bodies.clear();
}

namespace Physics {

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return PhysicsWorld::Instance().RaycastAll(ray, maxDistance, layerMask);
}

// Lasts until it is called with `ignore` false or one of the two is destroyed.
void IgnoreContacts(Collider& a, Collider& b, bool ignore) { PhysicsWorld::Instance().Ignore(a, b, ignore); }

void SetLayersTouch(int layerA, int layerB, bool touch) {
    PhysicsWorld::Instance().SetLayersTouch(layerA, layerB, touch);
}

bool LayersTouch(int layerA, int layerB) { return PhysicsWorld::Instance().LayersTouch(layerA, layerB); }

int ContactCount() { return PhysicsWorld::Instance().ContactCount(); }

void Step() {
    // At a time scale of 0 the world stands still, contacts too.
    if (Time::Delta() > 0) PhysicsWorld::Instance().Step(Time::Delta());
}

void Clear() { PhysicsWorld::Instance().Clear(); }

}  // namespace Physics
