#pragma once

class HPBar;
class SceneObject;

/// A fighter's health bar, `lift` metres above its feet, hidden until its health first changes. A longer bar with a
/// name line serves a boss.
HPBar& BuildHealthBar(SceneObject& fighter, float lift, bool isBoss = false);
