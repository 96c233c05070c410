#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class AirDrop;
class CageModel;
class GenerateTableDrop;
class OpenCloseSelf;
struct AirDropReward;

/// The shop window: its tabs of cards, and the hand-over of what a card buys (crates from the sky, characters, pets,
/// the golem and gems). Every hand-over but the gems closes the window.
class Shop : public Component {
public:
    /// The tab of the characters' cards, the one the window opens on.
    static constexpr int kDefaultTab = 1;
    /// The tab whose content the pets' cards fill.
    static constexpr int kPetsTab = 2;
    /// A crate from the shop starts this high above its landing point, in metres.
    static constexpr float kDropHeight = 15;

    // Set by the scene.
    std::vector<Ref<SceneObject>> _menulist;       // the tab pages
    std::vector<Ref<SceneObject>> _shopTabActive;  // the highlight of each tab, same length
    int _defaultTab = kDefaultTab;
    Ref<::OpenCloseSelf> _openClose;
    Template<AirDrop> _airDrop;           // a crate of several resources; it keeps its own kind
    Template<AirDrop> _airDropFood;       // a food crate
    Ref<SceneObject> _spawnPosition;      // where a crate of several resources lands
    Ref<SceneObject> _spawnPositionFood;  // where a food crate lands
    Ref<GenerateTableDrop> _generateTable;

    const Ref<::OpenCloseSelf>& OpenClose() const { return _openClose; }

    /// Shows page `tab` and its highlight, hiding the rest; a tab out of range does nothing.
    void OpenTab(int tab);
    int CurrentTab() const { return _currentTab; }

    /// A food crate of `amountDrop` falls on the food landing point. The second argument is not read.
    void SpawnDropFood(int amountDrop, int paidState = 0);
    /// A crate of `rewards` falls on the crate landing point; with none, a random one.
    void SpawnDropNormal(const std::vector<AirDropReward>* rewards = nullptr);
    /// One reward of the drop table for each unlocked storage that a crate may carry, in their order.
    std::vector<AirDropReward> RandomRewardGenerate() const;

    /// The golem's card has been paid: he wakes up.
    void GetGolem();
    /// The shop character `idChar` comes through the portal and is saved as bought.
    void GetCharacter(int idChar, bool sendAnalytics);
    /// The camera glides over the cage, which opens a second later.
    void GetPet(CageModel& cage, int idPet);
    /// Adds gems; the window stays open.
    void GetGems(int gems);

protected:
    void OnStart() override;

private:
    void Close();
    static AirDrop* MakeCrate(const Template<AirDrop>& model, SceneObject* landing);
    Routine OpenCageSoon(Ref<CageModel> cage);

    int _currentTab = -1;
};
