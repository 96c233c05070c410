#pragma once

class Data;
struct SceneAssembly;

/// Builds the developers' test scene from its data (content/test_scene.yaml): colonists with their own fight values
/// and creatures of the mist brought to life by the test activator, the small test form, the object that keeps the
/// test sound playing and the buildings of a test build, on the island's meadow. No other scene leads to it.
void AssembleTestScene(SceneAssembly& assembly, const Data& scene);
