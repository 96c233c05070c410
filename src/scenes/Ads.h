#pragma once

class AllAds;
class SceneObject;

/// The ad wrapper on `holder`, started with the key and the units of the game's settings, with its consent flags and
/// the loaders of its units; the canvas shifter sits on the screen's `canvas`, and `shown` tells it when the HUD is.
AllAds& PutAds(SceneObject& holder, SceneObject& canvas, SceneObject& shown);
