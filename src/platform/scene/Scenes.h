#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

/// A scene while it is put together. No step runs until the whole of it stands; then come all create steps, all enable
/// steps and all start steps, each in tree order but for the components named here.
struct SceneAssembly {
    SceneObject& root;
    /// Created and enabled one by one, before anything else.
    std::vector<Component*> createFirst{};
    std::vector<Component*> startFirst{};
    std::vector<Component*> startLast{};
};

struct SceneDefinition {
    int index = 0;
    std::string name;
    std::function<void(SceneAssembly&)> assemble;
};

/// The scenes of the game, by build index, and the switch between them.
namespace Scenes {

/// The root of the running scene.
SceneObject& Root();
/// The root of the objects that survive a switch.
SceneObject& PersistentRoot();
/// -1 before the first scene.
int CurrentIndex();
const std::string& CurrentName();
bool Exists(int index);
/// The build index of the registered scene of that name, or of that number; -1 when there is none.
int IndexOf(std::string_view name);
/// The lowest build index registered, the scene a launch begins with; -1 when there is none.
int FirstIndex();
/// The build indices of every registered scene, rising.
std::vector<int> Indices();
/// Adds a scene under its build index, or replaces the one there.
void Register(SceneDefinition definition);

/// Switches at the end of this frame. Until then the old scene gets no further update, tween or routine.
void Load(int index);
/// Gets a scene ready over the next frames and switches to it once it is ready and allowed.
void LoadInBackground(int index, bool allowActivation = true);
void AllowActivation(bool allow);
/// From 0 to 0.9, where it stays while activation is held; 0 when no load waits.
float LoadProgress();
/// Whether the object is in a scene that a plain load is switching away from: from the load until the switch at the
/// end of the frame it gets no further update, tween or routine.
bool IsLeaving(const SceneObject& object);

/// Called after each switch, once the new scene stands: for the caches to let go of what only the old scene used.
void SetAfterSwitch(void (*afterSwitch)());

// For the frame loop.
/// Runs the switch that is due: the old scene's disable and destroy steps, then the new scene's assembly and steps.
void EndFrame();
/// Frees every scene without running any step and starts again with an empty scene, index -1.
void Reset();

/// Every component of that class on a shown object of the running scene, in tree order.
template <class T>
std::vector<T*> FindAll(bool includeHidden = false) {
    return Root().FindAllInChildren<T>(includeHidden);
}
template <class T>
T* FindFirst(bool includeHidden = false) {
    return Root().FindInChildren<T>(includeHidden);
}

}  // namespace Scenes
