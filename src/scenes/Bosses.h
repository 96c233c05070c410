#pragma once

#include "platform/core/Math.h"

class BossesContainer;
class GameEventsByTimerModel;
class InstanceCollection;
class SceneObject;
struct Footprints;
struct Hud;

/// Keeps the scenery off the ground round each boss and off the row in front of it where the band gathers, so that its
/// fight is in view and every fighting and assemble point can be reached. Before the scenery is strewn.
void KeepBossGroundsClear(Footprints& footprints, Vec2 centre);

/// The boss fights of a map, from content/combat/bosses.yaml: each boss a hidden enemy in the mist, outside every zone
/// at its full size, with its fighting points round it and its assemble points in front of it, and a strength row for
/// each territory level. Each faces `centre`, the zone's. The container goes to the enemy container and to the
/// scheduler. Put it after the frame, once the registry holds the enemy container and the scheduler.
BossesContainer& PutBosses(SceneObject& root, InstanceCollection& registry, Vec2 centre);

/// The timed-event scheduler and its chooser, wired to the screen modes and the rescues, and its countdown on the
/// HUD's canvas, outside the root that the events' screen modes hide. The day-night clock reaches it through the
/// registry.
GameEventsByTimerModel& PutTimedEvents(SceneObject& root, const Hud& hud, InstanceCollection& registry);
