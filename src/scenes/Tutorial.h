#pragma once

class InstanceCollection;
class TutorList;
struct CraftWindow;
struct Hud;
struct SceneAssembly;
struct UpgradeWindows;

/// The tutorial on a map: its script alone on an object outside the HUD's root, which events hide, and its hints on the
/// buttons they point at. Each hint is a bubble with the step's words and a finger at its button; the button that it
/// points at closes it. The script starts after every other start step of the map. Put it once the craft and upgrade
/// windows, the wallet's counters and the timed events' countdown stand.
TutorList& PutTutorial(SceneAssembly& assembly, const Hud& hud, InstanceCollection& registry,
                       const CraftWindow& craftWindow, const UpgradeWindows& upgradeWindows);

/// The hints on the HUD buttons that the rest of the map puts up, found by their tap names: the double speed (step 4),
/// the summon (step 9) and the achievements (step 25). Call it once the whole HUD stands.
void PointTutorialAtLaterButtons(const Hud& hud, TutorList& tutorial);
