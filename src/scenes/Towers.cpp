/*
 * Places the defence towers: a number of far ones on the sites of their crafts, and one at the
 * map's bobbing crystal. Both kinds run the same tower component and differ in what they are given
 * here: the far ones get values for each level, muzzle points and a zone of their own, while the
 * crystal tower shoots from the moving crystal. Shots come from a template that each tower keeps
 * and can call for its pool. The crafts' sites and the crystal must be in the scene before this
 * runs.
 */
#include "scenes/Towers.h"

#include <string>
#include <vector>

#include "combat/Bullet.h"
#include "combat/TowerAttackable.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "economy/CraftType.h"
#include "frame/CrystalBob.h"
#include "frame/FadeRadiusSetter.h"
#include "frame/FadingObject.h"
#include "platform/core/Color.h"
#include "platform/core/Content.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Glow.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "scenes/Effects.h"

namespace {

// A zone's object is scaled 10: its size is tenths of the scale (see the main zone).
constexpr float kZoneObjectScale = 10;
// Metres: a shot's own reach, and its glow.
constexpr float kBulletRadius = 0.3f;
constexpr float kBulletGlow = 1.1f;
constexpr Color kFarGlow = Color::Hex(0xFFB347);
constexpr Color kCrystalGlow = Color::Hex(0x7CC8FF);

// Reads a list that must have exactly `kMaxLevel` values, so callers may index it by level from 0.
// A shorter or longer list fails on its own entry.
std::vector<float> Levels(const Data& list) {
    std::vector<float> values = list.Floats();
    if (values.size() != TowerAttackable::kMaxLevel) list.Fail("one value for each of the three levels");
    return values;
}

// Returns a maker, not a bullet: each call builds a new hidden shot with its own trail and impact.
// `crystal` is copied into it, so the maker can outlive this call.
Template<Bullet> BulletTemplate(bool crystal) {
    return [crystal](SceneObject& parent) -> Bullet& {
        SceneObject& shot = parent.AddHiddenChild(crystal ? "crystal bullet" : "bullet");
        shot.Add<SphereCollider>(kBulletRadius, Vec3{0}, true).SetLayer(Layers::Index("zone"));
        shot.Add<Glow>(kBulletGlow, crystal ? kCrystalGlow : kFarGlow, 1.3f);
        shot.AddChild("trail").Add<ParticleEffect>(Effect(crystal ? "crystal trail" : "tower trail"), true);
        Bullet& bullet = shot.Add<Bullet>();
        bullet._crystalBullet = crystal;
        // The impact effect is built along with the shot but switched off; the bullet reaches it
        // through `_particleCollision`.
        SceneObject& impact = shot.AddChild("impact");
        impact.Add<ParticleEffect>(Effect("tower impact"), true);
        impact.SetActive(false);
        bullet._particleCollision = &impact;
        return bullet;
    };
}

// The radius starts at 0, so the collider covers no ground until a reach is set on it.
SphereCollider& PutRange(SceneObject& tower) {
    SphereCollider& range = tower.Add<SphereCollider>(0.0f, Vec3{0}, true);
    range.SetLayer(Layers::Index("zone"));
    return range;
}

// Ids are matched to crafts by name. The failure is raised on `count`, which decides how many ids
// are asked for: with sites for ids 0 to 2, a count of 4 fails at id 3.
BuildingBase& TowerSite(const CraftManager& crafts, const Data& far, int id) {
    const std::string name = TowerAttackable::CraftName(id);
    for (const CraftType& craft : crafts.CraftType()) {
        if (craft.Name == name && craft.Building) return *craft.Building;
    }
    far["count"].Fail("the craft table has no site for " + name);
}

void PutFarTower(const Data& far, BuildingBase& site, int id) {
    SceneObject& object = site.Object().AddChild("tower");
    TowerAttackable& tower = object.Add<TowerAttackable>();
    tower._towerId = id;
    tower._build = &site;
    tower._baseDamage = far["baseDamage"].Int();
    // Levels has checked the length, so every index in the loop exists.
    const std::vector<float> intervals = Levels(far["intervals"]);
    for (int level = 0; level < TowerAttackable::kMaxLevel; ++level) tower._timerForShooting[level] = intervals[level];
    tower._poolSize = far["pool"].Int();
    if (tower._poolSize < 1) far["pool"].Fail("a tower needs a bullet");
    tower._shootDistance = Levels(far["ranges"]);
    tower._addingDistanceColorFade = Levels(far["zoneGrowth"]);
    // Muzzles are added in the order of the list, so they share the index of the intervals and
    // ranges.
    for (float height : Levels(far["muzzles"])) {
        tower._positionsForBullets.emplace_back(&object.AddChild("muzzle", Vec3{0, height, 0}));
    }
    tower._projectile = BulletTemplate(false);
    tower._sphereCollider = &PutRange(object);

    // The zone has an object of its own, so that its scale does not stretch the muzzles or the
    // range collider.
    SceneObject& zoneObject = object.AddChild("tower zone");
    zoneObject.SetLocalScale(kZoneObjectScale);
    FadingObject& zone = zoneObject.Add<FadingObject>();
    zone.startDistance = far["zoneStart"].Float();
    // Each far tower gets its own slot: with a `firstSlot` of 4, ids 0, 1 and 2 take slots 4, 5
    // and 6.
    zoneObject.AddChild("shader slot").Add<FadeRadiusSetter>().id = far["firstSlot"].Int() + id;
    tower._fading = &zone;
}

// Needs no craft: the tower is found by the crystal's bobbing component, which must have a parent
// because the tower stands at that parent's position.
TowerAttackable& PutCrystalTower(SceneObject& root, const Data& crystal) {
    CrystalBob* bob = root.FindInChildren<CrystalBob>(true);
    if (!bob || !bob->Object().Parent()) crystal.Fail("the map has no bobbing crystal for the crystal tower");
    SceneObject& model = bob->Object();
    // Hung from the root and not from the crystal, so the range stays where it is while the
    // crystal moves.
    SceneObject& object = root.AddChild("crystal tower", model.Parent()->Position());
    TowerAttackable& tower = object.Add<TowerAttackable>();
    tower._towerId = crystal["id"].Int();
    // Keeps the crystal tower's id apart from the far ones: 1 fails, 3 passes. The bound is fixed
    // here and does not follow `count`.
    if (tower._towerId >= 0 && tower._towerId < 3) crystal["id"].Fail("the far towers have ids 0 to 2");
    tower._baseDamage = crystal["baseDamage"].Int();
    tower._poolSize = crystal["pool"].Int();
    if (tower._poolSize < 1) crystal["pool"].Fail("a tower needs a bullet");
    tower._projectile = BulletTemplate(true);
    // The shots leave from the crystal itself, wherever its rise has brought it.
    tower._positionsForBullets.emplace_back(&model);
    tower._modelCrystal = &model;
    tower._crystalBob = bob;
    // A child of the crystal, so the motes move with it; they stay off until switched on through
    // `_particle`.
    SceneObject& glow = model.AddChild("raid motes");
    glow.Add<ParticleEffect>(Effect("crystal raised"), true);
    glow.SetActive(false);
    tower._particle = &glow;
    tower._sphereCollider = &PutRange(object);
    return tower;
}

}  // namespace

// Returns the crystal tower; the far ones are reached through their sites.
TowerAttackable& PutTowers(SceneObject& root, const CraftManager& crafts) {
    const Data& data = Content::Load("combat/towers.yaml");
    data.AllowOnly({"far", "crystal"});
    const Data& far = data["far"];
    far.AllowOnly(
        {"count", "baseDamage", "intervals", "pool", "ranges", "muzzles", "zoneStart", "zoneGrowth", "firstSlot"});
    // A count of 0 places no far tower, and the crystal tower is still built.
    for (int id = 0; id < far["count"].Int(); ++id) PutFarTower(far, TowerSite(crafts, far, id), id);
    const Data& crystal = data["crystal"];
    crystal.AllowOnly({"id", "baseDamage", "pool"});
    return PutCrystalTower(root, crystal);
}
