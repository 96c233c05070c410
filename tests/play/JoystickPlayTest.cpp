// Whole-game story of the joystick scene: the hero is steered by touches on the stick alone.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/ResourcePresenter.h"
#include "joystick_scene/KestCharacter.h"
#include "joystick_scene/KestCollectableResource.h"
#include "joystick_scene/KestEnemy.h"
#include "joystick_scene/KestEnemyContainer.h"
#include "joystick_scene/ResourcesCounter.h"
#include "platform/clients/CrashReports.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

constexpr int kJoystickScene = 3;
constexpr float kPush = 60;       // pixels from where the finger goes down: the stick fully over
constexpr float kCloseBy = 6.5f;  // metres: a creature this near is in the glade
constexpr float kBeside = 1.2f;   // metres from a node's middle where the hero stands to gather

bool PicturesWanted() { return std::getenv("QUILLMERE_PICTURES") != nullptr; }

KestCharacter& Hero() { return *Scenes::FindFirst<KestCharacter>(true); }

Vec2 StickPoint() {
    for (const Ui::Target& target : Ui::Targets()) {
        if (target.name == "joystick/stick") return target.point;
    }
    throw std::runtime_error("the stick is not shown");
}

/// Where a player heads for next on the way to `goal`: round the trees and rocks, as the ground lets one walk.
Vec3 NextCorner(Vec3 at, Vec3 goal) {
    const NavMesh* ground = Navigation::MeshFor(Navigation::GraphMask("work"));
    if (!ground) return goal;
    for (const Vec3& corner : ground->FindPath(at, goal)) {
        if (Length(Flat(corner - at)) > 0.6f) return corner;
    }
    return goal;
}

/// Short drags on the stick, as a player steers, until the hero is within `near` metres of `goal`.
bool SteerTo(Playtest& game, Vec3 goal, float near) {
    for (int drag = 0; drag < 80; ++drag) {
        const Vec3 at = Hero().Position();
        if (Length(Flat(goal - at)) <= near) return true;
        const Vec3 next = NextCorner(at, goal);
        // The camera looks toward +z: the screen's right is the world's x, its up the world's z.
        const Vec2 way{next.x - at.x, next.z - at.z};
        const Vec2 from = StickPoint();
        game.Drag(from, from + way / Length(way) * kPush, std::clamp(Length(way) / 5, 0.2f, 0.6f));
    }
    return false;
}

std::string Counter(ResourceType type) {
    return Scenes::FindFirst<ResourcesCounter>()->CounterOf(type)->Quantity()->Value();
}

KestCollectableResource& NodeOf(ResourceType type) {
    for (KestCollectableResource* node : Scenes::FindAll<KestCollectableResource>()) {
        if (node->Type() == type) return *node;
    }
    throw std::runtime_error("no node of that type");
}

KestEnemy* NearestEnemy() {
    KestEnemy* nearest = nullptr;
    for (const Ref<KestEnemy>& enemy : Scenes::FindFirst<KestEnemyContainer>()->_enemies) {
        if (!enemy || !enemy->IsAlive) continue;
        if (!nearest ||
            Distance(enemy->Position(), Hero().Position()) < Distance(nearest->Position(), Hero().Position()))
            nearest = enemy.Get();
    }
    return nearest;
}

TEST_F(WholeGame, TheHeroOfTheJoystickSceneFightsAndGathersByTheStickAloneAndNothingIsKept) {
    Playtest& game = Game();
    const PrefTable atLaunch = game.Keys();
    game.Start("joystick");
    ASSERT_EQ(Scenes::CurrentIndex(), kJoystickScene);
    game.Wait(1.9f);
    if (PicturesWanted()) game.Shot("joystick_landing.png");
    game.Wait(1.5f);

    // The first creature to come out of the forest into the glade: the hero walks up to it and, once the stick is let
    // go, cuts it down.
    ASSERT_TRUE(game.WaitUntil(
        [] {
            const KestEnemy* near = NearestEnemy();
            return near && Distance(near->Position(), Hero().Position()) < kCloseBy;
        },
        60));
    const Ref<KestEnemy> prey = NearestEnemy();
    for (int drag = 0; drag < 12 && prey && !Hero().Target; ++drag) SteerTo(game, prey->Position(), 1.5f);
    ASSERT_TRUE(Hero().Target) << "the hero never met a creature";
    const Ref<Fighter> fought = Hero().Target.Get();
    game.Wait(1.5f);
    if (PicturesWanted()) game.Shot("joystick_fight.png");
    ASSERT_TRUE(game.WaitUntil([&] { return !fought || !fought->IsAlive; }, 30)) << "the creature outlived the fight";
    ASSERT_TRUE(game.WaitUntil([&] { return !fought; }, 5)) << "a killed creature vanishes";

    // Then every node, by the stick again: each counter reads what its node held.
    for (ResourceType type : {ResourceType::Tree, ResourceType::Stone, ResourceType::Iron, ResourceType::Food}) {
        KestCollectableResource& node = NodeOf(type);
        // To its side that faces the glade's middle, where the camera sees the hero at work.
        const Vec3 side{node.Position().x < 0 ? kBeside : -kBeside, 0, 0};
        ASSERT_TRUE(SteerTo(game, node.Position() + side, 0.4f)) << ResourceTypeName(type);
        if (PicturesWanted() && type == ResourceType::Tree) {
            game.Wait(1.5f);
            game.Shot("joystick_gathering.png");
        }
        EXPECT_TRUE(game.WaitUntil([&] { return node.CurrentAmount() == 0; }, 30)) << ResourceTypeName(type);
        EXPECT_EQ(Counter(type), "5") << ResourceTypeName(type);
    }

    EXPECT_TRUE(game.Stats().errors.empty());
    game.Quit();
    EXPECT_EQ(game.Keys(), atLaunch) << "the scene keeps nothing";
    EXPECT_TRUE(game.Events().empty()) << "and reports nothing";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path{Folder()} / "analytics.jsonl"));
}

}  // namespace
