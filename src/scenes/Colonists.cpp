/*
 * Builds the people of a map and the places they use. People are mostly not made here at once: the
 * roster receives template functions, and calling one builds a complete but hidden person under
 * the given parent. PutColonists fills the roster while its object is hidden, connects the task
 * system to it and to the gathering world, and only then shows it. RegisterColonists afterwards
 * publishes the results in the registry. The looks and phrase counts come from the shared people
 * file, and the positions from the map's own section.
 */
#include "scenes/Colonists.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/AbilitiesParticles.h"
#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterClickable.h"
#include "characters/CharacterEffect.h"
#include "characters/CharacterEmotions.h"
#include "characters/CharacterMarkers.h"
#include "characters/CharacterMover.h"
#include "characters/CharacterPool.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/Foreman.h"
#include "characters/ForemanAnimator.h"
#include "characters/ForemanEmotions.h"
#include "characters/ForemanMover.h"
#include "characters/HandTool.h"
#include "characters/HandToolsHandler.h"
#include "characters/IdlePlace.h"
#include "characters/RandomPhrase.h"
#include "characters/SpawnPortal.h"
#include "characters/UpgradePanelPhrases.h"
#include "combat/FightDetectionCollider.h"
#include "combat/FightStartCollider.h"
#include "economy/BackPack.h"
#include "economy/CollectableList.h"
#include "economy/CollectableResource.h"
#include "economy/LumberAnimator.h"
#include "economy/LumberMover.h"
#include "economy/Lumberjack.h"
#include "economy/TaskSystemBase.h"
#include "frame/DialogueUI.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyIK.h"
#include "platform/animation/JointAttachment.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Glow.h"
#include "platform/render/ModelData.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/ParticleEffect.h"
#include "scenes/Effects.h"
#include "scenes/Emojis.h"
#include "scenes/Gathering.h"
#include "scenes/HealthBars.h"
#include "scenes/Interface.h"

namespace {

// The one animation controller that the colonists share; the foreman and the lumberjack have their
// own.
constexpr const char* kController = "worker";
constexpr float kBubbleLift = 2.7f;     // metres above the feet: over the hat
constexpr float kHealthBarLift = 2.2f;  // metres above the feet: between the head and the bubble
constexpr int kShownUnits = 9;          // carried units a backpack can show at most

// Content gives ground positions as [x, z], so the second number becomes the world's z and not its
// height.
Vec3 OnGround(Vec2 at, float height = 0) { return {at.x, height, at.y}; }

/// Who a template makes: the person's id, model, display name and portrait.
struct Person {
    int id = 0;
    std::string model;
    std::string avatar;
    // How many remarks the person has for the upgrade panel; 0 leaves the list empty.
    int remarks = 0;
    // When false, the person is built without the click component and the tap target.
    bool clickable = true;
};

/// A list of `count` entries: the code counts a phrase's variants by the length of its list.
std::vector<std::string> Variants(int count) { return std::vector<std::string>(static_cast<std::size_t>(count)); }

/// A looping effect on its own child, stopped until a state plays it.
ParticleEffect& PutEffect(SceneObject& parent, const std::string& name, ParticleSettings settings, Vec3 at = {}) {
    SceneObject& object = parent.AddChild(name, at);
    return object.Add<ParticleEffect>(settings);
}

/// A tool held in the right hand, hidden until the animator shows it; its hits spark at its head.
template <class Tool>
Tool& PutTool(SceneObject& model, const std::string& name, const std::string& toolModel, ParticleSettings hit) {
    SceneObject& object = model.AddChild(name);
    // The joint places the tool in the hand, so the tool is a child of the person's model and not
    // of the tools holder.
    object.Add<JointAttachment>("toolR");
    object.Add<ModelRenderer>(toolModel);
    Tool& tool = object.Add<Tool>();
    // Where the hits appear, in the tool's own space: 0.85 metres along it and slightly below.
    tool._particleSpawnPosition = object.AddChild("head", Vec3{0, -0.15f, 0.85f});
    // Captures the settings by value because the tool keeps this function after PutTool has
    // returned. Each hit adds a new child to the given parent.
    tool._actionParticle = [hit](SceneObject& parent) -> ParticleEffect& {
        return parent.AddChild("hit").Add<ParticleEffect>(hit);
    };
    // Compiled only for tool classes that have a left-hand target, so one-handed tools need no
    // such field. The model of a two-handed tool must have a part named gripL, whose position
    // becomes the target.
    if constexpr (requires { tool._leftHandTarget; }) {
        const ModelData& model = Models::Get(toolModel);
        tool._leftHandTarget = object.AddChild("gripL", model.parts[model.Find("gripL")].position);
    }
    object.SetActive(false);
    return tool;
}

}  // namespace

// Gives a model the full set of hand tools, each hidden, and returns the handler that refers to
// them. The colonists and the lumberjack both get their tools here.
HandToolsHandler& PutTools(SceneObject& model) {
    SceneObject& holder = model.AddChild("tools");
    HandToolsHandler& tools = holder.Add<HandToolsHandler>();
    tools._axe = PutTool<Axe>(model, "axe", "axe", Effect("wood chips"));
    tools._pickaxe = PutTool<Pickaxe>(model, "pickaxe", "pickaxe", Effect("stone shards"));
    tools._hammer = PutTool<Hammer>(model, "hammer", "hammer", Effect("wood chips"));
    tools._fishingRog = PutTool<FishingRog>(model, "fishing rod", "fishing_rod", Effect("splash"));
    tools._shovel = PutTool<Shovel>(model, "shovel", "shovel", Effect("stone shards"));
    // The order matters to whoever picks a weapon by index: the club is 0 and the sword is 1.
    tools._swords = {PutTool<Sword>(model, "club", "club", Effect("tool hit")),
                     PutTool<Sword>(model, "sword", "sword", Effect("tool hit"))};
    return tools;
}

namespace {

/// The load on top of the pack: up to `kShownUnits` planks, stones or bars, and the food basket.
BackpackResourceHandler& PutLoad(SceneObject& model) {
    SceneObject& load = model.AddChild("load");
    load.Add<JointAttachment>("load");
    BackpackResourceHandler& handler = load.Add<BackpackResourceHandler>();
    // Makes one pile of hidden units, from the bottom up, so that showing the first n of the list
    // gives a pile without gaps.
    const auto stack = [&load](const std::string& kind, const std::string& unitModel, float height) {
        std::vector<Ref<SceneObject>> units;
        for (int i = 0; i < kShownUnits; ++i) {
            // The height is the step from one unit to the next: with 0.16 the ninth plank lies at
            // 8 * 0.16 = 1.28 metres.
            SceneObject& unit = load.AddChild(kind + std::to_string(i), Vec3{0, height * static_cast<float>(i), 0});
            // Every second unit is turned by 90 degrees, so the layers lie crosswise.
            unit.SetLocalRotation(Yaw(static_cast<float>(i % 2) * 90.f));
            unit.Add<ModelRenderer>(unitModel);
            unit.SetActive(false);
            units.emplace_back(&unit);
        }
        return units;
    };
    handler._tree = stack("plank", "carried_plank", 0.16f);
    handler._stone = stack("stone", "carried_stone", 0.2f);
    handler._iron = stack("bar", "carried_bar", 0.12f);
    SceneObject& basket = load.AddChild("basket");
    basket.Add<ModelRenderer>("carried_basket");
    Basket& food = basket.Add<Basket>();
    // The name serves as the child's name and as the end of the model's name: "fish" needs a model
    // called carried_fish.
    const auto kind = [&basket](const std::string& name) -> SceneObject& {
        SceneObject& object = basket.AddChild(name, Vec3{0, 0.18f, 0});
        object.Add<ModelRenderer>("carried_" + name);
        object.SetActive(false);
        return object;
    };
    food._apples = kind("apples");
    food._fishes = kind("fish");
    food._farm = kind("farm");
    // The basket is hidden as well as each food in it, so a food is seen only when both are turned
    // on.
    basket.SetActive(false);
    return handler;
}

// Puts the skill effects on a common holder 1.1 metres above the feet. The axe and the pickaxe use
// the same settings but have an effect each, so one can play or stop without touching the other.
AbilitiesParticles& PutAbilities(SceneObject& object) {
    AbilitiesParticles& abilities = object.Add<AbilitiesParticles>();
    SceneObject& holder = object.AddChild("abilities", Vec3{0, 1.1f, 0});
    abilities._hit = PutEffect(holder, "hit", Effect("skilled hit"));
    abilities._heal = PutEffect(holder, "heal", Effect("healing"));
    abilities._axe = PutEffect(holder, "axe", Effect("skilled chips"));
    abilities._pickaxe = PutEffect(holder, "pickaxe", Effect("skilled chips"));
    abilities._gathering = PutEffect(holder, "gathering", Effect("skilled gathering"));
    abilities._foodGathering = PutEffect(holder, "food gathering", Effect("skilled foraging"));
    return abilities;
}

/// The template's markers: the summon sign that summoned and bought colonists show, the feet, and the holders.
void PutMarkers(SceneObject& object, Character& character) {
    SceneObject& sign = object.AddChild("summon sign", Vec3{0, 0.03f, 0});
    sign.Add<SummonSign>();
    sign.Add<ModelRenderer>("summon_sign")._castsShadow = false;
    sign.Add<Glow>(1.3f, Color::Hex(0xB98CFF), 0.3f);
    sign.SetActive(false);
    // Both feet follow a joint of the model and differ only in the marker component that tells
    // them apart.
    for (const auto& [joint, name] : {std::pair{"footR", "right foot"}, std::pair{"footL", "left foot"}}) {
        SceneObject& foot = object.AddChild(name);
        foot.Add<JointAttachment>(joint);
        // Compared as a string view because the joint is a plain character pointer, and comparing
        // two of those would compare addresses and not text.
        if (std::string_view{joint} == "footR") {
            foot.Add<RightFoot>();
        } else {
            foot.Add<LeftFoot>();
        }
    }
    character.ActionHolder = object.Add<UnitActionHolder>();
    object.Add<ImYourChild>();
    object.Add<WhatObjToGo>();
}

/// One colonist, hidden: the model with its animator and hand tools, the path agent moved by the clips' root motion,
/// the character with its mover, animator, effects, bubble and fight colliders.
Character& BuildColonist(SceneObject& parent, const Person& person) {
    // The person's id goes into the object's name, the text key of the name and the tap target, so
    // two people built with one id share all three.
    SceneObject& object = parent.AddChild("person " + std::to_string(person.id));
    // Hidden from the start, so the person is complete before being shown, which is left to the
    // caller.
    object.SetActive(false);
    object.Add<ModelRenderer>(person.model);
    Animator& animator = object.Add<Animator>(kController);
    object.Add<BodyIK>();
    NavAgent& agent = object.Add<NavAgent>();
    // The clips drive the walk, so the agent must not also move the body by a speed of its own;
    // the foreman and the lumberjack leave this unset.
    agent._movedByRootMotion = true;
    agent._graphMask = Navigation::GraphMask("work");
    // The body is on the Character layer, while the two fight spheres further down are on the
    // fight layer.
    SphereCollider& body = object.Add<SphereCollider>(0.45f, Vec3{0, 0.6f, 0}, true);
    body.SetLayer(Layers::Index("Character"));

    PutTools(object);
    CharacterEffect& effect = object.Add<CharacterEffect>();
    object.Add<CharacterMover>();
    object.Add<CharacterAnimator>()._animator = animator;
    Character& character = object.Add<Character>();
    character.SetID(person.id);
    // A key into the texts and not the name itself: id 7 gives Characters/loc_char7_name.
    character.Name = "Characters/loc_char" + std::to_string(person.id) + "_name";
    character.Avatar = person.avatar;
    character.Effect = effect;
    character.BackpackView = PutLoad(object);
    character.Abilities = PutAbilities(object);
    character.HealingParticle = PutEffect(object, "healing", Effect("healing"), Vec3{0, 0.3f, 0});
    character.PortalParticle = PutEffect(object, "portal", Effect("portal"), Vec3{0, 0.2f, 0});
    character.UpgradeParticle = PutEffect(object, "upgrade", Effect("upgrade"), Vec3{0, 1.2f, 0});
    // Nothing is captured, and the settings are looked up at each call; each call adds another
    // dust child to the holder it is given.
    character.BoostedRunParticle = [](SceneObject& holder) -> ParticleEffect& {
        return holder.AddChild("dust").Add<ParticleEffect>(Effect("dust"));
    };
    if (person.clickable) {
        character.Clickable = object.Add<CharacterClickable>();
        object.Add<TapTarget>("world/person_" + std::to_string(person.id));
    }

    // Two spheres on children of their own, each beside the component that uses it: the wide one
    // of 4 metres for noticing a fight and the near one of 0.9 metres for starting it.
    SceneObject& detection = object.AddChild("fight detection");
    detection.Add<SphereCollider>(4.f, Vec3{0, 0.6f, 0}, true).SetLayer(Layers::Index("fight"));
    detection.Add<FightDetectionCollider>();
    SceneObject& reach = object.AddChild("fight reach");
    reach.Add<SphereCollider>(0.9f, Vec3{0, 0.6f, 0}, true).SetLayer(Layers::Index("fight"));
    reach.Add<FightStartCollider>();
    BuildHealthBar(object, kHealthBarLift);
    PutMarkers(object, character);
    BuildSpeechBubble(object, kBubbleLift);
    object.AddChild("phrases").Add<UpgradePanelPhrases>()._randomPhrases = Variants(person.remarks);
    return character;
}

/// The foreman, hidden: his own model and animator, walked by the agent at his own pace.
Foreman& BuildForeman(SceneObject& parent) {
    // Follows the same pattern as a colonist but with fewer parts: no tools, load, health bar,
    // fight spheres or tap target.
    SceneObject& object = parent.AddChild("foreman");
    object.SetActive(false);
    object.Add<ModelRenderer>("foreman");
    Animator& animator = object.Add<Animator>("foreman");
    NavAgent& agent = object.Add<NavAgent>();
    agent._graphMask = Navigation::GraphMask("work");
    // The agent has no pace of its own at first, so he does not walk until a speed is set on it.
    agent._speed = 0;
    ForemanMover& mover = object.Add<ForemanMover>();
    mover._agent = agent;
    ForemanAnimator& foremanAnimator = object.Add<ForemanAnimator>();
    foremanAnimator._animator = animator;
    Foreman& foreman = object.Add<Foreman>();
    foreman._mover = mover;
    foreman._animator = foremanAnimator;
    ForemanEmotions& emotions = object.Add<ForemanEmotions>();
    // The emotions are filled before the foreman receives them.
    FillForemanEmotions(emotions);
    foreman._emotions = emotions;
    foreman._dialogue = BuildSpeechBubble(object, kBubbleLift);
    // His sign is a portal effect on a child, unlike the modelled sign of the colonists, and it is
    // hidden until it is needed.
    SceneObject& sign = object.AddChild("summon sign", Vec3{0, 0.05f, 0});
    sign.Add<ParticleEffect>(Effect("portal"));
    sign.SetActive(false);
    foreman._summonSign = sign;
    return foreman;
}

/// A marker that an agent goes to and the point it faces there, from [x, z, look x, look z].
Point& PutPoint(SceneObject& parent, const std::string& name, const Data& place) {
    // For example, [3, 5, 3, 0] puts the marker at x 3, z 5 and makes the agent face x 3, z 0. A
    // list of another length is refused before its numbers are used.
    const std::vector<float> at = place.Floats();
    if (at.size() != 4) place.Fail("a point is [x, z, look x, look z]");
    SceneObject& object = parent.AddChild(name, OnGround({at[0], at[1]}));
    Point& point = object.Add<Point>();
    // The look point is a sibling of the marker and not its child, so both pairs of numbers are
    // read in the parent's space.
    point._lookAtPoint = parent.AddChild(name + " look", OnGround({at[2], at[3]}));
    return point;
}

void PutForeman(SceneObject& rosterObject, CharactersContainer& roster, const Data& foreman) {
    foreman.AllowOnly({"spawn", "idle", "raid"});
    // Only the way to build him is stored; no foreman exists until the roster calls this.
    roster._foremanTemplate = [](SceneObject& parent) -> Foreman& { return BuildForeman(parent); };
    roster._foremanSpawnPoint = rosterObject.AddChild("foreman spawn", OnGround(foreman["spawn"].Vector2()));
    int i = 0;
    for (const Data& place : foreman.Items("idle")) {
        // The idle points keep the order of the content and are numbered from 0 in their names.
        roster._foremanIdlePoints.emplace_back(&PutPoint(rosterObject, "foreman point " + std::to_string(i++), place));
    }
    roster._foremanRaidPoint = PutPoint(rosterObject, "foreman shelter", foreman["raid"]);
}

/// The forester's lumberjack, hidden: his woodsman model on the colonist's clips under his own controller, walked by
/// the agent at his own pace, with the axe, the load on his pack and his bubble.
Lumberjack& BuildLumberjack(SceneObject& parent, float speed, int phrases) {
    // Shares the tools, load and bubble with the colonists but is no Character: he has his own
    // mover, animator and work component, and no health bar or fight spheres.
    SceneObject& object = parent.AddChild("lumberjack");
    object.SetActive(false);
    object.Add<ModelRenderer>("lumberjack");
    object.Add<Animator>("lumberjack");
    object.Add<BodyIK>();
    NavAgent& agent = object.Add<NavAgent>();
    agent._graphMask = Navigation::GraphMask("work");
    // The speed comes from the map's section, where PutLumberjack has already checked that it is
    // above 0.
    agent._speed = speed;
    PutTools(object);
    object.Add<LumberMover>();
    object.Add<LumberAnimator>();
    Lumberjack& lumberjack = object.Add<Lumberjack>();
    lumberjack._resources = PutLoad(object);
    lumberjack._dialogueUI = BuildSpeechBubble(object, kBubbleLift);
    lumberjack._messages = Variants(phrases);
    return lumberjack;
}

void PutLumberjack(SceneObject& rosterObject, CharactersContainer& roster, const Data& lumberjack, int phrases) {
    lumberjack.AllowOnly({"spawn", "idle", "unloading", "speed"});
    const float speed = lumberjack["speed"].Float();
    // Written as a negation so that a value that is not a number is refused too, along with 0 and
    // negative speeds.
    if (!(speed > 0)) lumberjack["speed"].Fail("the lumberjack walks at more than 0 metres a second");
    // Speed and phrase count are captured by value, since the roster calls this after
    // PutLumberjack has returned.
    roster._lumberjackTemplate = [speed, phrases](SceneObject& parent) -> Lumberjack& {
        return BuildLumberjack(parent, speed, phrases);
    };
    roster._lumberjackSpawnPoint = rosterObject.AddChild("lumberjack spawn", OnGround(lumberjack["spawn"].Vector2()));
    roster._lumberjackIdlePoint = PutPoint(rosterObject, "lumberjack rest", lumberjack["idle"]);
    roster._lumberjackUnloadingPoint = PutPoint(rosterObject, "lumberjack unloading", lumberjack["unloading"]);
}

// The function keeps its own copy of the person, so it can be called at any later time and as
// often as needed, building a new colonist each time.
Template<Character> Colonist(Person person) {
    return [person](SceneObject& parent) -> Character& { return BuildColonist(parent, person); };
}

// Makes one template for each id, in the order of `ids`, so a place in the result matches the
// place in the map's list. Both the people and the helpers are searched, and an id that is in
// neither is refused.
std::vector<Template<Character>> Templates(const Data& people, const std::vector<int>& ids, bool clickable) {
    std::vector<Template<Character>> templates;
    for (int id : ids) {
        const Data* found = nullptr;
        for (const char* list : {"people", "helpers"}) {
            for (const Data& person : people.Items(list)) {
                if (person["id"].Int() == id) found = &person;
            }
        }
        if (!found) people.Fail("no person has the id " + std::to_string(id));
        // The keys are checked only for people that the map uses. The captive key is accepted but
        // plays no part in the template.
        found->AllowOnly({"id", "model", "avatar", "remarks", "captive"});
        templates.push_back(Colonist(
            {id, (*found)["model"].String(), (*found)["avatar"].String(), found->Int("remarks", 0), clickable}));
    }
    return templates;
}

}  // namespace

// Builds two portals of the same make, one for the usual arrivals and one for the shop's, and
// gives the component the effect and the landing of both.
SpawnPortal& PutPortal(SceneObject& roster, const Data& portal) {
    portal.AllowOnly({"default", "shop"});
    SceneObject& object = roster.AddChild("portal");
    SpawnPortal& spawn = object.Add<SpawnPortal>();
    const auto put = [&object](const Data& place, const std::string& name) {
        place.AllowOnly({"at", "height", "landing"});
        // The portal hangs at its own height, while its landing is on the ground at a separate
        // position.
        SceneObject& effect = object.AddChild(name, OnGround(place["at"].Vector2(), place["height"].Float()));
        ParticleEffect& swirl = effect.Add<ParticleEffect>(Effect("portal"));
        effect.Add<ModelRenderer>("spawn_portal")._castsShadow = false;
        effect.Add<Glow>(2.6f, Color::Hex(0xB98CFF), 0.35f);
        effect.SetActive(false);
        // The landing is not a child of the effect, so it stays active while the portal is hidden.
        SceneObject& landing = object.AddChild(name + " landing", OnGround(place["landing"].Vector2()));
        return std::pair<ParticleEffect*, SceneObject*>{&swirl, &landing};
    };
    const auto [defaultPortal, defaultLanding] = put(portal["default"], "default portal");
    const auto [shopPortal, shopLanding] = put(portal["shop"], "shop portal");
    spawn._defaultPortal = defaultPortal;
    spawn._defaultSpawnPoint = defaultLanding;
    spawn._shopPortal = shopPortal;
    spawn._shopSpawnPoint = shopLanding;
    return spawn;
}

namespace {

std::vector<Ref<SceneObject>> PutPoints(SceneObject& parent, const std::string& name, const Data& points) {
    std::vector<Ref<SceneObject>> placed;
    int i = 0;
    for (const Data& at : points.Items()) {
        placed.emplace_back(&parent.AddChild(name + " " + std::to_string(i++), OnGround(at.Vector2())));
    }
    return placed;
}

// Only the number of variants of each phrase is read, and the lists are sized by it. The keys
// nores and forester are allowed here because they are in the same section, but PutColonists reads
// them.
RandomPhrase& PutPhrases(SceneObject& root) {
    const Data& counts = Content::Load("characters/people.yaml")["phrases"];
    counts.AllowOnly({"enterChar", "exitChar", "rescue", "startph", "for_startRaid", "for_waitBuild", "for_startBuild",
                      "for_stopBuild", "nores", "forester"});
    RandomPhrase& phrases = root.AddChild("phrases").Add<RandomPhrase>();
    phrases._landPhrases = Variants(counts["enterChar"].Int());
    phrases._goAwayPhrases = Variants(counts["exitChar"].Int());
    phrases._rescuePhrases = Variants(counts["rescue"].Int());
    phrases._startLandingPhrases = Variants(counts["startph"].Int());
    phrases._startRaidPhrases = Variants(counts["for_startRaid"].Int());
    phrases._waitForBuildingPhrases = Variants(counts["for_waitBuild"].Int());
    phrases._startBuildingPhrases = Variants(counts["for_startBuild"].Int());
    phrases._stopBuildingPhrases = Variants(counts["for_stopBuild"].Int());
    return phrases;
}

}  // namespace

// Needs a gathering world with its nodes and idle place already set, and gives it the character
// stats in return. The result still has to go to RegisterColonists for the registry to know of it.
Colonists PutColonists(SceneObject& root, const Data& colonists, GatheringWorld& world) {
    colonists.AllowOnly({"start", "portal", "raidPoints", "finalPortal", "regular", "rewarded", "shop", "native",
                         "foreman", "lumberjack"});
    const Data& people = Content::Load("characters/people.yaml");

    SceneObject& object = root.AddChild("characters");
    // The roster's object stays hidden while its points, templates and pools are filled in, and is
    // shown near the end.
    object.SetActive(false);
    world.stats = &PutCharacterStats(object, Content::Load("characters/stats.yaml"));
    CharactersContainer& roster = object.Add<CharactersContainer>();
    // RegisterColonists finds this child by its name, so the two spellings must stay the same.
    object.AddChild("ParticleHandler");
    PutPortal(object, colonists["portal"]);
    roster._startSpawnPoint = object.AddChild("start", OnGround(colonists["start"].Vector2()));
    roster._raidIdlePoints = PutPoints(object, "raid point", colonists["raidPoints"]);
    roster._finalPortal = object.AddChild("final portal", OnGround(colonists["finalPortal"].Vector2()));
    // Only the regular colonists can be tapped; the rewarded, shop and native ones are built
    // without the click component.
    roster._regularTemplates = Templates(people, colonists["regular"].Ints(), true);
    roster._rewardedTemplates = Templates(people, colonists["rewarded"].Ints(), false);
    roster._shopTemplates = Templates(people, colonists["shop"].Ints(), false);
    // The list holds the single native id, so the first template is the only one.
    roster._aborigineTemplate = Templates(people, {colonists["native"].Int()}, false).front();
    roster._regularPool = object.Add<RegularCharacterPool>();
    roster._rewardedPool = object.Add<RewardedCharacterPool>();
    roster._characterEmotions = object.Add<CharacterEmotions>();
    // Fills the component through the roster's reference, so it must follow the assignment above.
    FillCharacterEmotions(*roster._characterEmotions);
    PutForeman(object, roster, colonists["foreman"]);
    PutLumberjack(object, roster, colonists["lumberjack"], people["phrases"]["forester"].Int());
    roster._noResourcePhrases = Variants(people["phrases"]["nores"].Int());

    // The task system is on an object of its own beside the characters, so it is not hidden along
    // with them while they are set up.
    TaskSystemBase& tasks = root.AddChild("tasks").Add<TaskSystemBase>();
    tasks._chars = roster;
    tasks._reourcePoints = world.nodes;
    tasks._idlePlace = world.idlePlace;
    // By now the roster and the task system are connected to each other's data, so what starts
    // with this object finds them filled.
    object.SetActive(true);
    return {roster, tasks, PutPhrases(root)};
}

// Kept apart from the building so that the caller decides when the registry learns of the
// colonists. It only passes on references, and PutColonists must have run first.
void RegisterColonists(const Colonists& colonists, InstanceCollection& registry) {
    registry._charactersContainer = colonists.roster;
    registry._taskSystem = colonists.tasks;
    registry._particleHandler = colonists.roster.Object().FindDescendant("ParticleHandler");
    registry._randomPhrase = colonists.phrases;
}

// Builds one person at once, outside the roster, through the same template as the others. The
// person can be tapped, comes back hidden, and may be from the people or the helpers; an unknown
// id is refused.
Character& PutPerson(SceneObject& parent, int id) {
    return Templates(Content::Load("characters/people.yaml"), {id}, true).front()(parent);
}
