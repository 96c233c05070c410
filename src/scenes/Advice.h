#pragma once

class DialogCraft;
class RateUs;
class SceneObject;
class SettingsWindow;

/// The advice pop-up on the HUD's `canvas`, from content/services/advice.yaml: a window over every other one with a
/// title ribbon, a picture drawn from a model, a text that a typewriter writes out and the close button
/// "advice/close". It starts hidden; the registry's entry reaches it.
DialogCraft& PutAdvice(SceneObject& canvas);

/// The rate-us window on `canvas` for `rateUs`, which stays on an object that is always shown so that its wait runs:
/// five star buttons "rate_us/star_<n>", the send button "rate_us/send" that wakes with the first star, and the store
/// link from content/services/advice.yaml.
void PutRateUs(RateUs& rateUs, SceneObject& canvas, SettingsWindow& settings);
