#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class Data;
class Enemy;
class EnemyContainer;
class ModelRenderer;
class ResourceStorage;
class SceneObject;

/// What a creature of the mist and a boss are built of alike. Lengths in metres.
struct CreatureBody {
    std::string model;
    float speed = 0;              // on the path, metres a second
    std::uint32_t graphMask = 0;  // the meshes its path agent walks; 0 keeps the agent's own
    float radius = 0;             // the body that zones, towers and bullets see: a ball resting on the feet
    float height = 0;             // that ball's centre above the feet
    float sight = 0;              // the radius of the sphere in which it sees a worker
    float reach = 0;              // the radius of its melee sphere
    float barLift = 0;            // the health bar above the feet; the lightning falls from there too
    bool boss = false;            // the long bar with a name line
    float eyeGlow = 0;            // the radius of the glow on each eye, 0 for none
    float eyeStrength = 0;        // how bright that glow is, 0 to 1
};

/// The glow of a creature's eyes ("eyeL" and "eyeR" of its model, in their own colour), `radius` metres round each and
/// `strength` bright, 0 to 1.
void PutEyeGlows(SceneObject& object, const ModelRenderer& renderer, float radius, float strength);

/// Puts the shared body on `object`: the model, half covered by the mist so that it shows through, with its
/// controller and the glow of its eyes ("eyeL" and "eyeR" of the model, in their own colour); the path agent; the
/// body ball; the stats, mover, animator and enemy wired together; the sight and melee spheres as separate children;
/// the health bar and the hit, death and lightning effects.
Enemy& BuildCreature(SceneObject& object, const CreatureBody& body);

/// The island's own looks of its creatures, from the map's `creatures` table: for a shared model (of
/// content/combat/enemies.yaml or bosses.yaml), the variant model and controller of that name drawn in its place. The
/// map sets it, or clears it with none, before it puts any creature.
void UseCreatureLooks(const Data* looks);

/// A creature of the kind named by `kind` (of content/combat/enemies.yaml), built hidden under `parent` at `at` as a
/// pool makes it: a guard that stands on the map, say.
Enemy& PutCreature(SceneObject& parent, const Data& kind, Vec3 at);

/// The creatures of the mist from the map's `enemies` data and content/combat/enemies.yaml: the day, night and far
/// groups with their spawn points, and the raids with their waves, spawn and rally points and the storages they
/// plunder. Every point must lie on the fight mesh and be joined there to every storage, and every rally point must
/// keep its raiders within the doubled sight of a guard at one of `guardPosts` (the map's raid guard posts, [x, z]).
/// Put it after the navigation; the container starts hidden and is shown with the scene.
EnemyContainer& PutEnemies(SceneObject& root, const Data& enemies, const Data& guardPosts,
                           const std::vector<ResourceStorage*>& storages);
