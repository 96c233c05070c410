#include "scenes/ExitPortal.h"

#include "characters/CharactersContainer.h"
#include "economy/TaskSystemBase.h"
#include "frame/OpenCloseSelf.h"
#include "frame/Portal.h"
#include "frame/PortalUI.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "scenes/Elements.h"
#include "scenes/Interface.h"

namespace {

constexpr Vec2 kWindowSize{480, 560};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
// What a tap on the end portal can hit, in metres over its foot.
constexpr Vec3 kTapBox{3.8f, 4.4f, 2.4f};

/// Where the band leaves the island: the end portal's own building stands there, so this place adds only what makes
/// it the way out. Its front looks along -z, its back away from the island's middle.
SceneObject& PutWayOut(SceneObject& root, Vec3 at) {
    SceneObject& place = root.AddChild("exit portal", at);
    const Vec3 away{at.x, 0, at.z};
    if (Length(away) > 1e-3f) place.SetLocalRotation(Yaw(YawOf(away)));
    return place;
}

/// The end-of-location window: a picture of the voyage, a few warm words and the button that sends everyone off.
OpenCloseSelf& PutWindow(SceneObject& canvas, TaskSystemBase& tasks) {
    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindow(canvas, "portal", "Portal/title", kWindowSize, &page);

    SceneObject& badge = Element(*page, "badge", kTop, {0, -112}, {150, 150});
    PanelStyle disc = Gradient(Color::Hex(0xC48CFF), Color::Hex(0x5B35AE), 75);
    disc.outline = 3;
    badge.Add<Panel>(disc);
    Filled(badge, "icon", 28).Add<Image>("⛵", 2.f);

    Text& text = Label(Element(*page, "text", kTop, {0, -290}, {400, 150}), "", 22, kPageText, false);
    text.SetWrap(true);
    text.SetKey("Portal/text");

    SceneObject& buttonObject = Element(*page, "travel", kBottom, {0, 70}, {300, 84});
    buttonObject.Add<Panel>(PanelStyle::Button(Skins::kGreen, 22, true));
    buttonObject.Add<TapTarget>("portal/confirm");
    Label(Filled(buttonObject, "text", 10), "", 30).SetKey("Portal/travel");
    Button& button = buttonObject.Add<Button>();
    button._onClick.Bind(tasks, [&tasks, &window] {
        window.Close();
        tasks.GoToPortalFinishGame();
    });
    return window;
}

}  // namespace

ExitPortal PutExitPortal(SceneObject& root, SceneObject& canvas, CharactersContainer& roster, TaskSystemBase& tasks) {
    SceneObject* point = roster._finalPortal;
    SceneObject& arch = PutWayOut(root, point ? point->Position() : Vec3{0});

    arch.SetActive(false);
    Portal& portal = arch.Add<Portal>();
    portal.characters = roster;
    arch.Add<PortalFinishGame>();

    SceneObject& tappable = arch.AddChild("tap", Vec3{0, kTapBox.y / 2, 0});
    BoxCollider& box = tappable.Add<BoxCollider>(kTapBox);
    box.SetLayer(Layers::Index("clickable"));
    tappable.Add<TapTarget>("world/portal");
    PortalUI& portalUI = tappable.Add<PortalUI>();
    OpenCloseSelf& window = PutWindow(canvas, tasks);
    portalUI.rebordWindow = window;
    arch.SetActive(true);
    return {portal, portalUI, window};
}
