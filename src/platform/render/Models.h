#pragma once

#include <memory>
#include <string>

#include "platform/render/ModelData.h"

class Data;

// A model file, `content/models/<name>.yaml`, is a list of parts, each a joint with a shape or a nested model:
//
//   seed: 7                        # optional: varies the jitter; the name gives one otherwise
//   parts:
//     - name: trunk                # unique in the model
//       parent: root               # an earlier part; none for the model's root
//       position: [0, 1, 0]        # the joint within its parent, metres
//       rotation: [0, 30, 0]       # degrees
//       scale: 1.1                 # one number or three
//       shape: cylinder            # none box bevel_box sphere cylinder cone capsule rock disc ground
//       size: [0.5, 1, 0.5]        # full extents, metres
//       offset: [0, 0.5, 0]        # the shape from its joint
//       turn: [0, 0, 4]            # the shape's own rotation
//       colour: 7E4A2B             # RRGGBB; `top` is the colour it blends to upward
//       sides: 6  taper: 0.7  bevel: 0.15  jitter: 0.1  darken: 0.1  outline: true  emissive: true
//       model: fire                # another model in place of a shape, with `recolour: [[from, to], ...]`
//       repeat: {count: 10, turn: 36, move: [0, 0, 0]}   # copies about the parent's up axis: name, name#2, ...
//       ground: {outline: [[x, z], ...], wobble: 1, cell: 1, wall: B5794A, path: F2CC8A,
//                paths: [[x1, z1, x2, z2, half width], [x, z, radius], ...]}   # for the ground shape
//
// A variant names a `base` model and a `recolour` instead of parts.

namespace Models {

/// Reads a model from its file's data, for content that is not on disk. Bad data throws a `StartError` that gives the
/// file, the line and the reason; a nested model or base is found with `Get`.
std::unique_ptr<ModelData> FromData(const std::string& name, const Data& data);

}  // namespace Models
