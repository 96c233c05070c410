#pragma once

/// The scenes of the game by build index: 1 is the first island, named "island".
namespace GameScenes {

void RegisterAll();

}  // namespace GameScenes
