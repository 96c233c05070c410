#pragma once

class Data;
struct SceneAssembly;

/// Builds the joystick scene from its data: the glade with its props, forest and sea, the walkable ground, the two
/// cameras, the one zone and the fade, the portal and the hero's holder, the creatures' group, the resource nodes, the
/// stick and the counters, and the bootstrapper that starts them.
void AssembleJoystickScene(SceneAssembly& assembly, const Data& scene);
