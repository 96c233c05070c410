#pragma once

#include <vector>

class Component;
class SceneObject;
struct SceneAssembly;

/// Runs the steps of the components: create, enable, start, update, late update, disable, destroy. Every step is
/// guarded, so that a fault in one component is reported and the others go on.
class LifeCycle {
public:
    // For the objects and components.
    /// A component added to an object that is shown: its create and enable steps.
    static void Added(Component& component);
    static void SetEnabled(Component& component, bool enabled);
    /// After an object was shown, hidden or moved to another parent: the steps of what was shown or hidden by it.
    static void Refresh(SceneObject& object);
    static void QueueDestroy(SceneObject& object);

    // For the scenes.
    /// Makes a root shown by itself, with the steps of whatever it holds.
    static void ShowRoot(SceneObject& root);
    /// Shows an assembled scene: the first creates, all creates, all enables, and queues the starts in their order.
    static void ShowScene(const SceneAssembly& assembly);
    /// The disable steps and then the destroy steps of everything in the tree; it is freed afterwards.
    static void TearDown(SceneObject& top);

    // For the frame loop.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    /// The destruction that waited for the end of the frame, then the scene switch.
    static void EndFrame();
    /// The game goes to the background or comes back.
    static void Pause(bool paused);
    /// The quit steps and then the disable steps of everything.
    static void Quit();
    /// Forgets every queued step.
    static void Reset();

private:
    static void Create(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void ListTurns(Component& component);
    static void DestroyNow(SceneObject& object);
    static void Flip(SceneObject& object, bool active, std::vector<SceneObject*>& flipped);
    static void RunTurns(bool late);
};
