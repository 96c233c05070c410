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

namespace worker_scene {

/// A worker whose state table is built by hand, as its initialisation builds it, and that notes its hand-overs.
class Worker : public Character {
public:
    std::vector<IBuild*> unloads;

    void GoUnload(IBuild* target) override {
        unloads.push_back(target);
        Character::GoUnload(target);
    }
    void Install(StateTable states, StateKind initial) { SetStates(std::move(states), initial); }
};

/// The dispatcher's answers to the workers, chosen by the test; it never runs a round by itself.
class Dispatcher : public TaskSystemBase {
public:
    bool answer = false;
    std::vector<ResourceStorage*> asked;
    int sentToBonfire = 0;

    bool GiveTaskFromStorageToStorage(ResourceStorage* storage, Character& /*character*/) override {
        asked.push_back(storage);
        return answer;
    }
    void GoToBonFire(Character& /*character*/) override { ++sentToBonfire; }

protected:
    void OnUpdate() override {}
};

/// A delivery target that notes each unit and each question.
class Depot : public Component, public IBuild {
public:
    std::vector<std::pair<int, ResourceType>> received;
    std::vector<std::pair<int, ResourceType>> released;
    int asked = 0;
    Ref<::AroundPlacer> placer;

    void AddAmount(int amount, ResourceType type) override { received.emplace_back(amount, type); }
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

    void AddBuildingProgress() override { ++hits; }
    void ReleaseReserved(int amount, ResourceType type) override { released.emplace_back(amount, type); }
};

/// A small hand-made colony: one worker with every state, a dispatcher, an idle place and whatever the test adds.
class WorkerScene : public EngineTest {
protected:
    WorkerScene() {
        RegisterAnimationBehaviours();
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        dispatcher = &Root().AddChild("dispatcher").Add<Dispatcher>();
        registry->_taskSystem = dispatcher;
        stats = &Root().AddChild("stats").Add<CharacterStats>();
        idlePlace = &Root().AddChild("idle place", Vec3{-6, 0, 0}).Add<IdlePlace>();
        idlePlace->SetAroundPlacer(&Ring(idlePlace->Object()));

        SceneObject& object = Root().AddChild("worker");
        object.Add<NavAgent>();
        Animator& model = object.Add<Animator>(Controllers::Get("worker"));
        worker = &object.Add<Worker>();
        mover = &object.Add<CharacterMover>();
        animator = &object.Add<CharacterAnimator>();
        animator->_animator = &model;
        worker->Idle = idlePlace;
        backPack = std::make_unique<BackPack>(nullptr);
        backPack->SetData(9);
        Step();
        InstallStates();
    }

    /// A ring of stand positions around `object`, centred on it, one position `radius` in front.
    AroundPlacer& Ring(SceneObject& object, float radius = 1) {
        AroundPlacer& placer = object.Add<AroundPlacer>();
        placer.SetCentre(&object);
        placer.AddPosition(object.AddChild("stand", Vec3{0, 0, -radius}));
        return placer;
    }

    /// A node of `type` holding `quantity`, with its ring.
    template <class Node = Tree>
    Node& MakeNode(int quantity, Vec3 at = Vec3{5, 0, 0}) {
        SceneObject& object = Root().AddChild("node", at);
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
        Prefs::SetInt(ResourceStorage::kAmountKeyPrefix + name, stock);
        Prefs::SetInt(ResourceStorage::kMaxAmountKeyPrefix + name, capacity);
        SceneObject& object = Root().AddChild(name + " storage", Vec3{0, 0, 8});
        object.SetActive(false);
        ResourceStorage& storage = object.Add<ResourceStorage>();
        storage._type = type;
        Site& site = object.AddChild("site").Add<Site>();
        site._placer = &Ring(object);
        storage._building = &site;
        object.SetActive(true);
        Step();
        return storage;
    }

    Depot& MakeDepot() {
        SceneObject& object = Root().AddChild("depot", Vec3{0, 0, -8});
        Depot& depot = object.Add<Depot>();
        depot.placer = &Ring(object);
        return depot;
    }

    Site& MakeSite(Vec3 at) {
        SceneObject& object = Root().AddChild("site", at);
        Site& site = object.Add<Site>();
        site._placer = &Ring(object);
        return site;
    }

    template <class State>
    State& Get() const {
        return *worker->StateOf<State>();
    }
    template <class State>
    bool Is() const {
        return worker->CurrentState() == worker->GetState(KindOf<State>());
    }

    InstanceCollection* registry = nullptr;
    Dispatcher* dispatcher = nullptr;
    CharacterStats* stats = nullptr;
    IdlePlace* idlePlace = nullptr;
    Worker* worker = nullptr;
    CharacterMover* mover = nullptr;
    CharacterAnimator* animator = nullptr;
    std::unique_ptr<BackPack> backPack;

private:
    void InstallStates() {
        Character::StateTable table;
        Character& w = *worker;
        table[KindOf<BoostedMoveState>()] = std::make_unique<BoostedMoveState>(w, w.BoostedRunParticle);
        table[KindOf<LandState>()] = std::make_unique<LandState>(w);
        table[KindOf<BuildState>()] = std::make_unique<BuildState>(w, *animator, *stats);
        table[KindOf<GuardBaseState>()] = std::make_unique<GuardBaseState>(*mover, w);
        table[KindOf<CollectState>()] = std::make_unique<CollectState>(w, *animator, *backPack, nullptr);
        table[KindOf<FightState>()] = std::make_unique<FightState>(w, *animator, *mover, nullptr, nullptr);
        table[KindOf<HealOnBonfireState>()] = std::make_unique<HealOnBonfireState>(w, *stats, nullptr);
        table[KindOf<HealOnSaveZoneState>()] = std::make_unique<HealOnSaveZoneState>(w, *stats, nullptr);
        table[KindOf<IdleState>()] = std::make_unique<IdleState>(w, *animator);
        table[KindOf<ImprisonedState>()] = std::make_unique<ImprisonedState>(w, *mover, *animator);
        table[KindOf<GoToFinalPortalState>()] = std::make_unique<GoToFinalPortalState>(w);
        table[KindOf<UnloadingState>()] = std::make_unique<UnloadingState>(w, *backPack);
        table[KindOf<AborigineIdleState>()] = std::make_unique<AborigineIdleState>(w, *mover);
        worker->Install(std::move(table), KindOf<IdleState>());
    }
};

}  // namespace worker_scene
