#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The one place through which the game reports analytics: one operation per event. The event names, parameter keys
/// and value forms are read by the dashboards and must not change. It stands in every scene that reports events.
class AllAnalytics : public Component {
public:
    /// The facade of the running scene; empty once its object is destroyed. The first one created wins.
    static inline Ref<AllAnalytics> instance;

    void CraftDoneNmb(int value);
    void CurrentCraftCompleted(const std::string& craftName, int craftLvl);
    void CurrentCharacterUpgradeCompleted(const std::string& upgradeName, int upgradeLvl);
    void Boost(const std::string& boostName, int boostLvl);
    void Achievements(const std::string& name, int achiveLvl);
    void KeyChest(const std::string& keys);
    /// With the saved day number.
    void DailyChest();
    void ComicsStep(int step);
    void ComicsSkipped(const std::string& result);
    void PetClicked(const std::string& result);
    /// Pet ids 0 to 3 have their own name; any other id reports as "pet".
    void PetLeveledUp(int petID, int petLvl);
    void StorePurchasing(const std::string& tab, const std::string& type);
    void CharUpgrade(int id, int price);
    void StoreFreePurchasing(const std::string& tab, const std::string& type);
    void TurboActivated(const std::string& result);
    void TimerEventDetailed(const std::string& name, const std::string& trie);
    void TimerEvent(const std::string& name);
    void CastSpell(const std::string& name, int cost);
    void NewDayEvent(const std::string& name, const std::string& result);
    void TutorialStarted(const std::string& result);
    void CharFollow(const std::string& result);
    void TutorialCompleted(const std::string& result);
    void SendPushReport(const std::string& result, const std::string& name);
    void SettingsReport(const std::string& name, const std::string& result);
    void SendRateUs(const std::string& result);
    void ShowRateUs(const std::string& result);
    void NewDay(int nmb);
    void NewDayReward(const std::string& result);
    void NewTerrLvl(int nmb);
    /// The advice id goes as a number, not as text.
    void SendAdvise(int result);
    void WentThroughLink(const std::string& linkTo);
    void RateUsReport(const std::string& reason, int rate);
    void SendMobsKilled(int mobsKilled);

    /// Whether the device reports any network. The game runs on this machine only, so there is none.
    static bool CheckInternetConnection() { return false; }
    static bool InternetConnection() { return CheckInternetConnection(); }

private:
    void OnCreate() override;
    /// Hands the buffered events to the client.
    void OnQuit() override;
};
