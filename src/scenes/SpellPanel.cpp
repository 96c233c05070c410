/*
 * Puts together the row of spell buttons for fights and hands the finished panel to the registry.
 * Prices and strengths are read from the spell data once, while the panel is built, and copied
 * into one maker function per spell. A maker can be called later with a parent and returns a
 * complete button under it. Makers and the slots' placeholders go through the same template, which
 * adds the spell, its button and its price pill to one object and ties the button's click to that
 * spell. A price below 1 therefore stops the building of the panel, not a cast in the middle of a
 * fight.
 */
#include "scenes/SpellPanel.h"

#include <array>
#include <string>

#include "combat/BubbleEnemyButton.h"
#include "combat/FreezeSpellButton.h"
#include "combat/HealSpellButton.h"
#include "combat/LightingSpellButton.h"
#include "combat/RiseCharactersButton.h"
#include "combat/SpellButtonsContainer.h"
#include "combat/SpellPrice.h"
#include "frame/EffectTimers.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/CombatEffects.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"

namespace {

// Units at 540 wide: round spell buttons of 86 with their price pill under them, above the bottom row.
constexpr float kButton = 86;
// Measured from centre to centre: buttons 86 wide leave 24 units between neighbours, and three
// slots span 306 of the 540.
constexpr float kSlotGap = 110;
// The height of a button's centre above the panel's lower edge. The button covers 147 to 233, and
// its pill reaches down to 130.
constexpr float kSlotHeight = 190;
// The buttons rise this far into their slots.
constexpr float kRise = 120;
// Shared by the price pills and the no-target message.
constexpr Color kPillColor = Color::Hex(0x211840, 0.74f);

/// What a cast costs, and whether it can be cast once a showing.
struct SpellCost {
    // The placeholders use these defaults; the five spells take their cost from the data.
    int energy = 1;
    int gems = 30;
    bool singleUse = false;
};

// Turns a spell's data into its cost. Zero or less in either currency fails on the spell's own
// entry, so no maker is created with such a price.
SpellCost ReadPrice(const Data& spell) {
    SpellCost cost{spell["energy"].Int(), spell["gems"].Int(), spell["singleUse"].Bool()};
    if (cost.energy < 1 || cost.gems < 1) spell.Fail("a spell costs at least 1 energy and 1 gem");
    return cost;
}

/// A spell's button: its icon on a round button of its colour and the price pill on its lower edge.
template <class Spell>
Spell& MakeSpell(SceneObject& parent, const std::string& name, const Skin& skin, const std::string& icon,
                 SpellCost cost) {
    SceneObject& object = parent.AddHiddenChild(name);
    object.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{kButton});
    // A corner radius of half the side, 43 of 86, turns the square panel into a circle.
    object.Add<Panel>(PanelStyle::Button(skin, kButton / 2, true));
    // The tap name follows the object's name, "heal" giving "spells/heal", so renaming a spell's
    // object renames its tap target too.
    object.Add<TapTarget>("spells/" + name);
    Spell& spell = object.Add<Spell>();
    spell._energyPrice = cost.energy;
    spell._gemPrice = cost.gems;
    spell._singleUse = cost.singleUse;
    spell._canvasGroup = object.Add<Group>();
    spell._button = object.Add<Button>();
    // The listener is the spell on this same object, so the button and what it calls live and go
    // together.
    spell._button->_onClick.Add(&spell, &Spell::ActivateSpell);
    Element(object, "icon", {0.5f, 0.5f}, {0, 6}, {46, 46}).Add<Image>(icon, 2.f);

    // Centred 4 units below the middle of the button's lower edge: being 26 high, the pill covers
    // the lowest 9 units of the button and hangs 17 below it.
    SceneObject& pill = Element(object, "price", {0.5f, 0}, {0, -4}, {60, 26});
    pill.Add<Panel>(PanelStyle::Flat(kPillColor, 13));
    SpellPrice& price = pill.Add<SpellPrice>();
    price._iconImage = Element(pill, "icon", {0, 0.5f}, {16, 0}, {18, 18}).Add<Image>(price._energyIcon, 1.f);
    price._priceText = Label(Element(pill, "amount", {0.5f, 0.5f}, {9, 0}, {32, 22}), "1", 16);
    spell._spellPrice = price;
    return spell;
}

}  // namespace

SpellButtonsContainer& PutSpellPanel(Hud& hud, InstanceCollection& registry) {
    SceneObject& object = hud.canvas->AddHiddenChild("spell panel");
    // The panel's own rect draws and catches nothing, so the world stays tappable round the buttons.
    object.Add<UiRect>().Stretch();
    SpellButtonsContainer& panel = object.Add<SpellButtonsContainer>();

    // A marker that draws nothing, at height 190 - 120 = 70, from which the panel takes the start
    // of the buttons' rise.
    SceneObject& start = Element(object, "rise from", {0.5f, 0}, {0, kSlotHeight - kRise}, {1, 1});
    panel._startAnimationYPosition = start;
    for (int slot = 0; slot < SpellButtonsContainer::kSlots; ++slot) {
        // Centres the row on slot 1: slots 0, 1 and 2 land at -110, 0 and 110. The 1 fits three
        // slots, so a different `kSlots` needs a different middle here.
        const float x = (static_cast<float>(slot) - 1) * kSlotGap;
        SceneObject& holder = Element(object, "slot " + std::to_string(slot), {0.5f, 0}, {x, kSlotHeight}, {0, 0});
        panel._buttonPositions[static_cast<std::size_t>(slot)] = holder.Add<ButtonHandler>();
        // Stands for the button in its final place until the first showing.
        MakeSpell<HealSpellButton>(holder, "placeholder", Skins::kGreen, "💚", SpellCost{});
    }
    const Data& spells = Content::Load("combat/spells.yaml");
    // A new spell, or a new number for one, needs its key in these lists as well as its read in a
    // maker below.
    spells.AllowOnly({"heal", "rise", "freeze", "lightning", "bubble"});
    const Data& heal = spells["heal"];
    const Data& rise = spells["rise"];
    const Data& freeze = spells["freeze"];
    const Data& lightning = spells["lightning"];
    const Data& bubble = spells["bubble"];
    heal.AllowOnly({"energy", "gems", "singleUse"});
    rise.AllowOnly({"energy", "gems", "singleUse", "scale", "damage", "health", "animationSpeed"});
    freeze.AllowOnly({"energy", "gems", "singleUse", "seconds"});
    lightning.AllowOnly({"energy", "gems", "singleUse", "regularPercent", "bossPercent"});
    bubble.AllowOnly({"energy", "gems", "singleUse", "seconds"});
    // The captures run here, once; the bodies run at each call and give a new button every time.
    // The captured numbers are copies, so a maker does not lean on the data after this function
    // returns.
    panel._spellButtonsPrefabs = {
        [price = ReadPrice(heal)](SceneObject& parent) -> SpellButton& {
            HealSpellButton& spell = MakeSpell<HealSpellButton>(parent, "heal", Skins::kGreen, "💚", price);
            PutSpellEffects(spell);
            return spell;
        },
        [price = ReadPrice(rise), scale = rise["scale"].Float(), damage = rise["damage"].Int(),
         health = rise["health"].Int(), speed = rise["animationSpeed"].Float()](SceneObject& parent) -> SpellButton& {
            // The spell's own numbers are set after MakeSpell has added it to its object, so its
            // code must not count on them while it is being added.
            RiseCharactersButton& spell = MakeSpell<RiseCharactersButton>(parent, "rise", Skins::kOrange, "💪", price);
            spell._scaleMultiplier = scale;
            spell._damageMultiplier = damage;
            spell._healthMultiplier = health;
            spell._animationSpeed = speed;
            PutSpellEffects(spell);
            return spell;
        },
        [price = ReadPrice(freeze), seconds = freeze["seconds"].Float()](SceneObject& parent) -> SpellButton& {
            FreezeSpellButton& spell = MakeSpell<FreezeSpellButton>(parent, "freeze", Skins::kBlue, "❄️", price);
            spell._freezeDuration = seconds;
            return spell;
        },
        [price = ReadPrice(lightning), regular = lightning["regularPercent"].Int(),
         boss = lightning["bossPercent"].Int()](SceneObject& parent) -> SpellButton& {
            LightingSpellButton& spell =
                MakeSpell<LightingSpellButton>(parent, "lightning", Skins::kPurple, "⚡", price);
            spell._regularDamagePercent = regular;
            spell._bossDamagePercent = boss;
            return spell;
        },
        [price = ReadPrice(bubble), seconds = bubble["seconds"].Float()](SceneObject& parent) -> SpellButton& {
            BubbleEnemyButton& spell = MakeSpell<BubbleEnemyButton>(parent, "bubble", Skins::kRed, "🎈", price);
            spell._destroyDelay = seconds;
            PutSpellEffects(spell);
            return spell;
        },
    };

    // Centred at 270 and 36 high, the message has its lower edge at 252, clear of the buttons'
    // tops at 233.
    SceneObject& message = Element(object, "no target", {0.5f, 0}, {0, kSlotHeight + 80}, {300, 36});
    message.Add<Panel>(PanelStyle::Flat(kPillColor, 18));
    panel._noTargetGroup = message.Add<Group>(0.f);
    // A message only: touches go through it, shown or not.
    panel._noTargetGroup->_blocksInput = false;
    Label(Filled(message, "text", 4), "", 18).SetKey("Spells/no_target");

    // Registered last, when slots, makers and message are in place, so whoever reads the registry
    // finds a complete panel.
    registry._spellButtonsContainer = panel;
    return panel;
}
