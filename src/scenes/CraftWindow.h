#pragma once

#include "platform/scene/Template.h"

class Button;
class CraftBlock;
class CraftManager;
class CraftTabs;
class InstanceCollection;
class OpenCloseSelf;
class PriceBlock;
class SceneObject;
class ScrollView;
class ShowTabCrafts;
class UniqueCraftAvailableHint;
struct Hud;

/// The craft window and what the craft table needs of it: the block and price-label templates and the two lists.
struct CraftWindow {
    OpenCloseSelf& window;
    Button& hudButton;
    SceneObject& regularList;
    SceneObject& uniqueList;
    ScrollView& regularScroll;
    CraftTabs& tabs;
    ShowTabCrafts& tabBar;
    UniqueCraftAvailableHint& uniqueHint;
    Template<CraftBlock> blockTemplate;
    Template<CraftBlock> uniqueBlockTemplate;
    Template<PriceBlock> priceTemplate;
};

/// The craft window on the HUD's canvas, opened by the HUD's craft button ("hud/craft"): a scrolled list of regular
/// crafts and a list of unique ones, with the tab bar under them that shows from the second day. The window, its
/// object and the button go into the registry.
CraftWindow PutCraftWindow(Hud& hud, InstanceCollection& registry);

/// Hands the templates and the lists to the craft table, which fills the lists at its first frame.
void HandCraftWindowTo(CraftManager& manager, const CraftWindow& window);
