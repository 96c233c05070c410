/*
 * Stages a late game by writing save keys, then plays it on to the state the benchmarks need. A
 * fresh folder comes first, then the keys, and only then is the game started on them. The colony
 * starts directly on the map, begins a raid and tops up the enemies with extra spawn groups; the
 * later start shares the same keys but starts without naming a scene and waits for the map to come
 * up.
 */
#include "LateColony.h"

#include <algorithm>
#include <string>

#include <unistd.h>

#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "combat/EnemyContainer.h"
#include "combat/SpawnGroup.h"
#include "frame/ComicsAnimation.h"
#include "frame/DayNightModel.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "frame/UserConsentManager.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "scenes/GameScenes.h"
#include "services/TutorList.h"

namespace {

constexpr int kLastTutorialStep = 26;
constexpr int kLateDay = 12;
// The crafts before the unique stations and the exit portal, which would end the island.
constexpr int kRegularCrafts = 21;
constexpr float kRaidSettles = 3;  // seconds for the raiders to come out
constexpr float kWidestPinch = 0.1f;
constexpr int kEnemiesPerExtraGroup = 8;
constexpr float kSpawnSeconds = 10;
constexpr int kMapScene = 1;
constexpr float kLongestLoad = 30;  // seconds of the game's clock

/// A fresh folder for a save, and the game's scenes.
std::filesystem::path FreshSave() {
    Log::SetQuiet(true);
    // The process id keeps two processes running at once apart. Within one process the path is the
    // same each time and is emptied here, so a second colony or later start may be made only after
    // the first is gone.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillmere-late-colony-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameScenes::RegisterAll();
    return folder;
}

}  // namespace

LateColony::LateColony(int enemies) : _folder(FreshSave()) {
    _game = std::make_unique<Playtest>(Playtest::Options{.dataFolder = _folder.string(), .seed = 1});
    // The keys have to be in the save before Start, so that the game comes up on them.
    Stage(*_game);
    _game->Start("map_1");
    _game->Wait(2);
    for (int i = 0; i < 4; ++i) _game->Pinch(kWidestPinch);
    InstanceCollection::Instance->EnemyContainer()->StartRaid();
    // The raiders get their time before the count below, so that extra groups fill only what the
    // raid leaves short.
    _game->Wait(kRaidSettles);
    BringEnemiesTo(enemies);
}

LateColony::~LateColony() {
    // Members outlive the destructor's body, so without this reset the game would still be alive
    // while its folder is deleted.
    _game.reset();
    std::filesystem::remove_all(_folder);
}

void LateColony::Stage(Playtest& game) {
    game.Set(UserConsentManager::ConsentKey, 1);
    game.Set(ComicsAnimation::kComicsForMap1, 1);
    game.Set(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    game.Set(TutorList::kTutorialDoneKey, 1);
    game.Set(TutorList::kCurrentStepKey, kLastTutorialStep);
    game.Set(FadingManager::kLevelKey, kLevel);
    game.Set(CharacterStats::kCharactersCountKey, kWorkers);
    game.Set(DayNightModel::kDaysCounterKey, kLateDay);
    const std::vector<Data>& crafts = Content::Load("economy/crafts.yaml").Items("crafts");
    // Stops at the end of the list if it holds fewer crafts. Each craft is written under two keys,
    // one ending in its index, such as craft_lvl_0, and one ending in its name.
    for (int id = 0; id < kRegularCrafts && id < static_cast<int>(crafts.size()); ++id) {
        game.Set(std::string("craft_lvl_") + std::to_string(id), 1);
        game.Set(std::string("craft_lvl_") + crafts[static_cast<std::size_t>(id)]["name"].String(), 1);
    }
}

/// More groups like the first wandering one make up what the raid and the wandering groups leave short. A group
/// spawns one enemy at a time, so many small groups fill up quickly.
void LateColony::BringEnemiesTo(int enemies) {
    EnemyContainer& container = *InstanceCollection::Instance->EnemyContainer();
    // The container must already have at least one spawn group, whose prefab and spawn points the
    // extra groups copy.
    const SpawnGroup& first = *container.SpawnGroups().front()->Find<SpawnGroup>();
    // With 60 wanted and 37 present, 23 are missing and the groups get 8, 8 and 7. If there are
    // enough already, no group is added; surplus enemies stay.
    for (int missing = enemies - Enemies(); missing > 0; missing -= kEnemiesPerExtraGroup) {
        // The child is added hidden and activated last, so that the group has its prefab, points
        // and count before it becomes active.
        SpawnGroup& group = container.Object().AddHiddenChild("extra group").Add<SpawnGroup>();
        group._enemyPrefab = first._enemyPrefab;
        group._spawnPoints = first._spawnPoints;
        group._count = std::min(missing, kEnemiesPerExtraGroup);
        group.Object().SetActive(true);
    }
    _game->WaitUntil([&] { return Enemies() >= enemies; }, kSpawnSeconds);
}

void LateColony::Frame() { _game->Wait(1.f / 60.f); }

int LateColony::Enemies() const {
    return static_cast<int>(InstanceCollection::Instance->EnemyContainer()->ActiveEnemies().size());
}

int LateColony::Workers() const {
    return static_cast<int>(InstanceCollection::Instance->CharactersContainer()->Characters().size());
}

bool LateColony::RaidRuns() const { return InstanceCollection::Instance->EnemyContainer()->CurrentRaid() != -1; }

LateColony::LaterStart::LaterStart() : _folder(FreshSave()) {
    _game = std::make_unique<Playtest>(Playtest::Options{.dataFolder = _folder.string(), .seed = 1});
    Stage(*_game);
    _game->Start();
    _game->WaitUntil([] { return Scenes::CurrentIndex() == kMapScene; }, kLongestLoad);
    _game->Wait(1.f / 60.f);
}

LateColony::LaterStart::~LaterStart() {
    _game.reset();
    std::filesystem::remove_all(_folder);
}
