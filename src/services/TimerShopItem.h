#pragma once

#include <string>
#include <string_view>

#include "frame/TimeWatcher.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/timing/DateTime.h"

class BtnShopAbstract;
class Text;

/// The saved cool-down of a free card or a station, counted on the device clock so that it runs on while the game is
/// closed. While it runs the card's button is hidden and the countdown shows.
class TimerShopItem : public Component {
public:
    /// The end time, "yyyy-MM-dd HH:mm:ss", followed by the timer's id.
    static constexpr std::string_view kEndTimeKey = "PrefsEndTime_";
    /// 1 while the cool-down runs, 0 after it, followed by the timer's id.
    static constexpr std::string_view kCollectedKey = "TimerPrefsCollected_";
    /// Countdowns longer than this show hours.
    static constexpr float kShortFormSeconds = 3600;

    // Set by the scene.
    int _minutesBeforeFree = 0;
    bool _isBuilding = false;   // a station: the countdown carries the waiting caption
    bool _isShopTimer = false;  // a shop card: its button comes back, and it counts for the new-items label
    Ref<BtnShopAbstract> _btnShop;
    std::string _timerId;
    Ref<Text> _timerText;
    Ref<SceneObject> _timerParent;

    /// Raised when a cool-down ends.
    Event<> IsTimerFinished;

    bool IsActive() const { return _isActive; }
    DateTime EndTime() const { return _endTime; }

    /// Reads the saved cool-down and resumes it when it still runs.
    void Init();
    /// Starts the cool-down, or goes on with the one that runs, and saves it.
    void TimerStart();
    /// Whether the item is a shop card that can be used now.
    bool CheckEnableNewReward() const;

protected:
    void OnUpdate() override;

private:
    std::string EndTimeKey() const;
    std::string CollectedKey() const;
    std::string CountdownText(double secondsLeft) const;
    void Finish();

    DateTime _endTime{};
    bool _isActive = false;
    bool _collected = false;
    TimeWatcher _timeWatcher;
};
