#pragma once

#include "platform/scene/Component.h"

class Button;
class TouchCamera;
class TouchCameraInput;
class AchiveCurrencyModel;
class AchiveListModel;
class ActionMessage;
class AutoCollect;
class BuildManager;
class BuffsForGems;
class CameraController;
class CanvasUIScreens;
class CharacterStats;
class CharactersContainer;
class CraftEffect;
class CraftManager;
class DailyPlane;
class DayNightModel;
class DialogCraft;
class DiscountByAds;
class EnemyContainer;
class EnergyCounter;
class FPSCounter;
class FadingManager;
class FlyManager;
class GameEventsByTimerModel;
class GolemManager;
class InteractiveEventsContainer;
class LoadNextLocation;
class LoadPaidDrop;
class LootSpawner;
class MapOfChests;
class OfflineReward;
class OpenCloseSelf;
class PetOffer;
class RandomPhrase;
class RewardCallAPlane;
class RewardGetNewChar;
class RewardX2Speed;
class SavingCharactersContainer;
class Shop;
class SkipNight;
class SpellButtonsContainer;
class TaskSystemBase;
class TowerAttackable;
class TutorList;
class Wallet;

/// The registry of a map scene: references to its managers, containers, windows and views, so that any component
/// reaches another through it instead of searching the scene. It owns none of them. It stands in every map scene and
/// takes its place before any other object of the scene is created; every entry is wired by the scene.
class InstanceCollection : public Component {
public:
    /// The registry of the running scene; empty once its object is destroyed. The first one created wins.
    static inline Ref<InstanceCollection> Instance;

    // The entries; each is empty where the scene left it so.
    /// The double-speed reward button.
    const Ref<::RewardX2Speed>& Speed() const { return _speed; }
    /// The summon-a-character reward button.
    const Ref<::RewardGetNewChar>& Summon() const { return _summon; }
    /// The supply-plane scheduler.
    const Ref<::FlyManager>& FlyManager() const { return _flyManager; }
    /// The achievement list.
    const Ref<::AchiveListModel>& AchiveListModel() const { return _achiveListModel; }
    /// The crystal defence tower, switched on for raids.
    const Ref<::TowerAttackable>& TowerCrystal() const { return _towerCrystal; }
    /// The random phrase picker.
    const Ref<::RandomPhrase>& RandomPhrase() const { return _randomPhrase; }
    /// The shop window.
    const Ref<::Shop>& Shop() const { return _shop; }
    /// The one-time advice pop-up.
    const Ref<::DialogCraft>& DialogCraft() const { return _dialogCraft; }
    /// The pet offer pop-up.
    const Ref<::PetOffer>& PetOffer() const { return _petOffer; }
    /// The call-a-plane reward offer.
    const Ref<::RewardCallAPlane>& RewardCallAPlane() const { return _rewardCallAPlane; }
    /// The day-night clock.
    const Ref<::DayNightModel>& DayNightModel() const { return _dayNightModel; }
    /// The placer of the map's chests.
    const Ref<::MapOfChests>& MapOfChests() const { return _mapOfChests; }
    /// The plane that drops the daily chest.
    const Ref<::DailyPlane>& DailyPlane() const { return _dailyPlane; }
    /// The store of landed, unopened crates.
    const Ref<::LoadPaidDrop>& LoaderAirDrop() const { return _loaderAirDrop; }
    /// Offline earnings.
    const Ref<::OfflineReward>& OfflineReward() const { return _offlineReward; }
    /// The buff-price discount reward.
    const Ref<::DiscountByAds>& DiscountByAds() const { return _discountByAds; }
    /// The skip-night button.
    const Ref<::SkipNight>& SkipNight() const { return _skipNight; }
    /// The touch input of the camera, off while a window is open or control is blocked.
    const Ref<::TouchCameraInput>& DragPinchInput() const { return _dragPinchInput; }
    /// The craft window.
    const Ref<::OpenCloseSelf>& CraftWindowOpenClose() const { return _craftWindowOpenClose; }
    /// The craft table and craft window.
    const Ref<::CraftManager>& CraftManager() const { return _craftManager; }
    /// The craft effect applier.
    const Ref<::CraftEffect>& CraftEffect() const { return _craftEffect; }
    /// The worker task dispatcher.
    const Ref<::TaskSystemBase>& TaskSystem() const { return _taskSystem; }
    /// The character roster.
    const Ref<::CharactersContainer>& CharactersContainer() const { return _charactersContainer; }
    /// The enemy registry and spawner.
    const Ref<::EnemyContainer>& EnemyContainer() const { return _enemyContainer; }
    /// The shared stats of the regular characters.
    const Ref<::CharacterStats>& CharacterStats() const { return _characterStats; }
    /// The territory level.
    const Ref<::FadingManager>& FadingManager() const { return _fadingManager; }
    /// The location switcher.
    const Ref<::LoadNextLocation>& LoadNextLocation() const { return _loadNextLocation; }
    /// The tutorial; also the public field `TutorList`.
    const Ref<::TutorList>& TutorManager() const { return TutorList; }
    /// The timed world events.
    const Ref<::GameEventsByTimerModel>& GameEvents() const { return _gameEvents; }
    /// The gem-balance model of the achievements panel.
    const Ref<::AchiveCurrencyModel>& AchiveModel() const { return _achiveModel; }
    /// The loot spawner.
    const Ref<::LootSpawner>& LootSpawner() const { return _lootSpawner; }
    /// The camera modes.
    const Ref<::CameraController>& CameraController() const { return _cameraController; }
    /// The screen-mode holder.
    const Ref<::CanvasUIScreens>& CanvasUIScreens() const { return _canvasUIScreens; }
    /// The touch camera: zoom limits and enabled flag.
    const Ref<::TouchCamera>& DragPinchCamera() const { return _dragPinchCamera; }
    /// The guardian golem.
    const Ref<::GolemManager>& GolemManager() const { return _golemManager; }
    /// The frame-rate display.
    const Ref<::FPSCounter>& FPSCounter() const { return _fPSCounter; }
    /// The captive-rescue container.
    const Ref<::SavingCharactersContainer>& SavingCharactersContainer() const { return _savingCharactersContainer; }
    /// The energy counter.
    const Ref<::EnergyCounter>& EnergyCounter() const { return _energyCounter; }
    /// The spell panel of raids and boss fights.
    const Ref<::SpellButtonsContainer>& SpellButtonsContainer() const { return _spellButtonsContainer; }
    /// The character container of explorer events.
    const Ref<::InteractiveEventsContainer>& InteractiveEventsContainer() const { return _interactiveEventsContainer; }
    /// The window whose closing the characters wait for before their upgrade emotion.
    const Ref<::OpenCloseSelf>& OpenCloseSelf() const { return _openCloseSelf; }
    /// The currency wallet.
    const Ref<::Wallet>& Wallet() const { return _wallet; }
    /// The parent of pooled particle effects.
    const Ref<::SceneObject>& ParticleHandler() const { return _particleHandler; }
    /// The sliding notification banner.
    const Ref<::ActionMessage>& ActionMessage() const { return _actionMessage; }
    /// The gem-buff multipliers.
    const Ref<::BuffsForGems>& BuffsForGems() const { return _buffsForGems; }
    /// The auto-collect buff.
    const Ref<::AutoCollect>& AutoCollect() const { return _autoCollect; }
    /// The build's platform flags.
    const Ref<::BuildManager>& BuildManager() const { return _buildManager; }

    // Set by the scene.
    Ref<::TutorList> TutorList;
    /// The craft window's object.
    Ref<SceneObject> CraftWindow;
    /// Opens the craft window; construction sites switch whether it can be pressed.
    Ref<Button> BtnCraftWindow;
    Ref<::RewardX2Speed> _speed;
    Ref<::RewardGetNewChar> _summon;
    Ref<::FlyManager> _flyManager;
    Ref<::AchiveListModel> _achiveListModel;
    Ref<::TowerAttackable> _towerCrystal;
    Ref<::RandomPhrase> _randomPhrase;
    Ref<::Shop> _shop;
    Ref<::DialogCraft> _dialogCraft;
    Ref<::PetOffer> _petOffer;
    Ref<::RewardCallAPlane> _rewardCallAPlane;
    Ref<::DayNightModel> _dayNightModel;
    Ref<::MapOfChests> _mapOfChests;
    Ref<::DailyPlane> _dailyPlane;
    Ref<::LoadPaidDrop> _loaderAirDrop;
    Ref<::OfflineReward> _offlineReward;
    Ref<::DiscountByAds> _discountByAds;
    Ref<::SkipNight> _skipNight;
    Ref<::TouchCameraInput> _dragPinchInput;
    Ref<::OpenCloseSelf> _craftWindowOpenClose;
    Ref<::CraftManager> _craftManager;
    Ref<::CraftEffect> _craftEffect;
    Ref<::TaskSystemBase> _taskSystem;
    Ref<::CharactersContainer> _charactersContainer;
    Ref<::EnemyContainer> _enemyContainer;
    Ref<::CharacterStats> _characterStats;
    Ref<::FadingManager> _fadingManager;
    Ref<::LoadNextLocation> _loadNextLocation;
    Ref<::GameEventsByTimerModel> _gameEvents;
    Ref<::AchiveCurrencyModel> _achiveModel;
    Ref<::LootSpawner> _lootSpawner;
    Ref<::CameraController> _cameraController;
    Ref<::CanvasUIScreens> _canvasUIScreens;
    Ref<::TouchCamera> _dragPinchCamera;
    Ref<::GolemManager> _golemManager;
    Ref<::FPSCounter> _fPSCounter;
    Ref<::SavingCharactersContainer> _savingCharactersContainer;
    Ref<::EnergyCounter> _energyCounter;
    Ref<::SpellButtonsContainer> _spellButtonsContainer;
    Ref<::InteractiveEventsContainer> _interactiveEventsContainer;
    Ref<::OpenCloseSelf> _openCloseSelf;
    Ref<::Wallet> _wallet;
    Ref<::SceneObject> _particleHandler;
    Ref<::ActionMessage> _actionMessage;
    Ref<::BuffsForGems> _buffsForGems;
    Ref<::AutoCollect> _autoCollect;
    Ref<::BuildManager> _buildManager;

protected:
    void OnCreate() override;
    /// Kills every running tween, without completing it.
    void OnDestroy() override;
};
