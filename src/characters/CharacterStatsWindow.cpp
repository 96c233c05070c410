#include "characters/CharacterStatsWindow.h"

// Empty until the character window is built.
void CharacterStatsWindow::OpenWindow(int /*charId*/) {}
