#pragma once

class InstanceCollection;
struct Hud;
struct SceneAssembly;

/// What greets a player who comes back, from content/services/offline.yaml and notifications.yaml: the offline
/// earnings on their own object outside the HUD's root, always shown; their screen "offline" on the HUD's canvas, with
/// the plain claim "offline/claim" and the claim with an extra crate "offline/claim_crate"; and the notifications that
/// call the player back. The earnings go into the registry; their check starts after the tree's start steps, so that
/// the storages, the buffs and the crafts have read the save.
void PutReturn(SceneAssembly& assembly, const Hud& hud, InstanceCollection& registry);
