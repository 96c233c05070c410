/*
 * Keeps the registered scenes, the running scene's root and the root that outlives switches, all
 * in one shared state. Load requests are only noted; EndFrame carries them out, so a scene isn't
 * torn down in the middle of its own update. A plain load switches at the next EndFrame, while a
 * background load first counts frames and may be held back.
 */
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/scene/LifeCycle.h"

namespace Scenes {
namespace {

// Frames that a load in the background takes to get ready.
constexpr int kBackgroundFrames = 3;
constexpr float kMostProgress = 0.9f;

struct BackgroundLoad {
    int index = 0;
    bool allowActivation = true;
    int frames = 0;
};

// At most one of the two loads is set, since each request clears the other kind and the latest
// wins. The map's order makes the first entry the lowest build index.
struct State {
    std::map<int, SceneDefinition> definitions;
    std::unique_ptr<SceneObject> root;
    std::unique_ptr<SceneObject> persistent;
    int index = -1;
    std::string name;
    std::optional<int> plainLoad;
    std::optional<BackgroundLoad> background;
    void (*afterSwitch)() = nullptr;
};

State& Shared() {
    static State state;
    return state;
}

std::unique_ptr<SceneObject> ShownRoot(std::string name) {
    auto root = std::make_unique<SceneObject>(std::move(name));
    LifeCycle::ShowRoot(*root);
    return root;
}

// On an unknown index the callers return early, so a load that already waits is kept.
bool Known(int index) {
    if (Exists(index)) return true;
    Errors::Report(Format("there is no scene with build index {0}", index));
    return false;
}

// The index is passed by value because the request it came from is cleared on the way.
void Switch(int index) {
    State& state = Shared();
    // A copy, since the assembly may register scenes.
    const SceneDefinition definition = state.definitions.at(index);
    state.plainLoad.reset();
    state.background.reset();
    if (state.root) {
        LifeCycle::TearDown(*state.root);
        state.root.reset();
    }
    // A load asked for by a scene on its way out is dropped with it.
    state.plainLoad.reset();
    state.background.reset();

    // Index, name and root are set before the assembly, so code called from it already sees the
    // new scene. A load it asks for stays noted until the next EndFrame.
    state.index = definition.index;
    state.name = definition.name;
    state.root = std::make_unique<SceneObject>(definition.name);
    SceneAssembly assembly{*state.root};
    if (definition.assemble) Errors::Guard([&] { definition.assemble(assembly); });
    LifeCycle::ShowScene(assembly);
    if (state.afterSwitch) state.afterSwitch();
}

}  // namespace

SceneObject& Root() {
    State& state = Shared();
    if (!state.root) state.root = ShownRoot("scene");
    return *state.root;
}

SceneObject& PersistentRoot() {
    State& state = Shared();
    if (!state.persistent) state.persistent = ShownRoot("persistent");
    return *state.persistent;
}

int CurrentIndex() { return Shared().index; }
const std::string& CurrentName() { return Shared().name; }
bool Exists(int index) { return Shared().definitions.contains(index); }

// Names win over numbers, and of equal names the lowest index is returned. The number must fill
// the whole text: "12" can match, "12a" can't.
int IndexOf(std::string_view name) {
    for (const auto& [index, definition] : Shared().definitions) {
        if (definition.name == name) return index;
    }
    int index = -1;
    const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), index);
    const bool isNumber = !name.empty() && fault == std::errc{} && end == name.data() + name.size();
    return isNumber && Exists(index) ? index : -1;
}

int FirstIndex() {
    const auto& definitions = Shared().definitions;
    return definitions.empty() ? -1 : definitions.begin()->first;
}

std::vector<int> Indices() {
    std::vector<int> indices;
    for (const auto& [index, definition] : Shared().definitions) indices.push_back(index);
    return indices;
}

// Replacing the running scene's definition leaves its objects alone; the new one counts from the
// next switch to it.
void Register(SceneDefinition definition) {
    const int index = definition.index;
    Shared().definitions.insert_or_assign(index, std::move(definition));
}

void SetAfterSwitch(void (*afterSwitch)()) { Shared().afterSwitch = afterSwitch; }

void Load(int index) {
    if (!Known(index)) return;
    Shared().plainLoad = index;
    Shared().background.reset();
}

void LoadInBackground(int index, bool allowActivation) {
    if (!Known(index)) return;
    Shared().plainLoad.reset();
    Shared().background = BackgroundLoad{index, allowActivation, 0};
}

void AllowActivation(bool allow) {
    if (auto& background = Shared().background) background->allowActivation = allow;
}

// After one, two and three counted frames this gives about 0.3, 0.6 and 0.9.
float LoadProgress() {
    const auto& background = Shared().background;
    if (!background) return 0;
    return kMostProgress * static_cast<float>(std::min(background->frames, kBackgroundFrames)) / kBackgroundFrames;
}

// A background load doesn't count, as the old scene runs on until the switch. Objects under the
// persistent root aren't inside the scene root and so never count as leaving.
bool IsLeaving(const SceneObject& object) {
    const State& state = Shared();
    return state.plainLoad && state.root && object.IsInside(*state.root);
}

void EndFrame() {
    State& state = Shared();
    if (state.plainLoad) {
        Switch(*state.plainLoad);
    } else if (state.background) {
        // The count stops at the limit, so a held load stays ready and switches at the first
        // EndFrame after it is allowed.
        BackgroundLoad& background = *state.background;
        background.frames = std::min(background.frames + 1, kBackgroundFrames);
        if (background.frames == kBackgroundFrames && background.allowActivation) Switch(background.index);
    }
}

// The registered definitions and the after-switch function stay. Queued steps must be forgotten
// too, since they could refer to objects freed here.
void Reset() {
    State& state = Shared();
    state.root.reset();
    state.persistent.reset();
    state.plainLoad.reset();
    state.background.reset();
    state.index = -1;
    state.name.clear();
    LifeCycle::Reset();
}

}  // namespace Scenes
