#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

enum class ResourceType : int;

/// The game's event bus: gameplay raises game-wide events through one operation each, and achievements, counters,
/// red dots, hints and views listen. Listeners run at once, in the order they were added, inside the raise.
/// It stands in every map scene and takes its place before any other object of the scene is created.
class EventManager : public Component {
public:
    /// The bus of the running scene; empty once its object is destroyed. The first one created wins.
    static inline Ref<EventManager> Instance;

    // The events, in their declared order. The int is an amount, a gem count or a territory level.
    Event<int> TreeCollected;
    Event<int> StoneCollected;
    Event<int> FoodCollected;
    Event<int> IronCollected;
    Event<> EnemyKilled;
    Event<> OnStatsUpdraded;
    Event<> OnNewCharacterSaved;
    Event<> OnBuildingComplete;
    Event<> OnToolsComplete;
    Event<> OnCountPlaybableCharactersChanged;
    /// No code raises it.
    Event<> OnTutorialFinished;
    Event<int> OnGemCollected;
    Event<> OnKeyAmountChanged;
    Event<int> OnTerritoryUpgraded;
    Event<> OnEventFinished;
    Event<> AchivementUpdated;
    Event<> TicketAmountUpdated;
    Event<> OnSpellUsed;
    Event<> OnExplorerEventFinished;
    Event<> OnTutorFinished;
    Event<> OnAllAddsCharactersGone;
    /// The character that dropped out of an event.
    Event<SceneObject&> OnCharacterLoseInRescue;
    Event<> OnAdsWathed;
    Event<> OnInterStarted;
    Event<> OnDayFinished;
    Event<> OnChestOpen;
    Event<> IsShowTapHint;
    Event<> IsHideTapHint;
    Event<> OnFoodChanged;
    Event<> OnTreeStoragedBuilt;
    Event<> ClickableResSpawned;

    // The raise operations.
    /// Tree, Stone, Food and Iron raise their own event with the amount; any other type raises nothing.
    void ResourceCollected(ResourceType type, int amount);
    void GemCollected(int value) { OnGemCollected.Raise(value); }
    /// Raises `OnTerritoryUpgraded`, then has the call-a-plane reward draw a new offer for the new level.
    void TerritoryUpgraded(int level);
    void CharDiedDueRescueMission(SceneObject& character) { OnCharacterLoseInRescue.Raise(character); }
    void KeyAmountChanged() { OnKeyAmountChanged.Raise(); }
    void ClickableResourceSpawned() { ClickableResSpawned.Raise(); }
    void KillEnemy() { EnemyKilled.Raise(); }
    void StatsUpdraded() { OnStatsUpdraded.Raise(); }
    void NewCharacterSaved() { OnNewCharacterSaved.Raise(); }
    void BuildComplete() { OnBuildingComplete.Raise(); }
    void ToolComplete() { OnToolsComplete.Raise(); }
    void AmountPlaybableCharactersChanged() { OnCountPlaybableCharactersChanged.Raise(); }
    void AdsCharsGone() { OnAllAddsCharactersGone.Raise(); }
    void TutorFinished() { OnTutorFinished.Raise(); }
    void EventFinished() { OnEventFinished.Raise(); }
    void OnAchivementUpdated() { AchivementUpdated.Raise(); }
    void FoodAmountChanged() { OnFoodChanged.Raise(); }
    void AdsWatched() { OnAdsWathed.Raise(); }
    void InterStarted() { OnInterStarted.Raise(); }
    void DayFinished() { OnDayFinished.Raise(); }
    void ChestOpen() { OnChestOpen.Raise(); }
    void TicketUpdated() { TicketAmountUpdated.Raise(); }
    void SpellUsed() { OnSpellUsed.Raise(); }
    void ExplorerEventFinished() { OnExplorerEventFinished.Raise(); }
    void ShowHintTap() { IsShowTapHint.Raise(); }
    void CloseHintTap() { IsHideTapHint.Raise(); }
    void TreeStoragedBuilt() { OnTreeStoragedBuilt.Raise(); }

protected:
    void OnCreate() override;
};
