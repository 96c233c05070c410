#include "scenes/TestScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/IdlePlace.h"
#include "combat/Enemy.h"
#include "frame/AudioManager.h"
#include "frame/FadeRadiusSetter.h"
#include "frame/TestTools.h"
#include "platform/camera/Camera.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/physics/Collider.h"
#include "platform/render/Glow.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Colonists.h"
#include "scenes/Elements.h"
#include "scenes/Enemies.h"
#include "scenes/Gathering.h"
#include "scenes/Hud.h"
#include "scenes/Map.h"

namespace {

// In units at 540 wide: the title pill along the top, and the form's card low on the screen with its two lines and
// its button.
constexpr Vec2 kTitleSize{300, 48};
constexpr float kTitleTop = 28;
constexpr Vec2 kFormSize{460, 214};
constexpr float kFormBottom = 36;
constexpr Vec2 kLineSize{400, 40};
constexpr float kFirstLine = -38;
constexpr float kLineStep = 50;
constexpr Vec2 kButtonSize{220, 62};
constexpr float kButtonBottom = 20;
constexpr Color kPillColor = Color::Hex(0x211840, 0.74f);
// Metres the idle place's trigger reaches past its farthest place.
constexpr float kIdlePlaceMargin = 1;

Vec3 OnGround(Vec2 at, float height = 0) { return {at.x, height, at.y}; }

void PutCamera(SceneObject& root, const Data& camera) {
    camera.AllowOnly({"focus", "pitch", "viewAhead", "fieldOfView"});
    const float pitchDegrees = camera["pitch"].Float();
    const Quat pitch = Euler({pitchDegrees, 0, 0});
    const float distance = camera["viewAhead"].Float() / std::cos(Radians(pitchDegrees));
    SceneObject& object = root.AddChild("camera");
    object.SetRotation(pitch);
    object.SetPosition(OnGround(camera["focus"].Vector2()) - pitch * Vec3{0, 0, 1} * distance);
    object.Add<Camera>()._fieldOfView = camera["fieldOfView"].Float();
}

/// The lit ground round the fire: the mist's zone of shader slot 0, published as the scene is put together, so that
/// no zone's rules come with it.
void PutLitGround(SceneObject& root, float radius) {
    if (!(radius > 0)) throw StartError("the test scene's lit ground needs a radius");
    FadeRadiusSetter& setter = root.AddChild("lit ground").Add<FadeRadiusSetter>();
    setter.distance = radius;
    setter.Init(nullptr);
}

/// The places by the fire that the people come back to after a fight, apart from where they stood at first, so that
/// nobody comes back onto someone who never left; they face `lookAt`.
void PutIdlePlace(SceneObject& root, const Data& places, Vec2 lookAt) {
    SceneObject& object = root.AddChild("idle place");
    AroundPlacer& placer = object.Add<AroundPlacer>();
    placer.SetCentre(&object.AddChild("look", OnGround(lookAt)));
    float reach = 0;
    for (const Data& place : places.Items()) {
        const Vec3 at = OnGround(place.Vector2());
        placer.AddPosition(object.AddChild("place", at));
        reach = std::max(reach, Length(at));
    }
    if (places.Items().empty()) places.Fail("the people need a place to come back to");
    object.Add<IdlePlace>().SetAroundPlacer(&placer);
    object.Add<SphereCollider>(reach + kIdlePlaceMargin);
}

/// The roster in test mode with the shared stats and the particle parent, its people standing where the data puts
/// them, each with its stat setter, and the activator that lands them.
TestCharacterActivator& PutPeople(SceneObject& root, const Data& people, Vec2 lookAt) {
    SceneObject& object = root.AddChild("characters");
    CharacterStats& stats = PutCharacterStats(object, Content::Load("characters/stats.yaml"));
    CharactersContainer& roster = object.Add<CharactersContainer>();
    SceneObject& particles = object.AddChild("ParticleHandler");
    for (const Data& person : people.Items()) {
        person.AllowOnly({"id", "at", "damage", "health"});
        Character& character = PutPerson(object, person["id"].Int());
        const Vec3 at = OnGround(person["at"].Vector2());
        character.Object().SetPosition(at);
        character.Object().LookAt(OnGround(lookAt));
        CharacetrStatSetter& setter = character.Object().Add<CharacetrStatSetter>();
        setter.Damage = person["damage"].Int();
        setter.Health = person["health"].Int();
        if (setter.Health < 1) person["health"].Fail("a test character needs health");
        character.Object().SetActive(true);
    }
    if (people.Items().empty()) people.Fail("the test needs a character");
    TestCharacterActivator& activator = root.AddChild("test activator").Add<TestCharacterActivator>();
    activator.particleHandler = &particles;
    activator.stats = &stats;
    activator.roster = &roster;
    return activator;
}

void PutEnemies(SceneObject& root, const Data& enemies) {
    SceneObject& object = root.AddChild("enemies");
    for (const Data& enemy : enemies.Items()) {
        enemy.AllowOnly({"kind", "at"});
        PutCreature(object, enemy["kind"], OnGround(enemy["at"].Vector2())).Object().SetActive(true);
    }
    if (enemies.Items().empty()) enemies.Fail("the test needs a creature");
}

/// A caption on the left and its value in a pill on the right, a dash until the value comes.
Text& PutLine(SceneObject& card, const std::string& name, const std::string& captionKey, float y) {
    SceneObject& line = Element(card, name, {0.5f, 1}, {0, y}, kLineSize);
    Text& caption = Label(Element(line, "caption", {0, 0.5f}, {kLineSize.x * 0.35f, 0}, {kLineSize.x * 0.7f, 30}), "",
                          20, kPageText, false);
    caption.SetKey(captionKey);
    caption.SetAlignment(HorizontalAlign::Left);
    SceneObject& pill = Element(line, "value", {1, 0.5f}, {-60, 0}, {120, kLineSize.y});
    pill.Add<Panel>(PanelStyle::Flat(kPillColor, kLineSize.y / 2));
    return Label(Filled(pill, "text", 4), "–", 22);
}

/// The form's card with its two lines and its button, the model, view and controller wired together.
void PutForm(SceneObject& canvas, SceneObject& root, const Data& form) {
    form.AllowOnly({"multi", "x", "y", "a", "b", "c"});
    SceneObject& card = Element(canvas, "test form", {0.5f, 0}, {0, kFormBottom + kFormSize.y / 2}, kFormSize);
    card.Add<Panel>(WhiteCard());
    Text& first = PutLine(card, "first line", "Test/first", kFirstLine);
    Text& second = PutLine(card, "second line", "Test/second", kFirstLine - kLineStep);
    Button& button = TextButton(card, "calculate", "test/calculate", {0.5f, 0}, {0, kButtonBottom + kButtonSize.y / 2},
                                kButtonSize, Skins::kGreen, "Test/calculate");

    SceneObject& object = root.AddChild("form");
    TestsModel& model = object.Add<TestsModel>();
    TestsView& view = object.Add<TestsView>();
    view.model = &model;
    view.firstText = &first;
    view.secondText = &second;
    TestsController& controller = object.Add<TestsController>();
    controller.model = &model;
    controller.view = &view;
    controller.resultMulti = form["multi"].Int();
    controller.valueX = form["x"].Int();
    controller.valueY = form["y"].Int();
    controller.valueA = form["a"].Int();
    controller.valueB = form["b"].Int();
    controller.valueC = form["c"].Int();
    button._onClick.Add(&controller, &TestsController::Calculate);
}

void PutInterface(SceneObject& root, const Data& form) {
    SceneObject& canvas = root.AddChild("test canvas");
    canvas.Add<UiRect>().Stretch();
    canvas.Add<Canvas>();
    SceneObject& title = Element(canvas, "title", {0.5f, 1}, {0, -kTitleTop - kTitleSize.y / 2}, kTitleSize);
    title.Add<Panel>(PanelStyle::Flat(kPillColor, kTitleSize.y / 2));
    Label(Filled(title, "text", 6), "", 26).SetKey("Test/title");
    PutForm(canvas, root, form);
}

/// The model that keeps the test sound playing while it shows, with its glow, and the sound list it plays from.
void PutSound(SceneObject& root, const Data& sound) {
    sound.AllowOnly({"model", "at", "height", "glow"});
    root.AddChild("audio").Add<AudioManager>().sounds = AudioManager::ReadSounds(Content::Load("sounds/sounds.yaml"));
    SceneObject& object = root.AddChild("test sound", OnGround(sound["at"].Vector2(), sound.Float("height", 0)));
    ModelRenderer& renderer = object.Add<ModelRenderer>(sound["model"].String());
    object.Add<testsound>().renderer = &renderer;
    const Data& glow = sound["glow"];
    glow.AllowOnly({"radius", "colour", "strength"});
    object.Add<Glow>(glow["radius"].Float(), glow["colour"].Colour(), glow["strength"].Float());
}

/// The build switches, and the buildings they show when the build is a test build, hidden until then.
void PutTestBuild(SceneObject& root, const Data& build) {
    build.AllowOnly({"on", "objects"});
    BuildManager& manager = root.AddChild("build").Add<BuildManager>();
    manager.testBuild = build["on"].Bool();
    SceneObject& holder = root.AddChild("test build");
    for (const Data& entry : build.Items("objects")) {
        entry.AllowOnly({"model", "at", "yaw"});
        SceneObject& object = holder.AddHiddenChild(entry["model"].String());
        object.SetPosition(OnGround(entry["at"].Vector2()));
        object.SetLocalRotation(Yaw(entry.Float("yaw", 0)));
        object.Add<ModelRenderer>(entry["model"].String());
        manager.objectsToActivateOnTest.emplace_back(&object);
    }
}

}  // namespace

void AssembleTestScene(SceneAssembly& assembly, const Data& scene) {
    scene.AllowOnly({"environment", "camera", "lit", "props", "sea", "navigation", "people", "idlePlaces", "enemies",
                     "form", "sound", "testBuild"});
    SceneObject& root = assembly.root;
    Render::SetEnvironment(scene["environment"].OneOf({"day", "night"}) == 0 ? Environment::Day()
                                                                             : Environment::Night());
    Testing& testing = root.AddChild("testing").Add<Testing>();
    assembly.createFirst.push_back(&testing);
    Footprints footprints;
    PutProps(root, scene["props"], scene["navigation"]["obstacles"], footprints);
    PutNavigation(scene["navigation"], footprints, Vec2{0});
    PutSea(root, scene["sea"]);
    PutLitGround(root, scene["lit"].Float());
    PutCamera(root, scene["camera"]);
    PutEnemies(root, scene["enemies"]);
    // The people face the camera, which stands on the -z side.
    const Vec2 lookAt{0, -scene["camera"]["viewAhead"].Float()};
    PutIdlePlace(root, scene["idlePlaces"], lookAt);
    PutPeople(root, scene["people"], lookAt);
    PutSound(root, scene["sound"]);
    PutTestBuild(root, scene["testBuild"]);
    PutInterface(root, scene["form"]);
}
