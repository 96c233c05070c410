/*
 * Builds the bar that floats over a fighter: a small canvas of its own with a frame, a fill and a
 * name line, all handed to one HPBar that drives them. The bar is linked to the Fighter on the
 * same object if there is one, and the whole display is switched off last.
 */
#include "scenes/HealthBars.h"

#include "characters/Fighter.h"
#include "combat/HPBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"

namespace {

// Health from empty to full: ember red, amber, then the lawn green of the buttons.
const ColorGradient kHealthColors{{
    {0.f, Color::Hex(0xEA4350)},
    {0.5f, Color::Hex(0xFFB52E)},
    {1.f, Color::Hex(0x6FD63A)},
}};

constexpr int kBarCanvasOrder = 0;  // with the speech bubbles, under the screen

}  // namespace

HPBar& BuildHealthBar(SceneObject& fighter, float lift, bool isBoss) {
    const Vec2 size = isBoss ? Vec2{150, 16} : Vec2{74, 11};
    SceneObject& display = fighter.AddChild("health bar");
    display.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{size.x + 8, size.y + 30}, Vec2{0.5f, 0});
    display.Add<Canvas>(kBarCanvasOrder, true)._lift = Vec3{0, lift, 0};
    HPBar& bar = display.Add<HPBar>();
    bar._healthColor = kHealthColors;

    // Frame and fill share one centre, and the frame is 8 units larger each way, which leaves a
    // rim of 4 around the fill. For the ordinary 74 by 11 bar the frame is 82 by 19.
    SceneObject& frame = Element(display, "frame", Vec2{0.5f, 0}, Vec2{0, size.y / 2 + 4}, size + Vec2{8});
    // Neither frame nor fill catches touches, so a tap on the bar can reach what lies behind it.
    frame.Add<Panel>(PanelStyle::Pill())._catchesTouches = false;
    bar._background = frame.Add<Group>();
    SceneObject& fill = Element(display, "fill", Vec2{0.5f, 0}, Vec2{0, size.y / 2 + 4}, size);
    fill.Add<Slider>(Skins::kGreen, 1.f)._catchesTouches = false;
    bar._fill = fill.Add<Group>();

    SceneObject& name = Element(display, "name", Vec2{0.5f, 0}, Vec2{0, size.y + 18}, Vec2{size.x + 80, 22});
    Text& label = Label(name, "", 16);
    // The name line is made for ordinary fighters too, but it starts empty and disabled.
    label.SetEnabled(false);
    bar._name = label;

    // The Fighter must already be on the object here. Without one the bar is still built and
    // returned, but no fighter knows of it.
    if (auto* owner = fighter.Find<Fighter>()) owner->SetHealthBar(&bar);
    display.SetActive(false);
    return bar;
}
