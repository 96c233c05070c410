#pragma once

#include <string_view>

class Button;
class Data;
class GenerateTableDrop;
class GlobalTimer;
class GolemShop;
class InstanceCollection;
class OpenCloseSelf;
class SceneObject;
class Shop;
class ShopBalance;
class TimerShopItem;
struct Hud;

/// The shop window and what others fill or wire: the pets' tab content and the keeper of every cool-down.
struct ShopWindow {
    OpenCloseSelf& window;
    Shop& shop;
    Button& hudButton;
    /// Where the pets' cards go: a column that grows with what it holds, in the scrolled page of tab 2.
    SceneObject& petsContent;
    GlobalTimer& timers;
    /// The food balance under the tabs, whose apples leave it when a pet is fed.
    ShopBalance& balance;
};

/// The keeper of the scene's cool-downs, on its own object outside the HUD's root that events hide, so that the
/// countdowns run through every event.
GlobalTimer& PutTimers(SceneObject& root);
/// Adds a cool-down of `minutes` to the keeper. Its id must be one of `GlobalTimer::kTimerIds` and used once.
TimerShopItem& AddTimer(GlobalTimer& timers, std::string_view id, int minutes);

/// A crate maker's amount table on `owner`, from rows of [level, least, most] that run from level 1 without a gap.
GenerateTableDrop& ReadCrateTable(SceneObject& owner, const Data& rows);

/// The shop from content/services/shop.yaml, on the HUD's canvas, opened by the HUD's shop button ("hud/shop"), which
/// carries the new-items label: tab 0 the free gems and the free food crate, tab 1 the golem and the heroes, tab 2 the
/// pets, and the food balance. The shop goes into the registry.
ShopWindow PutShopWindow(const Hud& hud, InstanceCollection& registry, GlobalTimer& timers);
