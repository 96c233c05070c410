#include "scenes/GameScenes.h"

#include "characters/AnimationBehaviours.h"
#include "frame/RotationActivator.h"
#include "platform/core/Content.h"
#include "platform/scene/Scenes.h"
#include "scenes/LoadingScene.h"
#include "scenes/Map.h"
#include "scenes/TestScene.h"

namespace GameScenes {

namespace {

struct Named {
    int index;
    std::string_view name;
    std::string_view map;
};
constexpr Named kMaps[] = {{1, "map_1", "maps/island.yaml"}, {2, "map_2", "maps/dunes.yaml"}};
constexpr int kLoadingScene = 0;
// The developers' test scene, opened only by name.
constexpr int kTestScene = 4;

}  // namespace

void RegisterAll() {
    RegisterAnimationBehaviours();
    AnimatorBehaviours::Register<RotationActivator>("RotationActivator");
    Scenes::Register({kLoadingScene, "loading",
                      [](SceneAssembly& assembly) { AssembleLoadingScene(assembly, Content::Load("loading.yaml")); }});
    for (const Named& scene : kMaps) {
        const std::string map{scene.map};
        Scenes::Register({scene.index, std::string{scene.name},
                          [map](SceneAssembly& assembly) { AssembleMap(assembly, Content::Load(map)); }});
    }
    Scenes::Register({kTestScene, "test",
                      [](SceneAssembly& assembly) { AssembleTestScene(assembly, Content::Load("test_scene.yaml")); }});
}

}  // namespace GameScenes
