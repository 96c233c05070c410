// The meshes are built once per model and kept while a model in a scene draws them; a change of scene lets go of
// those only the old scene drew.
#include <memory>

#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "support/EngineTest.h"

namespace {

class MeshCache : public EngineTest {
protected:
    static void Put(SceneObject& parent, const std::string& model) { parent.AddChild(model).Add<ModelRenderer>(model); }
    // The shared pointer from Share dies at the end of the statement, so watching a mesh this way
    // does not keep it alive.
    static std::weak_ptr<const Mesh> MeshOf(const std::string& model) { return Meshes::Share(Models::Get(model)); }
};

TEST_F(MeshCache, ASceneSwitchLetsGoOfTheMeshesOnlyTheOldSceneDrew) {
    Scenes::Register({1, "first", [](SceneAssembly& scene) {
                          Put(scene.root, "pine");
                          Put(scene.root, "rock");
                      }});
    Scenes::Register({2, "second", [](SceneAssembly& scene) { Put(scene.root, "rock"); }});
    Scenes::Load(1);
    Step();
    // Hangs under the root on its own and is marked to survive, so its tree mesh stays in use when
    // the second scene replaces the first.
    SceneObject& kept = Root().AddChild("kept");
    Put(kept, "tree");
    kept.SurviveSceneSwitch();
    const std::weak_ptr<const Mesh> pine = MeshOf("pine"), rock = MeshOf("rock"), tree = MeshOf("tree");

    Scenes::Load(2);
    Step();
    EXPECT_TRUE(pine.expired()) << "no model of the new scene draws it";
    ASSERT_FALSE(rock.expired()) << "the new scene draws it too";
    EXPECT_FALSE(tree.expired()) << "a model that survives the switch draws it";
    // Equal addresses show that the cached mesh was carried over; a mesh built again could have
    // equal contents and still fail here.
    EXPECT_EQ(rock.lock().get(), &Root().Child(0).Find<ModelRenderer>()->GetMesh()) << "it was not built again";
    EXPECT_EQ(Meshes::Get(Models::Get("pine")).Triangles(), Meshes::Build(Models::Get("pine")).Triangles())
        << "built again when asked for";
}

TEST_F(MeshCache, OnlyTheMeshesNothingSharesAreReleased) {
    // One mesh has an owner besides the cache and the other only an observer, so just the second
    // counts as unused.
    const std::shared_ptr<const Mesh> held = Meshes::Share(Models::Get("pine"));
    const std::weak_ptr<const Mesh> loose = Meshes::Share(Models::Get("rock"));
    const std::vector<std::shared_ptr<const Mesh>> released = Meshes::ReleaseUnused();
    ASSERT_EQ(released.size(), 1u);
    // The returned vector now owns the rock's mesh, which is why the weak pointer can still be
    // locked.
    EXPECT_EQ(released[0], loose.lock()) << "handed over alive, for its buffers to be forgotten first";
    EXPECT_EQ(Meshes::Share(Models::Get("pine")), held) << "a shared mesh stays in the cache";
}

}  // namespace
