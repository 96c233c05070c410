#pragma once

class Data;
class InstanceCollection;
class SceneObject;
struct Footprints;

/// The supply crates and the supply plane, from content/events/drops.yaml and the map's `drops` section (one landing
/// point for each kind of crate, shared by every maker, so that crates of a kind fall onto each other and merge; the
/// forester's pack keeps the forester's drop point): the crate templates, the restore of saved crates, the plane and
/// its scheduler outside the HUD, the offer panel and the call-a-plane reward. A landing point that meets an obstacle
/// of `footprints` is a content error. Registers the loader, the scheduler and the offer. Put it after the frame and
/// the forester.
void PutDrops(SceneObject& root, const Data& landing, InstanceCollection& registry, const Footprints& footprints);
