#pragma once

/// The scenes of the game by build index: 0 the loading scene ("loading"), 1 and 2 the maps ("map_1", "map_2"), 3 the
/// joystick scene ("joystick"), which no other scene leads to.
namespace GameScenes {

void RegisterAll();

}  // namespace GameScenes
