#pragma once

#include "events/UniqueStation.h"
#include "platform/scene/Template.h"

class AirDrop;
class Copter;
class GenerateTableDrop;
class Transport;

/// The copter station: its copter flies over the camp and drops a food crate that grows with the station's level.
class CopterStationModel : public UniqueStation {
public:
    static constexpr const char* PrefCopterLevel = "craft_lvl_unique_copter";

    // Set by the scene.
    float _timeForGrounding = 1;  // seconds of the crate's fall
    Ref<::Copter> _copter;
    Ref<SceneObject> _landPosNormalDrop;
    Template<AirDrop> _airDropNormal;
    Ref<GenerateTableDrop> _dropList;

    void Buy() override;
    int Priority() const override { return 12; }
    void UpdateView() override;
    void ReleaseDrop(Transport& transport);

protected:
    std::string_view LevelKey() const override { return PrefCopterLevel; }
    void SetUp() override;
    void OnBuilt() override { LoadLvl(); }
    void OnDisable() override;

private:
    void LoadLvl();
};
