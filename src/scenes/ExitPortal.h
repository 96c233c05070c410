#pragma once

class CharactersContainer;
class OpenCloseSelf;
class Portal;
class PortalUI;
class SceneObject;
class TaskSystemBase;

/// The way off a finished island, as the map needs it.
struct ExitPortal {
    Portal& portal;
    PortalUI& tappable;
    OpenCloseSelf& window;
};

/// Puts the stone arch of the exit portal at the roster's final portal point, facing the island's middle, with the
/// final portal's listener and marker, its tappable object ("world/portal") and, on the screen `canvas`, the
/// end-of-location window whose button ("portal/confirm") sends every character through. The location switcher is
/// the registry's, looked up when the last character has gone in.
ExitPortal PutExitPortal(SceneObject& root, SceneObject& canvas, CharactersContainer& roster, TaskSystemBase& tasks);
