#pragma once

class InstanceCollection;
class TutorList;
struct CraftWindow;
struct Hud;
struct SceneAssembly;
struct UpgradeWindows;

/// The tutorial on a map: its script alone on an object outside the HUD's root, which events hide, and its hints on the
/// buttons they point at. Each hint is a bubble with the step's words and a finger at its button; the button that it
/// points at closes it. Put it once the craft and upgrade windows stand; `FinishTheTutorial` completes it.
TutorList& PutTutorial(SceneAssembly& assembly, InstanceCollection& registry, const CraftWindow& craftWindow,
                       const UpgradeWindows& upgradeWindows);

/// The hints on the HUD buttons that the rest of the map puts up, found by their tap names: the double speed (step 4),
/// the summon (step 9) and the achievements (step 25); the hints along the top, drawn over the HUD's rows; and the
/// script's start, after every other start of the map, also those that the map orders last; and the daily plane's
/// closing of the crystal's hint. Call it last, once the whole map stands.
void FinishTheTutorial(SceneAssembly& assembly, const Hud& hud, InstanceCollection& registry);
