#pragma once

#include <string>
#include <vector>

#include "frame/IClickable.h"
#include "platform/scene/Component.h"

class Collider;
class Explorer;
class ExploredObjectView;
class ExploredSaving;
class Point;

/// An explorer site on the map (the cave, the party place, the excavation). It opens on a given day, sends every
/// regular character on an outing when tapped, starts its show once they stand at its start points and ends it after
/// its duration; then it stays closed for a number of days. Each step goes to analytics.
class ExplorerObjectModel : public Component, public IClickable {
public:
    // Set by the scene.
    std::string _id;     // the site's part of its saved key
    int _firstDay = 2;   // the day on which the site first opens
    int _periodDay = 2;  // days from the start of one outing to the site's reopening
    std::vector<Ref<Point>> _startEventPoints;
    std::vector<Ref<Point>> _assembleEventPoints;
    int _durationEvent = 15;  // seconds the show runs
    Ref<ExploredSaving> _saving;
    Ref<ExploredObjectView> _view;
    Ref<::Explorer> _explorer;
    Ref<Collider> _cliclableCollider;

    /// Raised when the show has run its duration.
    Event<> OnEventFinished;

    int Priority() const override { return 11; }
    bool ClickableOnlyWithActiveUI() const override { return true; }
    void Click() override { InitEvent(); }

    /// Opens the site once its day has come.
    void UpdateUiByModel();
    void ShowActionMessage();
    /// The tap: the outing sets off, unless nobody could go.
    void InitEvent();
    /// The last participant stands at its start point: the show begins.
    void StartEvent();
    /// The common end, "done" or "fail".
    void FinishEventSetting(const std::string& result);
    /// Closes the site for its period from today on, and saves the day it reopens.
    void AddCounterToNextDay();

    ::Explorer* Explorer() const { return _explorer.Get(); }
    bool IsOpen() const { return _accesableToExplore; }
    int NextDay() const { return _nextDay; }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    std::string EventName() const;
    void SetTappable(bool tappable);
    void SaveNextDay();
    Routine FinishAfter();
    Routine ResetViewLater();

    int _nextDay = 0;
    bool _accesableToExplore = false;
    Tween _cameraNudge;
};
