#include "scenes/ExitPortal.h"

#include "characters/CharactersContainer.h"
#include "economy/TaskSystemBase.h"
#include "frame/OpenCloseSelf.h"
#include "frame/Portal.h"
#include "frame/PortalUI.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Glow.h"
#include "platform/render/Light.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "scenes/Effects.h"
#include "scenes/Elements.h"
#include "scenes/Interface.h"

namespace {

constexpr const char* kModel = "exit_portal";
constexpr Vec2 kWindowSize{480, 560};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
// The arch's opening, in metres over its foot: where the veil glows and what a tap can hit.
constexpr Vec3 kVeilCentre{0, 2.1f, 0};
constexpr Vec3 kTapBox{3.8f, 4.4f, 1.2f};
constexpr Color kVeilGlow = Color::Hex(0xB98CFF);

/// The arch with its glow, its violet lamp for the night and the motes that rise in its veil.
SceneObject& PutArch(SceneObject& root, Vec3 at) {
    SceneObject& arch = root.AddChild("exit portal", at);
    // The model's front looks along -z: its back turns away from the island's middle.
    const Vec3 away{at.x, 0, at.z};
    if (Length(away) > 1e-3f) arch.SetLocalRotation(Yaw(YawOf(away)));
    arch.Add<ModelRenderer>(kModel, ModelRenderer::Recolour{}, true);
    SceneObject& veil = arch.AddChild("veil", kVeilCentre);
    veil.Add<Glow>(1.7f, kVeilGlow, 0.5f);
    veil.Add<Light>(Light::Kind::Lamp, Vec3(1.1f, 0.55f, 1.9f), 6.5f);
    arch.AddChild("motes", Vec3{0, 0.4f, 0}).Add<ParticleEffect>(Effect("veil motes"), true);
    return arch;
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
    SceneObject& arch = PutArch(root, point ? point->Position() : Vec3{0});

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
