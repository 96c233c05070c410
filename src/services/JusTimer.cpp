/*
 * Counts a run down frame by frame and lengthens the next one when it runs out. StartTimer loads
 * the current length, OnUpdate drains it, and RecountMaxTime raises the length, rewrites the
 * preview and then tells its listeners. FinishTimer stops a run without that growth.
 */
#include "services/JusTimer.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kMinutesKey = "Main/word_min";
}  // namespace

void JusTimer::OnStart() { Localization::LanguageChanged().Add(this, &JusTimer::UpdateLangText); }

void JusTimer::OnDestroy() { Localization::LanguageChanged().Remove(this, &JusTimer::UpdateLangText); }

void JusTimer::StartTimer() {
    SetEnabled(true);
    _isWorking = true;
    // Raised before the countdown is loaded, so a listener that changes the length still affects
    // this run.
    IsTimerStarted.Raise();
    _localTimer = _maxTimer;
    UpdateTimer(_localTimer);
}

void JusTimer::OnUpdate() {
    if (!_isWorking) return;
    _localTimer -= Time::Delta();
    UpdateTimer(_localTimer);
    if (_localTimer >= 0) return;
    _isWorking = false;
    IsTimerFinished.Raise();
    SetEnabled(false);
    // Comes after the finish event, whose listeners therefore still read the length of the run
    // just ended.
    RecountMaxTime();
    _localTimer = _maxTimer;
}

void JusTimer::FinishTimer() {
    _isWorking = false;
    IsTimerFinished.Raise();
    SetEnabled(false);
}

void JusTimer::RecountMaxTime() {
    // With the default 120, 60 and 480, six finished runs reach the limit: 180, 240 and so on to
    // 480, where it stays.
    _maxTimer = std::min(_maxTimer + _addByUsing, _limitTime);
    WritePreview();
    IsMaxTimeCalculate.Raise(_maxTimer);
    IsFreeTimer = false;
}

void JusTimer::SetFreeTimer() {
    IsFreeTimer = true;
    _maxTimer = _freeTimer;
}

void JusTimer::NormalInit() {
    _maxTimer = _baseTimer;
    WritePreview();
}

void JusTimer::UpdateTimer(float time) {
    if (Text* text = _txtActiveTimer) text->SetText(_timeWatcher.CompileTimerStringShort(time));
}

void JusTimer::UpdateLangText() { WritePreview(); }

void JusTimer::WritePreview() {
    if (Text* text = _txtPreviewTimer) text->SetText(Format("{0} {1}", _maxTimer / 60, Localization::Get(kMinutesKey)));
}
