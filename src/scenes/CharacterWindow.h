#pragma once

class CanvasUIScreens;
class CharacterStatsWindow;
class LoaderStats;
class SceneObject;

/// What the character window adds to a map.
struct CharacterWindow {
    CharacterStatsWindow& window;
    /// Applies the saved skills at the first frame; it must start after the roster.
    LoaderStats& loader;
};

/// The character window on the screen `canvas`: the shown character's portrait, name, phrase and skill with its level
/// and price, the upgrade button, the five balances and a row of one button per character, with the skills of
/// content/characters/skills.yaml. The screen modes reach it through `screens`.
CharacterWindow PutCharacterWindow(SceneObject& canvas, CanvasUIScreens& screens);
