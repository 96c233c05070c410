#pragma once

class BuffWindow;
class BuffsForGems;
class Button;
class InstanceCollection;
class OpenCloseSelf;
class UpgradeByFoodButtons;
struct Hud;
struct SceneAssembly;

/// The buff window and the food-upgrade window with their HUD buttons.
struct UpgradeWindows {
    OpenCloseSelf& buffWindow;
    BuffWindow& buffRows;
    BuffsForGems& buffs;
    /// Opens the buff window; the craft effects show it after enough crafts.
    Button& buffButton;
    OpenCloseSelf& upgradeWindow;
    UpgradeByFoodButtons& upgrades;
    /// Opens the food-upgrade window; the craft effects let it be pressed once the food storage stands.
    Button& upgradeButton;
};

/// Both windows on the HUD's canvas, with the rows of content/economy/buffs.yaml and the views of
/// content/economy/upgrades.yaml. The buff rows are built at the very start of the map, so that the saved buff levels
/// are in force before anything reads them. The multipliers and the discount reward go into the registry.
UpgradeWindows PutUpgradeWindows(SceneAssembly& assembly, Hud& hud, InstanceCollection& registry);
