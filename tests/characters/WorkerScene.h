/*
 * Builds the small scene that the worker tests share and the doubles that record what a worker
 * does to its surroundings. The constructor makes the registry, dispatcher, stats, idle place and
 * worker, in that order, and gives the worker its idle place before the first step and Init. Tests
 * then add nodes, storages, depots or sites through the Make methods, each with a ring of its own,
 * and reach the worker's states through Get and Is. The doubles only note calls and give fixed or
 * chosen answers, so a test decides what happens next.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/AborigineIdleState.h"
#include "characters/AnimationBehaviours.h"
#include "characters/AroundPlacer.h"
#include "characters/BoostedMoveState.h"
#include "characters/BuildState.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterMover.h"
#include "characters/CharacterStats.h"
#include "characters/CollectState.h"
#include "characters/FightState.h"
#include "characters/GoToFinalPortalState.h"
#include "characters/HealOnBonfireState.h"
#include "characters/HealOnSaveZoneState.h"
#include "characters/IdlePlace.h"
#include "characters/IdleState.h"
#include "characters/ImprisonedState.h"
#include "characters/LandState.h"
#include "characters/UnloadingState.h"
#include "combat/GuardBaseState.h"
#include "economy/BackPack.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableResource.h"
#include "economy/IBuild.h"
#include "economy/ResourceStorage.h"
#include "economy/TaskSystemBase.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace worker_scene {

/// A worker that notes where its loads go.
class Worker : public Character {
public:
    std::vector<IBuild*> unloads;

    // Notes the target and then runs the real behaviour, so the worker still sets off.
    void GoUnload(IBuild* target) override {
        unloads.push_back(target);
        Character::GoUnload(target);
    }
};

/// The dispatcher's answers to the workers, chosen by the test; it never runs a round by itself.
class Dispatcher : public TaskSystemBase {
public:
    bool answer = false;
    std::vector<ResourceStorage*> asked;
    int sentToBonfire = 0;

    // Only the answer is returned; the character is given no task. A test that sets answer to true
    // must not expect the worker to change state through this call.
    bool GiveTaskFromStorageToStorage(ResourceStorage* storage, Character& /*character*/) override {
        asked.push_back(storage);
        return answer;
    }
    // Counts the request and leaves the worker where it is.
    void GoToBonFire(Character& /*character*/) override { ++sentToBonfire; }

protected:
    // Left empty on purpose, as it replaces the update of the base class: without it a round could
    // hand out tasks in the middle of a test.
    void OnUpdate() override {}
};

/// A delivery target that notes each unit and each question.
class Depot : public Component, public IBuild {
public:
    std::vector<std::pair<int, ResourceType>> received;
    std::vector<std::pair<int, ResourceType>> released;
    int asked = 0;
    // The leading colons are needed because the method of the same name hides the type inside this
    // class. MakeDepot fills it in.
    Ref<::AroundPlacer> placer;

    void AddAmount(int amount, ResourceType type) override { received.emplace_back(amount, type); }
    // Refuses each time, so a worker that asks after unloading gets no new trip from the depot.
    bool TakeTask(Character& /*character*/) override {
        ++asked;
        return false;
    }
    ::BuildingBase* BuildingBase() const override { return nullptr; }
    bool isBuilding() const override { return false; }
    ::AroundPlacer* AroundPlacer() const override { return placer; }
    void ReleaseReserved(int amount, ResourceType type) override { released.emplace_back(amount, type); }
};

/// A construction site that counts the hammer hits and the promises it gets back.
class Site : public BuildingBase {
public:
    int hits = 0;
    std::vector<std::pair<int, ResourceType>> released;

    // Replaces the progress of the base class, so hits alone do not move the construction forward.
    void AddBuildingProgress() override { ++hits; }
    void ReleaseReserved(int amount, ResourceType type) override { released.emplace_back(amount, type); }
};

/// A small hand-made colony on flat ground: one worker, a dispatcher, an idle place and whatever the test adds.
class WorkerScene : public EngineTest {
protected:
    WorkerScene() {
        BuildFlatGround();
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        dispatcher = &Root().AddChild("dispatcher").Add<Dispatcher>();
        // The registry is given the dispatcher before the first step, so no frame runs without
        // one.
        registry->_taskSystem = dispatcher;
        stats = &Root().AddChild("stats").Add<CharacterStats>();
        idlePlace = &Root().AddChild("idle place", Vec3{-6, 0, 0}).Add<IdlePlace>();
        idlePlace->SetAroundPlacer(&Ring(idlePlace->Object()));

        worker = &AddWorkerParts<Worker>(Root().AddChild("worker"), 0);
        worker->Idle = idlePlace;
        Step();
        // Follows the first step, so the parts have had a frame to start. The shortcuts below are
        // read from the worker only after this. A test may call Init again, as it must to change
        // something that is taken at initialisation.
        worker->Init(*stats, nullptr, nullptr);
        mover = &worker->Mover();
        animator = &worker->Animator();
        backPack = &worker->Backpack();
        backPack->SetData(9);
    }

    /// A ring of stand positions around `object`, centred on it, one position `radius` in front.
    AroundPlacer& Ring(SceneObject& object, float radius = 1) {
        AroundPlacer& placer = object.Add<AroundPlacer>();
        placer.SetCentre(&object);
        // The stand is a child, so it moves with its object. For the depot at z = -8 and a radius
        // of 1 it lies at z = -9; a radius of 0 would put it on the centre.
        placer.AddPosition(object.AddChild("stand", Vec3{0, 0, -radius}));
        return placer;
    }

    /// A node of `type` holding `quantity`, with its ring.
    template <class Node = Tree>
    Node& MakeNode(int quantity, Vec3 at = Vec3{5, 0, 0}) {
        SceneObject& object = Root().AddChild("node", at);
        // Inactive until the quantity and the placer are set, so that the node does not start with
        // its defaults. The step after activation lets it start before the caller uses it.
        object.SetActive(false);
        Node& node = object.Add<Node>();
        node._maxQuantity = quantity;
        node._placer = &Ring(object);
        object.SetActive(true);
        Step();
        return node;
    }

    /// A main storage holding `stock` of `capacity`, with its ring.
    ResourceStorage& MakeStorage(ResourceType type, int stock, int capacity) {
        const std::string name(ResourceTypeName(type));
        // Stock and capacity reach the storage through the preferences, under keys that end in the
        // type's name, so they are written before the storage exists. A second storage of the same
        // type would overwrite them.
        Prefs::SetInt(ResourceStorage::kAmountKeyPrefix + name, stock);
        Prefs::SetInt(ResourceStorage::kMaxAmountKeyPrefix + name, capacity);
        SceneObject& object = Root().AddChild(name + " storage", Vec3{0, 0, 8});
        object.SetActive(false);
        ResourceStorage& storage = object.Add<ResourceStorage>();
        storage._type = type;
        // The site is a child, but its ring is built on the storage object, so workers stand
        // around the storage itself.
        Site& site = object.AddChild("site").Add<Site>();
        site._placer = &Ring(object);
        storage._building = &site;
        object.SetActive(true);
        Step();
        return storage;
    }

    // No step is taken here, unlike for nodes and storages. The depot can record calls at once, as
    // its methods need no start-up.
    Depot& MakeDepot() {
        SceneObject& object = Root().AddChild("depot", Vec3{0, 0, -8});
        Depot& depot = object.Add<Depot>();
        depot.placer = &Ring(object);
        return depot;
    }

    // Also returns without a step, so a test that needs the site to have started must step first.
    Site& MakeSite(Vec3 at) {
        SceneObject& object = Root().AddChild("site", at);
        Site& site = object.Add<Site>();
        site._placer = &Ring(object);
        return site;
    }

    template <class State>
    State& Get() const {
        // Dereferenced without a check, so the worker's table must hold this state. It need not be
        // the current one.
        return *worker->StateOf<State>();
    }
    template <class State>
    bool Is() const {
        // Compares with the table entry for exactly this kind, so a current state stored under a
        // derived kind does not count.
        return worker->CurrentState() == worker->GetState(KindOf<State>());
    }

    // These pointers own nothing. The objects belong to the scene, and a pointer is valid only
    // while its object stays in it.
    InstanceCollection* registry = nullptr;
    Dispatcher* dispatcher = nullptr;
    CharacterStats* stats = nullptr;
    IdlePlace* idlePlace = nullptr;
    Worker* worker = nullptr;
    CharacterMover* mover = nullptr;
    CharacterAnimator* animator = nullptr;
    BackPack* backPack = nullptr;
};

}  // namespace worker_scene
