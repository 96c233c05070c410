#pragma once

class Data;
struct Footprints;
struct SceneAssembly;
class SceneObject;

/// Builds an island from its map data: the ground and what stands on it, the sea, the light, the zone and the camera.
/// Every map is put together here; they differ only in their data.
void AssembleMap(SceneAssembly& assembly, const Data& map);

/// The things placed one by one from a list of props (the ground, the fire, the crystal, the bushes of a meadow), each
/// with its lamp, glow and particles; the footprints of those named in `obstacles` are added to `footprints`.
void PutProps(SceneObject& root, const Data& list, const Data& obstacles, Footprints& footprints);

/// Scenery strewn over an area from a seed of its own: the same places in every run, kept apart by `spacing`, out of
/// the clearing, above the shore line and off the places that the gathering world keeps clear.
void Scatter(SceneObject& root, const Data& scatter, const Data& obstacles, Footprints& footprints);

/// The sea around an island, from the map's `sea` data.
void PutSea(SceneObject& root, const Data& sea);
