#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/timing/Routine.h"

class Chest;
enum class ChestType : int;

/// A place on the map where a key chest may stand.
class ChestPoint : public Component {
public:
    /// Takes the chest: it stands here, and is let go the frame after it is done.
    ::Chest& SpawnChest(::Chest& chest);
    ::Chest* Chest() const { return _chest.Get(); }

private:
    void ClearState(ChestType type);
    Routine LetGo();

    Ref<::Chest> _chest;
};

/// Keeps the wood, silver and gold chests on the map: each stands on a point of its own, and an opened one moves to
/// another free point, where it is ready again.
class MapOfChests : public Component {
public:
    /// Seconds of the camera's glide to the wood chest.
    static constexpr float kLookSeconds = 1;

    // Set by the scene.
    Ref<::Chest> _wood;
    Ref<::Chest> _silver;
    Ref<::Chest> _gold;

    /// Puts the chest of that type on a random point that holds none.
    void SpawnNewChest(ChestType type);
    /// Glides the camera to the wood chest; for the first key ever picked up.
    void LookAtWoodChest();

    const std::vector<Ref<ChestPoint>>& ChestPoints() const { return _chestPoints; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    ::Chest* ChestOf(ChestType type) const;

    std::vector<Ref<ChestPoint>> _chestPoints;
};
