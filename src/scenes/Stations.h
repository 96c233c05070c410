#pragma once

class CopterStationModel;
class CraftManager;
class Data;
class GlobalTimer;
class InstanceCollection;
class PierStation;
class Pyramid;
class SceneObject;
struct ChestTables;

/// The three unique stations, each on its craft's site.
struct Stations {
    PierStation& pier;
    CopterStationModel& copter;
    Pyramid& pyramid;
};

/// The pier (the craft "unique_lighthouse") with its ship and its three free chests, the copter station with its
/// copter, and the pyramid with its natives' exit, from the map's `stations` section. Each station is tapped on its
/// site once built, shows its bubbles above it and rests on a cool-down of its craft's repeat hours, kept by `timers`.
/// The copter's crates fall where the supply drops land the copter's kind.
Stations PutStations(SceneObject& root, const Data& stations, const CraftManager& crafts, GlobalTimer& timers,
                     const ChestTables& chests, InstanceCollection& registry);
