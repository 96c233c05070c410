/*
 * Builds the developer's cheat window on the HUD's canvas and wires the creative keys. Small
 * tables pair a button's name with a member function, and one running slot number lays the buttons
 * out in two columns. The horde is made first because the window's last button is bound to it; the
 * keys then get the building models and the main zone. The enemy container, with at least one
 * spawn group, and the fading manager must be in the registry beforehand.
 */
#include "scenes/Cheats.h"

#include <string>
#include <vector>

#include "combat/EnemyContainer.h"
#include "combat/SpawnGroup.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "economy/CraftType.h"
#include "frame/CheatTools.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"

namespace {

// In units at 540 wide: the window, its two columns of buttons, and the wrench under the storages' counters.
constexpr Vec2 kWindowSize{500, 620};
constexpr Vec2 kButtonSize{216, 62};
// Two buttons 216 wide centred at -114 and 114 leave a gap of 12 between the columns.
constexpr float kColumnX = 114;
constexpr float kFirstRow = -96;
// The button height of 62 plus a gap of 10, so a taller button needs a larger step.
constexpr float kRowStep = 72;
constexpr Vec2 kOpenerAt{52, -252};
constexpr Vec2 kOpenerSize{84, 84};

// Templated on the component class so that one PutButton serves different tool components; a
// handler takes no arguments and returns nothing.
template <typename Tools>
struct CheatButton {
    const char* name;  // also the tap target "cheats/<name>" and the text "Cheats/<name>"
    void (Tools::*press)();
};

constexpr CheatButton<CheatWindow> kSwitches[] = {
    {"no_ui", &CheatWindow::BtnNoUI},
    {"plus_char", &CheatWindow::BtnPlusChar},
    {"craft_no_ui", &CheatWindow::BtnCraftNoUI},
    {"auto_craft", &CheatWindow::BtnAutoCraft},
    {"speed", &CheatWindow::BtnSpeed},
    {"low_prices", &CheatWindow::BtnLowCraftPrices},
    {"ok_prices", &CheatWindow::BtnOkCraftPrices},
};
constexpr CheatButton<CheatBtns> kCalls[] = {
    {"raid", &CheatBtns::CallRaid},
    {"boss", &CheatBtns::CallBoss},
    {"finish_day_time", &CheatBtns::FinishCurrentDayTime},
    {"next_day", &CheatBtns::GoToNextDay},
};
constexpr CheatButton<EnemyControllerForCreo> kHorde{"horde", &EnemyControllerForCreo::ActivateCreoEnemyGroup};

template <typename Tools>
void PutButton(SceneObject& page, const CheatButton<Tools>& cheat, Tools& tools, int slot, const Skin& skin) {
    // Even slots go left and odd ones right, two to a row: slot 5 lands at x 114 and y -96 - 2 *
    // 72 = -240.
    const float x = slot % 2 == 0 ? -kColumnX : kColumnX;
    const float y = kFirstRow - kRowStep * static_cast<float>(slot / 2);
    const std::string name = cheat.name;
    Button& button = TextButton(page, name, "cheats/" + name, {0.5f, 1}, {x, y}, kButtonSize, skin, "Cheats/" + name);
    button._onClick.Add(&tools, cheat.press);
}

/// The horde beside the regular groups, from the first one's creatures and spawn points, hidden until called.
EnemyControllerForCreo& PutHorde(InstanceCollection& registry) {
    SceneObject& holder = registry.EnemyContainer()->Object().AddChild("creative horde");
    EnemyControllerForCreo& horde = holder.Add<EnemyControllerForCreo>();
    // Needs a group in the container already, since the first one is read without a check for an
    // empty list.
    const SpawnGroup& first = *registry.EnemyContainer()->SpawnGroups().front()->Find<SpawnGroup>();
    SpawnGroup& group = holder.AddHiddenChild("horde group").Add<SpawnGroup>();
    group._enemyPrefab = first._enemyPrefab;
    group._spawnPoints = first._spawnPoints;
    return horde;
}

void PutWindow(const Hud& hud, EnemyControllerForCreo& horde) {
    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindow(*hud.canvas, "cheats", "Cheats/title", kWindowSize, &page);
    CheatWindow& switches = window.Object().Add<CheatWindow>();
    switches.safeArea = hud.root;
    CheatBtns& calls = window.Object().Add<CheatBtns>();
    int slot = 0;
    for (const auto& cheat : kSwitches) PutButton(*page, cheat, switches, slot++, Skins::kBlue);
    // The calls start on a row of their own.
    slot += slot % 2;
    // Seven switches leave the counter at 7, which moves on to 8; the calls then fill slots 8 to
    // 11 and the horde takes 12, alone at the left of the seventh row.
    for (const auto& cheat : kCalls) PutButton(*page, cheat, calls, slot++, Skins::kPurple);
    PutButton(*page, kHorde, horde, slot, Skins::kPurple);
    // Outside the HUD's root, so that the window opens again after the interface is hidden.
    Button& opener = IconButton(*hud.canvas, "cheats opener", "cheats/open", {0, 1}, kOpenerAt, kOpenerSize,
                                Skins::kBlue, "🔧", "Cheats/open");
    opener._onClick.Add(&window, &OpenCloseSelf::Open);
}

/// The finished level models of every building site, in level order.
std::vector<BuildCreative> LevelModels(const CraftManager& crafts) {
    std::vector<BuildCreative> buildings;
    for (const CraftType& craft : crafts.CraftType()) {
        const SceneObject* finished = craft.Building ? craft.Building->_builtModelContainer.Get() : nullptr;
        // A site with no building, container or models adds no entry, so a position in the result
        // can differ from the site's position in the craft list.
        if (!finished || finished->ChildCount() == 0) continue;
        BuildCreative& building = buildings.emplace_back();
        // These point at the models under the site itself, not at copies, and the order of the
        // children is taken as the level order.
        for (const auto& model : finished->Children()) building.LvlBuild.emplace_back(model.get());
    }
    return buildings;
}

}  // namespace

void PutCheats(SceneObject& root, const Hud& hud, InstanceCollection& registry, const CraftManager& crafts) {
    PutWindow(hud, PutHorde(registry));
    BuildingEnable& keys = root.AddChild("creative keys").Add<BuildingEnable>();
    keys.buildings = LevelModels(crafts);
    // Without a fading object the keys' zone keeps its default.
    if (const FadingObject* zone = registry.FadingManager()->fadingObject.Get()) keys.saveZone = &zone->Object();
}
