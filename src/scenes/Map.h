#pragma once

class Data;
class SceneObject;
struct Footprints;
struct SceneAssembly;

/// Builds an island from its map data: the ground and what stands on it, the sea, the light, the zone and the camera.
/// Every map is put together here; they differ only in their data.
void AssembleMap(SceneAssembly& assembly, const Data& map);

/// The things placed one by one from `map`'s `props`: the ground, the fire, the crystal, the bushes of the meadow, with
/// their lamps, glows and particles; their footprints by `map`'s navigation obstacles go to `footprints`.
void PutProps(SceneObject& root, const Data& map, Footprints& footprints);

/// Scenery strewn over an area from a seed of its own: the same places in every run, kept apart by `spacing`, out
/// of the clearing, above the shore line and off the places that the gathering world keeps clear.
void Scatter(SceneObject& root, const Data& scatter, const Data& obstacles, Footprints& footprints);

/// The sea from the map's `sea` entry: its centre, height and size.
void PutSea(SceneObject& root, const Data& sea);
