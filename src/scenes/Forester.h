#pragma once

#include "platform/core/Math.h"

class CraftManager;
class Data;
class ForesterWarehouseManager;
class SceneObject;
struct Footprints;

/// The forester's lodge on its craft's site: the warehouse with its tap box, stock label, tooltip and log pile, the
/// drop point and crate of the lumberjack's pack, and the lodge's own grove, whose trees stay out of the node registry
/// so that only the lumberjack fells them. `forester` is the map's "forester" section, `gathering` its "gathering"
/// section (the grove's kinds and looks); a grove tree farther from `centre` than `lit` metres starts in the dark.
ForesterWarehouseManager& PutForester(SceneObject& root, const Data& forester, const Data& gathering,
                                      const CraftManager& crafts, Vec2 centre, float lit, Footprints& footprints);
