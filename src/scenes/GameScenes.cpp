/*
 * Registers the animation behaviours and then the scenes, each under a build index and a name with
 * a function that assembles it. Scene content is loaded inside those functions, so RegisterAll
 * reads none itself and a broken scene file shows when its scene is assembled.
 */
#include "scenes/GameScenes.h"

#include "characters/AnimationBehaviours.h"
#include "frame/RotationActivator.h"
#include "joystick_scene/KestLandingAnimationBehaviour.h"
#include "platform/core/Content.h"
#include "platform/scene/Scenes.h"
#include "scenes/JoystickScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/Map.h"
#include "scenes/TestScene.h"

namespace GameScenes {

namespace {

// The views point at string literals, which live as long as the program.
struct Named {
    int index;
    std::string_view name;
    std::string_view map;
};
constexpr Named kMaps[] = {{1, "map_1", "maps/island.yaml"}, {2, "map_2", "maps/dunes.yaml"}};
constexpr int kLoadingScene = 0;
// The developers' test scene, opened only by name.
constexpr int kTestScene = 4;
// Reached only by its index or name: no scene of the game leads to it.
constexpr int kJoystickScene = 3;

}  // namespace

void RegisterAll() {
    RegisterAnimationBehaviours();
    AnimatorBehaviours::Register<RotationActivator>("RotationActivator");
    AnimatorBehaviours::Register<KestLandingAnimationBehaviour>("KestLandingAnimationBehaviour");
    Scenes::Register({kLoadingScene, "loading",
                      [](SceneAssembly& assembly) { AssembleLoadingScene(assembly, Content::Load("loading.yaml")); }});
    Scenes::Register({kJoystickScene, "joystick", [](SceneAssembly& assembly) {
                          AssembleJoystickScene(assembly, Content::Load("joystick/scene.yaml"));
                      }});
    for (const Named& scene : kMaps) {
        // An owned copy for the function below to capture by value, as it runs long after this
        // loop has ended. A third map needs just another row in the table, with an index no other
        // scene uses.
        const std::string map{scene.map};
        Scenes::Register({scene.index, std::string{scene.name},
                          [map](SceneAssembly& assembly) { AssembleMap(assembly, Content::Load(map)); }});
    }
    Scenes::Register({kTestScene, "test",
                      [](SceneAssembly& assembly) { AssembleTestScene(assembly, Content::Load("test_scene.yaml")); }});
}

}  // namespace GameScenes
