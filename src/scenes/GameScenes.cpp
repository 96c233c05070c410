#include "scenes/GameScenes.h"

#include "characters/AnimationBehaviours.h"
#include "platform/core/Content.h"
#include "platform/scene/Scenes.h"
#include "scenes/Map.h"

namespace GameScenes {

namespace {

struct Named {
    int index;
    std::string_view name;
    std::string_view map;
};
// The two maps alternate through the exit portal; the second has no data of its own yet.
constexpr Named kScenes[] = {{1, "island", "maps/island.yaml"}, {2, "island_2", "maps/island.yaml"}};

}  // namespace

void RegisterAll() {
    RegisterAnimationBehaviours();
    for (const Named& scene : kScenes) {
        const std::string map{scene.map};
        Scenes::Register({scene.index, std::string{scene.name},
                          [map](SceneAssembly& assembly) { AssembleMap(assembly, Content::Load(map)); }});
    }
}

}  // namespace GameScenes
