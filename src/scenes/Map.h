#pragma once

class Data;
struct SceneAssembly;

/// Builds an island from its map data: the ground and what stands on it, the sea, the light, the zone and the camera.
/// Every map is put together here; they differ only in their data.
void AssembleMap(SceneAssembly& assembly, const Data& map);
