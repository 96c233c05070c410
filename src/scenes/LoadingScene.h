#pragma once

class Data;
struct SceneAssembly;

/// Builds the loading scene from its data: the title and the progress bar, the consent window's template, and the
/// intro comic, each page staged from the game's own models.
void AssembleLoadingScene(SceneAssembly& assembly, const Data& loading);
