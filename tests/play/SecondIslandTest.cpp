// The second island: reached as the portal leaves the band there, played on, and holding all that the first holds.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Enemy.h"
#include "combat/Raid.h"
#include "combat/SpawnGroup.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableResource.h"
#include "economy/ForesterView.h"
#include "economy/ResourceStorage.h"
#include "events/CageModel.h"
#include "events/CaveExplorer.h"
#include "events/Chest.h"
#include "events/CopterStationModel.h"
#include "events/ExcavationExplorer.h"
#include "events/MapOfChests.h"
#include "events/PartyExplorer.h"
#include "events/PierStation.h"
#include "events/Pyramid.h"
#include "events/SavingCharacterHandler.h"
#include "frame/AudioManager.h"
#include "frame/LoadNextLocation.h"
#include "platform/render/ModelRenderer.h"
#include "platform/scene/Scenes.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

TEST_F(WholeGame, TheSecondIslandIsReachedAsThePortalLeavesItAndPlaysOnForMinutes) {
    // What the location change leaves: the tutorial done and the next map saved as the current one.
    Playtest& player = ReturningPlayer();
    player.Set(TutorList::kTutorialDoneKey, 1);
    player.Set(LoadNextLocation::kCurrentMapKey, kSecondMap);
    player.Start();
    ASSERT_TRUE(WaitForScene(player, kSecondMap, 5));
    ASSERT_TRUE(WaitToSee(player, "new_world/claim")) << "the gift for arriving in a new world";
    player.Tap("new_world/claim");

    player.Autoplay(240);
    EXPECT_EQ(Scenes::CurrentIndex(), kSecondMap);
    EXPECT_GE(SavedInt(player, "craft_lvl_workbench"), 1) << "the colony built on the new ground";
    EXPECT_TRUE(player.Stats().errors.empty());
}

/// How many of each kind of place and piece a map holds, counted by the parts that make them.
std::map<std::string, std::size_t> Holdings() {
    const auto count = [](auto* none) { return Scenes::FindAll<std::remove_pointer_t<decltype(none)>>(true).size(); };
    return {
        {"craft sites", count(static_cast<BuildingBase*>(nullptr))},
        {"storages", count(static_cast<ResourceStorage*>(nullptr))},
        {"caves", count(static_cast<CaveExplorer*>(nullptr))},
        {"excavations", count(static_cast<ExcavationExplorer*>(nullptr))},
        {"parties", count(static_cast<PartyExplorer*>(nullptr))},
        {"prisons", count(static_cast<SavingCharacterHandler*>(nullptr))},
        {"cages", count(static_cast<CageModel*>(nullptr))},
        {"piers", count(static_cast<PierStation*>(nullptr))},
        {"copter stations", count(static_cast<CopterStationModel*>(nullptr))},
        {"pyramids", count(static_cast<Pyramid*>(nullptr))},
        {"foresters", count(static_cast<ForesterView*>(nullptr))},
        {"chests", count(static_cast<Chest*>(nullptr))},
        {"chest points", count(static_cast<ChestPoint*>(nullptr))},
        {"enemy groups", count(static_cast<SpawnGroup*>(nullptr))},
        {"raids", count(static_cast<Raid*>(nullptr))},
    };
}

/// Resource nodes by kind, as the workers see them.
std::map<ResourceType, std::size_t> NodesByKind() {
    std::map<ResourceType, std::size_t> nodes;
    for (const CollectableResource* node : Scenes::FindAll<CollectableResource>(true)) ++nodes[node->Type()];
    return nodes;
}

class TwoIslands : public GameSceneTest {};

TEST_F(TwoIslands, TheSecondHoldsEverySiteStationPrisonCageAndTableOfTheFirst) {
    Load("map_1");
    const std::map<std::string, std::size_t> first = Holdings();
    const std::map<ResourceType, std::size_t> firstNodes = NodesByKind();
    const std::size_t firstScenery = Scenes::FindAll<ModelRenderer>(true).size();
    Load("map_2");
    ASSERT_EQ(Scenes::CurrentIndex(), Scenes::IndexOf("map_2"));
    for (const auto& [kind, number] : Holdings()) {
        EXPECT_GT(number, 0u) << kind;
        EXPECT_EQ(number, first.at(kind)) << kind;
    }
    EXPECT_EQ(NodesByKind(), firstNodes);
    // The sites that stand on places of their own are laid out anew: the workbench across the fire from the first's.
    const Vec3 workbench = Root().FindDescendant("craft sites")->FindDescendant("workbench")->Position();
    EXPECT_FLOAT_EQ(workbench.x, -3.6f);
    EXPECT_FLOAT_EQ(workbench.z, 4.8f);
    EXPECT_GT(Scenes::FindAll<ModelRenderer>(true).size(), firstScenery / 2) << "a filled-out island";
}

/// The names of the models that the map's creatures and bosses are drawn with.
std::vector<std::string> CreatureModels() {
    std::vector<std::string> models;
    for (Enemy* creature : Scenes::FindAll<Enemy>(true))
        models.push_back(creature->Object().Get<ModelRenderer>().Model().name);
    return models;
}

TEST_F(TwoIslands, EachHasItsOwnCreaturesAndAmbience) {
    struct Case {
        const char* map;
        const char* ambience;
        bool variants;  // drawn in the island's own colours
    };
    for (const Case& island : {Case{"map_1", "forest", false}, Case{"map_2", "desert", true}}) {
        SCOPED_TRACE(island.map);
        Load(island.map);
        const std::vector<std::string> models = CreatureModels();
        ASSERT_FALSE(models.empty());
        for (const std::string& model : models) EXPECT_EQ(model.ends_with("_dunes"), island.variants) << model;
        RunFor(5);
        EXPECT_EQ(Scenes::FindAll<SmoothSurroudings>().front()->Playing(), island.ambience);
    }
}

}  // namespace
