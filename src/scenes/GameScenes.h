#pragma once

#include <string_view>

/// The scenes of the game by build index: 1 is the first island.
namespace GameScenes {

void RegisterAll();
/// The build index of a scene named on the command line ("island"), or -1.
int IndexOf(std::string_view name);
/// The scene a launch begins with.
int First();

}  // namespace GameScenes
