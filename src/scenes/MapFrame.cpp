#include "scenes/MapFrame.h"

#include <cmath>
#include <string>

#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/LoaderStats.h"
#include "combat/FadeEnemyCollider.h"
#include "economy/CraftEffect.h"
#include "economy/CraftManager.h"
#include "economy/Wallet.h"
#include "frame/ActionMessage.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/BackHomeButton.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/ClearPrefs.h"
#include "frame/CrystalBob.h"
#include "frame/DayNightIndicator.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/FadeRadiusSetter.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/HudViews.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PanZoomPersp.h"
#include "frame/SkipNight.h"
#include "frame/TimerNightEvent.h"
#include "platform/camera/Camera.h"
#include "platform/camera/TouchCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Content.h"
#include "platform/core/Format.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Ads.h"
#include "scenes/Advice.h"
#include "scenes/Bosses.h"
#include "scenes/CharacterWindow.h"
#include "scenes/Colonists.h"
#include "scenes/CraftEffects.h"
#include "scenes/CraftWindow.h"
#include "scenes/Elements.h"
#include "scenes/ExitPortal.h"
#include "scenes/Gathering.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "scenes/Loot.h"
#include "scenes/SpellPanel.h"
#include "scenes/Tutorial.h"
#include "scenes/UpgradeWindows.h"
#include "services/DialogCraft.h"
#include "services/RateUs.h"

namespace {

// The zones' sizes are tenths of their object's scale: a trigger of size / 10 on an object scaled 10 spans the size.
constexpr float kZoneObjectScale = 10;
// Flat, so that its height never decides the ball's size: only the zone's radius does.
constexpr Vec3 kEnemyRingStartScale{0.15f, 0.01f, 0.15f};
// Seconds of the change of light between day and night.
constexpr float kLightChangeSeconds = 3;

Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }

/// Keeps the values that the clock's rules need: a day longer than the tutorial's clock, a lead that the countdown can
/// show, a night that fits before the next announce and outlasts the skip button, a plane inside the night.
void CheckClock(const Data& clock, const DayNightModel& model, float skipShowing) {
    if (model.durationDaySeconds <= 525)
        clock.Fail("the day must be longer than 525 s, where the tutorial's clock ends");
    if (model.timerBeforeEvent < 22 || model.timerBeforeEvent > 121)
        clock.Fail("the announce lead must be 22 to 121 s");
    if (model.durationNightSeconds > model.timeToCallEventByDay - model.timerBeforeEvent) {
        clock.Fail("the night must be no longer than the announce second, or raids and bosses never alternate");
    }
    if (static_cast<float>(model.durationNightSeconds) <= skipShowing + 11) {
        clock.Fail("the night must outlast the skip button by more than 11 s");
    }
    if (model.timerForPlane > 10) clock.Fail("the plane lead must be at most 10 s");
}

/// The ring at which enemies feel the main zone: a ball of radius 1 that the zone scales flat to its own size and a
/// little more, so that they burn just before they reach the light.
void PutEnemyRing(SceneObject& zone) {
    SceneObject& ring = zone.AddChild("enemy ring");
    ring.SetLocalScale(kEnemyRingStartScale);
    ring.Add<FadeEnemyCollider>();
    ring.Add<SphereCollider>(1.0f, Vec3{0}, true).SetLayer(Layers::Index("zone"));
}

/// The main zone around the centre of the colony, published to shader slot 0.
FadingObject& PutZone(SceneObject& root, const Data& zone) {
    zone.AllowOnly({"centre", "startDistance", "slot", "damage", "hitDelay"});
    SceneObject& object = root.AddChild("main zone", OnGround(zone["centre"].Vector2()));
    object.SetLocalScale(kZoneObjectScale);
    FadingObject& fading = object.Add<FadingObject>();
    fading.cristal = root.FindInChildren<CrystalBob>(true);
    fading.startDistance = zone["startDistance"].Float();
    if (fading.startDistance <= 2) zone.Fail("the start distance must be above 2");
    fading.damage = zone.Int("damage", 1);
    fading.hitDelay = zone.Float("hitDelay", 2);
    object.AddChild("shader slot").Add<FadeRadiusSetter>().id = zone["slot"].Int();
    PutEnemyRing(object);
    return fading;
}

struct CameraRig {
    TouchCamera* touch = nullptr;
    TouchCameraInput* input = nullptr;
    VirtualCamera* normal = nullptr;
    VirtualCamera* follower = nullptr;
    TargetGroup* group = nullptr;
    SceneObject* home = nullptr;
};

/// The main camera, the normal camera that the player drags and pinches, looking toward +z at the focus from
/// `viewAhead` metres back, and the follower camera with its target group.
CameraRig PutCameras(SceneObject& root, const Data& camera) {
    camera.AllowOnly({"focus", "pitch", "viewAhead", "zoom", "zoomByLevel", "followDistance", "followFieldOfView"});
    CameraRig rig;
    const float pitchDegrees = camera["pitch"].Float();
    const Quat pitch = Euler({pitchDegrees, 0, 0});
    const Vec3 focus = OnGround(camera["focus"].Vector2());
    const float distance = camera["viewAhead"].Float() / std::cos(Radians(pitchDegrees));
    root.AddChild("main camera").Add<Camera>();
    const Vec3 at = focus - pitch * kForward * distance;
    rig.home = &root.AddChild("camera home", at);
    SceneObject& normal = root.AddChild("touch camera");
    normal.SetRotation(pitch);
    normal.SetPosition(at);
    rig.normal = &normal.Add<VirtualCamera>();
    rig.normal->_fieldOfView = static_cast<float>(camera["zoomByLevel"].Ints().at(0));
    rig.normal->SetPriority(1);
    rig.touch = &normal.Add<TouchCamera>();
    const Vec2 zoom = camera["zoom"].Vector2();
    rig.touch->SetZoomLimits(zoom.x, zoom.y);
    rig.input = &normal.Add<TouchCameraInput>();
    rig.input->_camera = rig.touch;
    SceneObject& follower = root.AddChild("follower camera", at);
    follower.SetRotation(pitch);
    rig.follower = &follower.Add<VirtualCamera>();
    rig.follower->_fieldOfView = camera["followFieldOfView"].Float();
    rig.follower->_distance = camera["followDistance"].Float();
    rig.follower->SetPriority(0);
    rig.group = &root.AddChild("followed").Add<TargetGroup>();
    return rig;
}

DayNightModel& PutClock(SceneObject& root, const Data& clock, const Hud& hud, FadingObject& zone) {
    clock.AllowOnly({"day", "night", "event", "announce", "planeLead", "skipShowing"});
    SceneObject& object = root.AddChild("day night");
    DayNightModel& model = object.Add<DayNightModel>();
    model.durationDaySeconds = clock["day"].Int();
    model.durationNightSeconds = clock["night"].Int();
    model.timeToCallEventByDay = clock["event"].Int();
    model.timerBeforeEvent = clock["announce"].Int();
    model.timerForPlane = clock["planeLead"].Int();
    const float skipShowing = clock["skipShowing"].Float();
    CheckClock(clock, model, skipShowing);

    DayNightIndicator& indicator = hud.root->Add<DayNightIndicator>();
    indicator.slider = hud.daySlider;
    indicator.dayNum = hud.dayText;
    indicator.iconMoon = hud.moon;
    model.indicator = &indicator;

    TimerNightEvent& night = hud.night->Add<TimerNightEvent>();
    night.textTimer = hud.nightText;
    night.slider = hud.nightSlider;
    night.fadingCrystal = &zone;
    model.timerNight = &night;
    return model;
}

/// The light follows the phase: the day's at dawn, the night's at nightfall.
void FollowPhaseWithLight(DayNightModel& model) {
    model.PhaseChanged.Bind(model, [&model](CurrentTypeOfTime phase) {
        const Environment from = Render::CurrentEnvironment();
        const Environment to = phase == CurrentTypeOfTime::Night ? Environment::Night() : Environment::Day();
        Tweens::Value(model, 0, 1, kLightChangeSeconds,
                      [from, to](float share) { Render::SetEnvironment(Lerp(from, to, share)); });
    });
}

FadingManager& PutTerritory(SceneObject& root, const Data& territory, const Hud& hud, FadingObject& zone,
                            PanZoomPersp& panZoom) {
    territory.AllowOnly({"maxLevel", "levels", "wakePoint"});
    // The first colonist of a new game walks up to the manager to wake the crystal.
    SceneObject& object = root.AddChild("territory", OnGround(territory["wakePoint"].Vector2()));
    object.SetActive(false);
    FadingManager& manager = object.Add<FadingManager>();
    manager.maxLevel = territory["maxLevel"].Int();
    for (const Data& row : territory.Items("levels")) {
        row.AllowOnly({"crafts", "grow"});
        manager.levelsRequirements.push_back({0, row["crafts"].Int(), row["grow"].Float()});
    }
    if (static_cast<int>(manager.levelsRequirements.size()) < manager.maxLevel - 1) {
        territory.Fail("every level below the last needs a row");
    }
    manager.CreateData();
    manager.fadingObject = &zone;
    manager.prorgessBar = hud.territoryBar;
    manager.levelText = hud.levelText;
    manager.panZoom = &panZoom;
    return manager;
}

}  // namespace

Hud PutMapFrame(SceneAssembly& assembly, const Data& map, const GatheringWorld& world, const Colonists& colonists,
                CraftManager& crafts) {
    SceneObject& root = assembly.root;
    SceneObject& services = root.AddChild("services");
    EventManager& bus = services.Add<EventManager>();
    InstanceCollection& registry = services.Add<InstanceCollection>();
    assembly.createFirst.insert(assembly.createFirst.begin(), {&bus, &registry});
    // Apart: a second facade of an earlier scene would take its object with it.
    root.AddChild("analytics").Add<AllAnalytics>();
    SceneObject& audio = root.AddChild("audio");
    audio.Add<AudioManager>().sounds = AudioManager::ReadSounds(Content::Load("sounds/sounds.yaml"));
    // Each island has its own ambience, one of the biomes' sounds; apart from the audio manager, which outlives it.
    const Data& ambience = map["ambience"];
    ambience.OneOf({"forest", "snow", "desert"});
    root.AddChild("ambience").Add<SmoothSurroudings>()._startWith = ambience.String();

    const CameraRig rig = PutCameras(root, map["camera"]);
    Hud hud = PutHud(root);
    PutStorageCounters(hud, *world.storages);
    FadingObject& zone = PutZone(root, map["zone"]);

    PanZoomPersp& panZoom = root.AddChild("pan zoom").Add<PanZoomPersp>();
    panZoom.touchCamera = rig.touch;
    panZoom.home = rig.home;
    panZoom._maxFovLevels = map["camera"]["zoomByLevel"].Ints();
    BackHomeButton& back = hud.homeHolder->Add<BackHomeButton>();
    back.panZoom = &panZoom;
    back.button = hud.homeButton;

    FadingManager& territory = PutTerritory(root, map["territory"], hud, zone, panZoom);
    DayNightModel& clock = PutClock(root, map["clock"], hud, zone);
    FollowPhaseWithLight(clock);
    SkipNight& skip = hud.skipHolder->Add<SkipNight>();
    skip.showingTime = map["clock"]["skipShowing"].Float();
    skip.btn = &hud.skipButton->Object();

    CameraController& cameras = root.AddChild("camera controller").Add<CameraController>();
    cameras.normalCamera = rig.normal;
    cameras.followerCamera = rig.follower;
    cameras.targetGroup = rig.group;
    cameras.crystalPosition = &zone.Object();

    CanvasUIScreens& screens = hud.root->Parent()->Add<CanvasUIScreens>();
    screens._nightTimer = hud.night;
    screens._safeZoneDisplay = hud.root;
    const MapInterface interface = PutMapInterface(root, *hud.canvas, screens);
    OpenCloseSelf& settings = PutSettings(root, hud);
    const ExitPortal exit = PutExitPortal(root, *hud.canvas, colonists.roster, colonists.tasks);
    const CharacterWindow characterWindow = PutCharacterWindow(*hud.canvas, screens);
    // The saved skills go onto characters that the roster has spawned at its own start.
    assembly.startLast.push_back(&characterWindow.loader);
    Wallet& wallet = root.AddChild("wallet").Add<Wallet>();
    PutLoot(root, map["loot"], hud, registry, wallet);
    registry._wallet = &wallet;
    const CraftWindow craftWindow = PutCraftWindow(hud, registry);
    HandCraftWindowTo(crafts, craftWindow);
    const UpgradeWindows upgradeWindows = PutUpgradeWindows(assembly, hud, registry);
    PutSpellPanel(hud, registry);

    SceneObject& location = root.AddChild("location");
    LoadNextLocation& switcher = location.Add<LoadNextLocation>();
    switcher.clearPrefs = &location.Add<ClearPrefs>();

    registry._dayNightModel = &clock;
    registry._skipNight = &skip;
    registry._fadingManager = &territory;
    registry._cameraController = &cameras;
    registry._canvasUIScreens = &screens;
    registry._actionMessage = &interface.banner;
    registry._dragPinchCamera = rig.touch;
    registry._dragPinchInput = rig.input;
    registry._loadNextLocation = &switcher;
    registry._craftManager = &crafts;
    registry._characterStats = world.stats;
    RegisterColonists(colonists, registry);
    PutTimedEvents(root, hud, registry);
    CraftEffect& craftEffects = PutCraftEffects(root, map["craftEffects"], registry, territory, exit.window);
    craftEffects._boostBtn = &upgradeWindows.buffButton;
    craftEffects._bntCharacterUpgrades = &upgradeWindows.upgradeButton;
    craftEffects._craftManager = &crafts;
    SceneObject& advertising = root.AddChild("ads and ratings");
    PutAds(advertising, *hud.canvas, *hud.root);
    RateUs& rateUs = advertising.Add<RateUs>();
    PutRateUs(rateUs, *hud.canvas, settings.Object().Get<SettingsWindow>());
    craftEffects._rateUs = &rateUs;
    registry._dialogCraft = &PutAdvice(*hud.canvas);
    crafts._craftEffect = &craftEffects;
    PutTutorial(assembly, registry, craftWindow, upgradeWindows);

    // The manager numbers the zones when it is shown, after all of them stand.
    territory.Object().SetActive(true);
    return hud;
}
