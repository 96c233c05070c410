#pragma once

#include "events/UniqueStation.h"

class Chest;
class ShipTransport;
class Transport;

/// The pier: its ship sails past and drops a free chest of the pier's level (wood, silver, gold) onto the pier.
class PierStation : public UniqueStation {
public:
    static constexpr const char* PrefPier_Lvl = "craft_lvl_unique_lighthouse";

    // Set by the scene.
    float _timeForGrounding = 1;  // seconds of the chest's fall
    Ref<ShipTransport> _ship;
    Ref<SceneObject> _landPosNormalDrop;
    Ref<Chest> _wood;
    Ref<Chest> _silver;
    Ref<Chest> _gold;

    void Buy() override;
    int Priority() const override { return 8; }
    void UpdateView() override;
    void ReleaseDrop(Transport& transport);

protected:
    std::string_view LevelKey() const override { return PrefPier_Lvl; }
    void SetUp() override;
    void OnBuilt() override { LoadLvl(); }

private:
    void LoadLvl();
    /// The chest of the pier's level, or null outside levels 1 to 3.
    Chest* ChestOfLevel() const;
};
