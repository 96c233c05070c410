#pragma once

class CraftEffect;
class Data;
class FadingManager;
class InstanceCollection;
class OpenCloseSelf;
class SceneObject;

/// Puts the craft effect applier on the map with its values from the map's data, the territory it advances and the
/// exit portal's window that the portal craft opens, and enters it in the registry. The craft table links itself to
/// it when it is put on the map.
CraftEffect& PutCraftEffects(SceneObject& root, const Data& values, InstanceCollection& registry,
                             FadingManager& territory, OpenCloseSelf& portalWindow);
