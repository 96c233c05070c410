#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/Content.h"
#include "platform/input/Screen.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Render.h"
#include "support/EngineTest.h"

namespace {

/// Every craft that stands in the world as a building, with how many finished levels it shows and the room it may
/// take in the camp at its last level: width along x, depth along z and height, in metres.
struct Building {
    const char* craft;
    int levels;
    float width, depth, height;
    bool overWater = false;  // stands on posts down in the sea instead of on the meadow
};
const Building kBuildings[] = {
    {"workbench", 3, 3.6f, 3.4f, 4.2f},
    {"tree_storage", 3, 4.0f, 3.4f, 3.6f},
    {"food_storage", 3, 4.0f, 3.4f, 3.6f},
    {"stone_storage", 3, 4.0f, 3.4f, 3.6f},
    {"far_tower_0", 3, 3.2f, 3.4f, 7.5f},
    {"pier", 1, 2.6f, 7.5f, 2.2f, true},
    {"far_tower_1", 3, 3.2f, 3.4f, 7.5f},
    {"iron_storage", 3, 4.0f, 3.4f, 3.6f},
    {"farm", 1, 4.4f, 4.0f, 2.6f},
    {"bridge", 1, 2.8f, 7.5f, 2.6f},
    {"far_tower_2", 3, 3.2f, 3.4f, 7.5f},
    {"end_portal", 1, 5.6f, 3.6f, 4.8f},
    {"unique_forester", 3, 3.8f, 3.4f, 4.4f},
    {"unique_copter", 3, 4.2f, 4.2f, 3.8f},
    {"unique_lighthouse", 3, 3.2f, 3.4f, 7.5f},
    {"unique_pyramid", 3, 3.8f, 4.0f, 4.6f},
};

/// A building's models as the site reads them from the economy's table.
struct Stages {
    std::string project, construction;
    std::vector<std::string> levels;
};
std::map<std::string, Stages> ListedModels() {
    std::map<std::string, Stages> listed;
    for (const Data& entry : Content::Load("economy/models.yaml").Items()) {
        entry.AllowOnly({"project", "construction", "levels"});
        listed[entry.Key()] = {entry["project"].String(), entry["construction"].String(), entry["levels"].Strings()};
    }
    return listed;
}

struct Box {
    std::string name;
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    void Add(Vec3 p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    void Add(const Box& box) {
        Add(box.low);
        Add(box.high);
    }
    Vec3 Size() const { return high - low; }
    float Volume() const { return Size().x * Size().y * Size().z; }
    bool Touches(const Box& other, float slack) const {
        return low.x - slack <= other.high.x && other.low.x - slack <= high.x && low.y - slack <= other.high.y &&
               other.low.y - slack <= high.y && low.z - slack <= other.high.z && other.low.z - slack <= high.z;
    }
};

/// The box about each shape of a model, nested models included, in the model's space, composed as the mesh is: what
/// stands where.
void CollectShapes(const ModelData& model, const Mat4& at, std::vector<Box>& shapes) {
    std::vector<Mat4> joints(model.parts.size());
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        const Mat4 local = Meshes::Compose(part.position, part.rotation, part.scale);
        joints[i] = (part.parent >= 0 ? joints[static_cast<std::size_t>(part.parent)] : at) * local;
        const Mat4 shapeSpace = joints[i] * Meshes::Compose(part.shapeOffset, part.shapeRotation, Vec3(1));
        if (!part.model.empty()) CollectShapes(Models::Get(part.model), glm::scale(shapeSpace, part.size), shapes);
        if (part.shape == Shape::None) continue;
        Box box;
        box.name = model.name + "/" + part.name;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
            box.Add(Vec3(shapeSpace * Vec4(part.size * sign, 1)));
        }
        shapes.push_back(box);
    }
}

std::vector<Box> ShapesOf(const std::string& name) {
    std::vector<Box> shapes;
    CollectShapes(Models::Get(name), Mat4(1), shapes);
    return shapes;
}

Box Whole(const std::vector<Box>& shapes) {
    Box whole;
    for (const Box& shape : shapes) whole.Add(shape);
    return whole;
}

/// The shapes that hang in the air: those that no chain of touching shapes joins to the meadow or below it.
std::string Floating(const std::vector<Box>& shapes) {
    std::vector<bool> held(shapes.size(), false);
    for (std::size_t i = 0; i < shapes.size(); ++i) held[i] = shapes[i].low.y <= 0.03f;
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (held[i]) continue;
            for (std::size_t j = 0; j < shapes.size() && !held[i]; ++j) {
                if (held[j] && shapes[i].Touches(shapes[j], 0.02f)) held[i] = grew = true;
            }
        }
    }
    std::string floating;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!held[i]) floating += " " + shapes[i].name;
    }
    return floating;
}

}  // namespace

// Catches a building the site cannot show: left out of the table, a stage misnamed, a level missing or a model file
// that does not load.
TEST(BuildingModels, EveryBuildingListsItsStagesAndEachLoads) {
    const std::map<std::string, Stages> listed = ListedModels();
    EXPECT_EQ(listed.size(), std::size(kBuildings));
    for (const Building& building : kBuildings) {
        SCOPED_TRACE(building.craft);
        const std::string craft = building.craft;
        const auto found = listed.find(craft);
        ASSERT_NE(found, listed.end()) << "not listed";
        const Stages& stages = found->second;
        EXPECT_EQ(stages.project, craft + "_project");
        EXPECT_EQ(stages.construction, craft + "_construction");
        ASSERT_EQ(stages.levels.size(), static_cast<std::size_t>(building.levels));
        for (int level = 1; level <= building.levels; ++level) {
            EXPECT_EQ(stages.levels[static_cast<std::size_t>(level - 1)], craft + "_" + std::to_string(level));
        }
        std::vector<std::string> names = stages.levels;
        names.push_back(stages.project);
        names.push_back(stages.construction);
        for (const std::string& name : names) {
            EXPECT_NO_THROW(Models::Get(name)) << name;
            EXPECT_GE(ShapesOf(name).size(), 6u) << name << " is more than a placeholder";
        }
    }
}

// Catches a roof, lamp or plank left hanging in the air, a building sunk into the meadow or standing above it, one
// too big for its place in the camp, a plot or scaffold that spills well past the finished building, and a level
// that does not grow out of the one before.
TEST(BuildingModels, EveryStageStandsOnTheGroundInItsRoomAndLevelsGrow) {
    const std::map<std::string, Stages> listed = ListedModels();
    for (const Building& building : kBuildings) {
        SCOPED_TRACE(building.craft);
        const auto found = listed.find(building.craft);
        ASSERT_NE(found, listed.end());
        const Stages& stages = found->second;
        std::vector<std::string> names{stages.project, stages.construction};
        names.insert(names.end(), stages.levels.begin(), stages.levels.end());
        Box last;
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const std::vector<Box> shapes = ShapesOf(name);
            const Box whole = Whole(shapes);
            EXPECT_EQ(Floating(shapes), "") << "parts in the air";
            if (building.overWater) {
                EXPECT_LE(whole.low.y, -0.9f) << "its posts reach down into the sea";
            } else {
                EXPECT_GE(whole.low.y, -0.15f) << "sunk into the meadow";
                EXPECT_LE(whole.low.y, 0.02f) << "above the meadow";
            }
            EXPECT_LE(whole.Size().x, building.width);
            EXPECT_LE(whole.Size().z, building.depth);
            EXPECT_LE(whole.high.y, building.height);
            const bool isLevel = name != stages.project && name != stages.construction;
            if (name == stages.project) {
                EXPECT_LE(whole.high.y, 1.6f) << "a plot, nothing built yet";
            }
            if (isLevel && last.Volume() > 0) {
                EXPECT_GT(whole.Volume(), 1.05f * last.Volume()) << "no bigger than the level before";
                EXPECT_GE(whole.high.y, last.high.y - 0.01f) << "lower than the level before";
            }
            if (isLevel) last = whole;
        }
        const Box finished = last;
        for (const std::string& name : {stages.project, stages.construction}) {
            const Box early = Whole(ShapesOf(name));
            EXPECT_LE(early.Size().x, finished.Size().x + 0.8f) << name << " spills past the building";
            EXPECT_LE(early.Size().z, finished.Size().z + 0.8f) << name << " spills past the building";
        }
    }
}

namespace {

/// Every building drawn offscreen from the game's pitch, its stages side by side from the plot to the last level,
/// with a colonist at the left for scale. Pictures go to the folder in QUILLMERE_PICTURES when it is set.
class BuildingPicture : public EngineTest {
protected:
    static constexpr Vec2 kSize{1600, 600};

public:
    static Vec2 Size() { return kSize; }

protected:
    static constexpr float kSpacing = 5.2f;

    void SetUp() override {
        Screen::Set(kSize, {Vec2(0), kSize});
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        Render::Settings().shadowMapSize = 2048;
        Render::Settings().multisample = 4;
        Render::SetEnvironment(Environment::Day());
        ShaderGlobals::SetVector("_Pos0", Vec4(0));
        ShaderGlobals::SetFloat("_VisDist0", 60.f);
        Root().AddChild("island").Add<ModelRenderer>("island", ModelRenderer::Recolour{}, true);
    }

    SceneObject& Put(const std::string& model, Vec3 at, float yaw) {
        SceneObject& object = Root().AddChild(model, at);
        object.SetLocalRotation(Yaw(yaw));
        object.Add<ModelRenderer>(model, ModelRenderer::Recolour{}, true);
        return object;
    }

    /// The camera at 48 degrees looking at `focus` from `distance` metres.
    void LookAt(Vec3 focus, float distance) {
        SceneObject& eye = Root().AddChild("camera");
        const Quat pitch = Euler({48, 0, 0});
        eye.SetRotation(pitch);
        eye.SetPosition(focus - pitch * kForward * distance);
        eye.Add<Camera>();
    }
};

/// The pixels that differ plainly from the empty meadow's in the window of `half` pixels about a screen point
/// counted from the upper left.
int Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, Vec2 centre, Vec2 half) {
    int differing = 0;
    const int width = static_cast<int>(BuildingPicture::Size().x), height = static_cast<int>(BuildingPicture::Size().y);
    for (int y = std::max(0, static_cast<int>(centre.y - half.y));
         y < std::min(height, static_cast<int>(centre.y + half.y)); ++y) {
        for (int x = std::max(0, static_cast<int>(centre.x - half.x));
             x < std::min(width, static_cast<int>(centre.x + half.x)); ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            differing += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60;
        }
    }
    return differing;
}

}  // namespace

// Catches a stage that draws nothing where it stands, or hides under the meadow, as plainly as the picture shows it.
TEST_F(BuildingPicture, EveryBuildingAtEveryStage) {
    const std::map<std::string, Stages> listed = ListedModels();
    LookAt({0, 1.2f, 0}, 30);
    Render::DrawFrame();
    const std::vector<std::uint8_t> empty = Render::ReadPixels();
    for (const Building& building : kBuildings) {
        SCOPED_TRACE(building.craft);
        const Stages& stages = listed.at(building.craft);
        std::vector<std::string> names{stages.project, stages.construction};
        names.insert(names.end(), stages.levels.begin(), stages.levels.end());
        const float left = -0.5f * kSpacing * static_cast<float>(names.size() - 1);
        SceneObject& row = Root().AddChild("row");
        SceneObject& colonist = row.AddChild("colonist", {left - 2.6f, 0, -1.2f});
        colonist.SetLocalRotation(Yaw(200));
        colonist.Add<ModelRenderer>("worker");
        std::vector<SceneObject*> placed;
        for (std::size_t i = 0; i < names.size(); ++i) {
            SceneObject& stage = row.AddChild(names[i], {left + kSpacing * static_cast<float>(i), 0, 0});
            stage.SetLocalRotation(Yaw(-24));
            stage.Add<ModelRenderer>(names[i]);
            placed.push_back(&stage);
        }
        Render::DrawFrame();
        const std::vector<std::uint8_t> pixels = Render::ReadPixels();
        ASSERT_EQ(pixels.size(), empty.size());
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) {
            Render::SavePng(std::string(folder) + "/building_" + building.craft + ".png");
        }
        for (SceneObject* stage : placed) {
            const Box whole = Whole(ShapesOf(stage->Name()));
            const Vec3 middle = 0.5f * (whole.low + whole.high);
            const auto screen = Camera::Main()->WorldToScreenPoint(stage->Position() +
                                                                   stage->Rotation() * Vec3(middle.x, 0.8f, middle.z));
            ASSERT_TRUE(screen.has_value());
            EXPECT_GT(Differing(pixels, empty, Vec2(screen->x, kSize.y - screen->y), {70, 70}), 2500) << stage->Name();
        }
        row.Destroy();
        Step();
    }
}
