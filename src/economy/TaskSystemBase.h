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
    float _timer = 0;
    int _savedStorage = 0;
    int _storageWithRes = 0;
};
