#pragma once

#include <vector>

#include "economy/TypeCurrency.h"
#include "platform/scene/Component.h"

class SpawnGroup;

/// The level models of one building, in level order.
struct BuildCreative {
    std::vector<Ref<SceneObject>> LvlBuild;
};

/// The developer's window: switches for the interface, the craft sites and the prices, and one more character.
class CheatWindow : public Component {
public:
    // Set by the scene.
    /// The interface's root.
    Ref<SceneObject> safeArea;

    void BtnNoUI();
    void BtnPlusChar();
    void BtnCraftNoUI();
    void BtnAutoCraft();
    /// The move speed between 1 and 5: 5 while it is below 4, 1 otherwise.
    void BtnSpeed();
    void BtnLowCraftPrices();
    void BtnOkCraftPrices();
};

/// The developer's buttons for raids, bosses and days.
class CheatBtns : public Component {
public:
    /// A raid with the crystal tower on and the clock paused; the screen keeps the raid's controls.
    void CallRaid();
    /// The boss fight under the following camera, with the clock paused and the normal interface hidden.
    void CallBoss();
    void FinishCurrentDayTime();
    void GoToNextDay();
};

/// The creative horde: the regular groups give way to one group of many enemies, which may leave the workers in peace.
class EnemyControllerForCreo : public Component {
public:
    // Set by the scene.
    bool disableFighting = false;
    int enemiesCount = 100;
    int saveZoneDamage = 1;
    int saveZoneAttackSpeed = 1;

    // Found at the first frame.
    Ref<SceneObject> notWalkableZone;
    std::vector<Ref<SceneObject>> regularSpawnGroups;
    Ref<SpawnGroup> creoSpawnGroup;

    void ActivateCreoEnemyGroup();

protected:
    void OnStart() override;
};

/// The creative keys, read every frame, for staging scenes: building models by level, raids, bosses, days and
/// currencies.
class BuildingEnable : public Component {
public:
    /// The amount each currency key pays in.
    static constexpr int kCurrencyStep = 10;

    // Set by the scene.
    std::vector<BuildCreative> buildings;
    Ref<SceneObject> saveZone;

    int opt1k = 0;
    int opt1i = 0;
    int opt2k = 0;
    int curLvlOpt3 = 0;

    /// U: the next level model of the current building.
    void OptionOne();
    /// I: the last level model of the next building.
    void OptionTwo();
    /// O: the current level of every building, then the next level.
    void OptionThree();
    /// P: every level model hidden and the counters back to 0.
    void HideAll();

private:
    void OnUpdate() override;
    void AddCurrency(TypeCurrency type) const;
};
