/*
 * Drives components through their steps. A change of activity first settles the flags of the whole
 * subtree and then runs the steps over references gathered beforehand, each checked before use,
 * since a step may destroy or hide what comes after it. Enabling puts a component that has not
 * started into a shared queue; RunStarts takes it from there to the update lists, which RunUpdates
 * and RunLateUpdates walk. Destruction waits in a queue of its own until EndFrame. The created,
 * running and started flags change before the step they stand for, so a call repeated from within
 * that step does not run it twice.
 */
#include "platform/scene/LifeCycle.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Errors.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace {

struct Queues {
    std::vector<Ref<Component>> starts;
    std::vector<Ref<Component>> updates;
    std::vector<Ref<Component>> lateUpdates;
    std::vector<Ref<SceneObject>> destroys;
};

Queues& Shared() {
    static Queues queues;
    return queues;
}

// Every component of the objects, in their order, as references: a step may change the tree while they run.
std::vector<Ref<Component>> ComponentsOf(const std::vector<SceneObject*>& objects) {
    std::vector<Ref<Component>> all;
    for (SceneObject* object : objects) {
        for (const auto& component : object->Components()) all.emplace_back(component.get());
    }
    return all;
}

void CollectTree(SceneObject& top, std::vector<SceneObject*>& objects) {
    objects.push_back(&top);
    for (const auto& child : top.Children()) CollectTree(*child, objects);
}

std::vector<SceneObject*> TreeOf(SceneObject& top) {
    std::vector<SceneObject*> objects;
    CollectTree(top, objects);
    return objects;
}

}  // namespace

// ---- Single steps

void LifeCycle::Create(Component& component) {
    if (component._created) return;
    component._created = true;
    Errors::Guard([&] { component.OnCreate(); });
}

void LifeCycle::Enable(Component& component) {
    // The one gate for enabling: callers may ask at any time, and the call does nothing until the
    // component is created, switched on and on an active object.
    if (component._running || !component._enabled || !component._created || !component.Object().IsActive()) return;
    component._running = true;
    const Ref<Component> alive{component};
    Errors::Guard([&] { component.OnEnable(); });
    // The enable step may have destroyed the component or switched it off again; then it must not
    // be queued.
    if (!alive || !component._running) return;
    if (!component._started) {
        // A component switched off and on before its start is queued twice; RunStarts passes over
        // the second entry because _started is set by then.
        Shared().starts.push_back(alive);
    } else {
        ListTurns(component);
    }
}

void LifeCycle::Disable(Component& component) {
    if (!component._running) return;
    // The update lists are left alone here, as they may be in the middle of a pass. RunTurns skips
    // a component that is not running and removes it afterwards.
    component._running = false;
    Errors::Guard([&] { component.OnDisable(); });
}

// The listed mark keeps a component from getting two turns a frame. The wanted mark falls when the
// base class's empty update runs, so a component without its own update is listed for one turn and
// then not again.
void LifeCycle::ListTurns(Component& component) {
    Queues& queues = Shared();
    if (component._update.wanted && !component._update.listed) {
        component._update.listed = true;
        queues.updates.emplace_back(component);
    }
    if (component._lateUpdate.wanted && !component._lateUpdate.listed) {
        component._lateUpdate.listed = true;
        queues.lateUpdates.emplace_back(component);
    }
}

// ---- Objects and components

void LifeCycle::Added(Component& component) {
    Create(component);
    Enable(component);
}

void LifeCycle::SetEnabled(Component& component, bool enabled) {
    component._enabled = enabled;
    if (enabled) {
        Enable(component);
    } else {
        Disable(component);
    }
}

// Changes flags only and runs no step, so the tree cannot change under the recursion. It goes down
// only where the state differs: a child that is hidden by itself is already inactive when its
// parent is hidden, and its subtree stays out of the flipped list.
void LifeCycle::Flip(SceneObject& object, bool active, std::vector<SceneObject*>& flipped) {
    object._active = active;
    flipped.push_back(&object);
    for (const auto& child : object._children) {
        const bool childActive = active && child->_activeSelf;
        if (child->_active != childActive) Flip(*child, childActive, flipped);
    }
}

void LifeCycle::Refresh(SceneObject& object) {
    // An object without a parent counts as active only once it has been made the root of a scene.
    const bool parentActive = object._parent ? object._parent->_active : object._sceneRoot;
    const bool active = parentActive && object._activeSelf;
    if (active == object._active) return;
    std::vector<SceneObject*> flipped;
    Flip(object, active, flipped);
    const std::vector<Ref<Component>> components = ComponentsOf(flipped);
    if (active) {
        // All of the subtree is created before any of it is enabled, so an enable step can count on its neighbours.
        for (const auto& component : components) {
            // Asked again for each component, because an earlier create step may have hidden the
            // object since the flip.
            if (component && component->Object().IsActive()) Create(*component);
        }
        for (const auto& component : components) {
            if (component) Enable(*component);
        }
    } else {
        // Routines end across the whole subtree before the first disable step runs.
        for (const auto& component : components) {
            if (component) component->StopAllRoutines();
        }
        for (const auto& component : components) {
            // A disable step may have shown the object again; its component then keeps running.
            if (component && !component->Object().IsActive()) Disable(*component);
        }
    }
}

void LifeCycle::QueueDestroy(SceneObject& object) {
    // A second request in the same frame is dropped here, and so is one for an object that
    // TearDown has already marked.
    if (object._destroyPending) return;
    object._destroyPending = true;
    Shared().destroys.emplace_back(object);
}

// ---- Scenes

void LifeCycle::ShowRoot(SceneObject& root) {
    root._sceneRoot = true;
    Refresh(root);
}

void LifeCycle::ShowScene(const SceneAssembly& assembly) {
    Queues& queues = Shared();
    // Starts already waiting before this scene keep their place in front. With three of them
    // waiting, only the entries from index 3 on are put in order below.
    const std::size_t firstNewStart = queues.starts.size();
    SceneObject& root = assembly.root;
    root._sceneRoot = true;
    std::vector<SceneObject*> flipped;
    if (root._activeSelf && !root._active) Flip(root, true, flipped);

    // These are both created and enabled before the rest of the tree is even created. The passes
    // below meet them again and do nothing, as their flags are set.
    for (Component* first : assembly.createFirst) {
        const Ref<Component> component{first};
        if (component && component->Object().IsActive()) Create(*component);
        if (component) Enable(*component);
    }
    const std::vector<Ref<Component>> components = ComponentsOf(flipped);
    for (const auto& component : components) {
        if (component && component->Object().IsActive()) Create(*component);
    }
    for (const auto& component : components) {
        if (component) Enable(*component);
    }

    // The starts come in the scene's stated order: the first ones, the tree, the last ones.
    std::vector<Ref<Component>> waiting{queues.starts.begin() + static_cast<std::ptrdiff_t>(firstNewStart),
                                        queues.starts.end()};
    queues.starts.resize(firstNewStart);
    // Being named in the assembly is not enough for a start: place accepts only what the enable
    // steps above have queued, and each component once.
    std::unordered_set<const Component*> pending;
    for (const auto& component : waiting) pending.insert(component.Get());
    std::unordered_set<const Component*> placed;
    auto place = [&](Component* component) {
        if (component && pending.contains(component) && placed.insert(component).second) {
            queues.starts.emplace_back(component);
        }
    };
    // Held back from the walk through the tree, which would otherwise place them at their position
    // there.
    std::unordered_set<const Component*> last{assembly.startLast.begin(), assembly.startLast.end()};
    for (Component* component : assembly.startFirst) place(component);
    for (SceneObject* object : TreeOf(root)) {
        for (const auto& component : object->Components()) {
            if (!last.contains(component.get())) place(component.get());
        }
    }
    for (Component* component : assembly.startLast) place(component);
    // Picks up what neither the lists nor the tree named, such as a component that a step put on
    // an object outside this root.
    for (const auto& component : waiting) place(component.Get());
}

void LifeCycle::TearDown(SceneObject& top) {
    std::vector<SceneObject*> objects = TreeOf(top);
    // The marks are set on the whole subtree before any step runs. From then on Enable refuses its
    // components, StartRoutine starts nothing and QueueDestroy ignores its objects, so no step can
    // bring part of it back. Every disable step comes before the first destroy step, so a destroy
    // step finds its neighbours still there but stopped.
    for (SceneObject* object : objects) {
        object->_destroyPending = true;
        object->_active = false;
    }
    const std::vector<Ref<Component>> components = ComponentsOf(objects);
    for (const auto& component : components) {
        if (component) component->StopAllRoutines();
    }
    for (const auto& component : components) {
        if (component) Disable(*component);
    }
    for (const auto& component : components) {
        if (component && component->_created) Errors::Guard([&] { component->OnDestroy(); });
    }
}

void LifeCycle::DestroyNow(SceneObject& object) {
    if (!object._parent) {
        // A scene's root goes only with its scene.
        object._destroyPending = false;
        Errors::Report("the root of a scene cannot be destroyed: " + object.Path());
        return;
    }
    TearDown(object);
    // Detach hands over the ownership, and the object with its subtree is freed at the end of this
    // method, after all of its steps.
    const std::unique_ptr<SceneObject> freed = object.Detach();
}

// ---- The frame

void LifeCycle::RunStarts() {
    auto& starts = Shared().starts;
    // A start step may show more objects; their starts come in the same pass.
    for (std::size_t at = 0; at < starts.size(); ++at) {
        Component* component = starts[at].Get();
        // An entry that is not running is dropped with the queue; Enable queues it anew, since it
        // has not started.
        if (!component || component->_started || !component->_running) continue;
        if (Scenes::IsLeaving(component->Object())) continue;
        component->_started = true;
        Errors::Guard([&] { component->OnStart(); });
        // The entry is read from the queue again because the start step may have destroyed the
        // component. One that switched itself off is listed by Enable when it comes back.
        if (starts[at] && component->_running) ListTurns(*component);
    }
    starts.clear();
}

void LifeCycle::RunTurns(bool late) {
    auto& list = late ? Shared().lateUpdates : Shared().updates;
    // The count is taken before the first turn, so a component listed during the pass waits for
    // the next one. Access goes by index because the list may grow and move meanwhile.
    const std::size_t count = list.size();
    for (std::size_t at = 0; at < count; ++at) {
        Component* component = list[at].Get();
        if (!component || !component->_running || !component->_started) continue;
        if (Scenes::IsLeaving(component->Object())) continue;
        Errors::Guard([&] {
            if (late) {
                component->OnLateUpdate();
            } else {
                component->OnUpdate();
            }
        });
    }
    // Entries are removed only after the pass, when no index is in use. Clearing the listed mark
    // lets ListTurns add the component again; one that was switched off and on during the pass is
    // still listed and stays in once.
    std::erase_if(list, [late](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        Component::Turn& turn = late ? component->_lateUpdate : component->_update;
        if (turn.wanted && component->_running) return false;
        turn.listed = false;
        return true;
    });
}

void LifeCycle::RunUpdates() { RunTurns(false); }
void LifeCycle::RunLateUpdates() { RunTurns(true); }

void LifeCycle::EndFrame() {
    auto& destroys = Shared().destroys;
    // A destroy step may destroy more; those go in this frame too.
    while (!destroys.empty()) {
        // The batch is moved out so that requests made by the destroy steps gather in the emptied
        // queue for the next round. When a parent and its child are both in the batch, freeing the
        // parent empties the child's reference, and the child is skipped.
        const std::vector<Ref<SceneObject>> batch = std::move(destroys);
        destroys.clear();
        for (const auto& object : batch) {
            if (object) DestroyNow(*object);
        }
    }
    Scenes::EndFrame();
}

namespace {

std::vector<Ref<Component>> EveryComponent() {
    std::vector<SceneObject*> objects;
    CollectTree(Scenes::Root(), objects);
    CollectTree(Scenes::PersistentRoot(), objects);
    return ComponentsOf(objects);
}

}  // namespace

void LifeCycle::Pause(bool paused) {
    for (const auto& component : EveryComponent()) {
        // Whether the component is enabled does not matter here: a disabled one on an active
        // object hears of the pause too.
        if (component && component->_created && component->Object().IsActive()) {
            Errors::Guard([&] { component->OnPause(paused); });
        }
    }
}

void LifeCycle::Quit() {
    // One list serves both passes, so every quit step has run before the first component is
    // disabled.
    const std::vector<Ref<Component>> components = EveryComponent();
    for (const auto& component : components) {
        if (component && component->_created && component->Object().IsActive()) {
            Errors::Guard([&] { component->OnQuit(); });
        }
    }
    for (const auto& component : components) {
        if (component) Disable(*component);
    }
}

// Drops all waiting starts, turns and destructions without running a step.
void LifeCycle::Reset() { Shared() = Queues{}; }
