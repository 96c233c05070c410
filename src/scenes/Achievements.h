#pragma once

class InstanceCollection;
struct Hud;
struct SceneAssembly;

/// The achievements from content/services/achievements.yaml: the list on its own object outside the HUD's root that
/// events hide, one row an achievement in the achievements window, the pop-up that announces a level, the doubled-gems
/// offer (reward code 5), and the HUD's "Awards" button ("hud/achievements") beside the shop's, with its red dot.
/// The list starts after the crafts, which it must not count again as they are restored; put it after the rewards
/// and the shop.
void PutAchievements(SceneAssembly& assembly, const Hud& hud, InstanceCollection& registry);
