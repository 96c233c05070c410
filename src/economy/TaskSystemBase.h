#pragma once

#include "platform/scene/Component.h"

class AirDrop;
class BuildingBase;
class Character;
class CharactersContainer;
class CollectableList;
class CollectableResource;
class IdlePlace;
class ResourceStorage;
enum class ResourceType : int;

/// The worker task dispatcher: decides what each idle character does next (supply the active construction site, fill
/// the main storages in turn, or rest at the bonfire) and reserves every trip's amount at both ends at once.
class TaskSystemBase : public Component {
public:
    static constexpr const char* kBuildingActiveKey = "building_active";

    // Set by the scene.
    float _maxTimerRecall = 10;  // seconds between two regular runs
    Ref<CharactersContainer> _chars;
    Ref<CollectableList> _reourcePoints;
    Ref<IdlePlace> _idlePlace;

    /// The current construction site; the site stores itself here.
    Ref<BuildingBase> building;
    Ref<AirDrop> AirDropOnGround;
    Ref<AirDrop> AirDropFood;
    Ref<AirDrop> AirDropCopterStation;
    Ref<AirDrop> AirDropLightHouse;
    Ref<AirDrop> AirDropForester;

    /// The general hand-out; `character` may be null.
    virtual void GiveTask(Character* character);
    /// One more storage-fill trip for `character` to `storage`; true when it got one.
    virtual bool GiveTaskFromStorageToStorage(ResourceStorage* storage, Character& character);
    /// Sends every idle character to the idle place.
    virtual void GoToBonFire();
    /// Sends one character there.
    virtual void GoToBonFire(Character& character);
    /// Sends every character into the final portal.
    void GoToPortalFinishGame();

protected:
    void OnUpdate() override;

private:
    /// "building_active", read as 0 while no site has been restored to use it.
    int BuildingMode() const;
    Character* TryGetIdleChar() const;
    void ContinieCurrentBuilding(Character& character);
    void FillCurrentBuilding(Character& character);
    /// True when no unlocked storage can take a trip; otherwise `_storageWithRes` names the one found.
    bool CheckStorageFull();
    void AddNextIndextStorage();
    /// True when a source of `type` exists; otherwise the no-resource chatter starts.
    bool CheckResourceEmpty(ResourceType type);
    void FillStorages(Character& character);
    /// A crate pile or map node of `type` with something left to reserve, or null.
    CollectableResource* GetRandomResourcePref(ResourceType type) const;
    void GiveTaskFromBuildingToStorage(int needed, Character& character, ResourceStorage& storage);
    void GiveTaskFromBuildingToResource(int needed, Character& character, CollectableResource* source);
    void GoIdle(Character& character);

    float _timer = 0;
    int _savedStorage = 0;
    int _storageWithRes = 0;
};
