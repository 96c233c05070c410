#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

class Button;
class Image;
class OpenCloseSelf;
class ResourceStorageView;
class ResourcesInstance;
class SceneObject;
class Slider;
class Text;
struct Skin;

/// The pieces of the map's heads-up display that the frame wires to its subsystems.
struct Hud {
    SceneObject* canvas = nullptr;  // the part of the HUD's canvas inside the safe area
    SceneObject* root = nullptr;    // hidden by the screen modes of events
    Slider* territoryBar = nullptr;
    Text* levelText = nullptr;
    Slider* daySlider = nullptr;
    Text* dayText = nullptr;
    SceneObject* moon = nullptr;
    SceneObject* night = nullptr;  // the night HUD, outside the root
    Text* nightText = nullptr;
    Slider* nightSlider = nullptr;
    SceneObject* skipHolder = nullptr;
    Button* skipButton = nullptr;
    Button* homeButton = nullptr;
    SceneObject* homeHolder = nullptr;
    Text* unitCount = nullptr;
    Button* settingsButton = nullptr;
    std::vector<ResourceStorageView*> storageCounters;  // wood, stone, iron, food
};

/// The heads-up display along the top of the screen: the territory bar with its badge, the day slider with sun and
/// moon, the unit count and the settings button; the home button low on the right; the night timer with its skip
/// button outside the root.
Hud PutHud(SceneObject& root);

/// The storages' counters in a row under the territory bar, "stock/capacity" with the resource's icon, each kept up
/// to date by its storage's presenter.
void PutStorageCounters(Hud& hud, ResourcesInstance& storages);

/// One of the row of four counter pills of the look, in `slot` (0 to 3, left to right), `top` units under the top of
/// `parent`: the icon at its left and the quantity, which whoever owns the counter writes.
ResourceStorageView& PutCounter(SceneObject& parent, const std::string& name, const std::string& icon, int slot,
                                float top);

/// The settings window, opened by the HUD's settings button: music, sound and vibration switches, the language
/// sub-window, the version, and the full reset behind a confirmation. The switches apply their saved state on the
/// map's first frame, while the window is still closed.
OpenCloseSelf& PutSettings(SceneObject& root, Hud& hud);

/// A button of the look with an emoji icon and, under it, a label of `key` on the lip; the tap target `target` unless
/// it is empty. `iconOut` receives the icon.
Button& IconButton(SceneObject& parent, const std::string& name, const std::string& target, Vec2 anchor, Vec2 position,
                   Vec2 size, const Skin& skin, const std::string& icon, const std::string& key,
                   Image** iconOut = nullptr);

/// A wide button of the look with a centred label of `key`.
Button& TextButton(SceneObject& parent, const std::string& name, const std::string& target, Vec2 anchor, Vec2 position,
                   Vec2 size, const Skin& skin, const std::string& key);
