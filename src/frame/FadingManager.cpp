/*
 * Turns finished crafts into territory levels. AddProgress fills the bar by one step and, when it
 * is full, calls LevelUp, which saves the new level and the zone's new size at once and leaves the
 * visible growth to a delayed routine. The saved size, not the animated one, is what links this
 * class to the zone. OnCreate hands out the zone ids that the save keys are built from, so
 * changing the numbering would detach saved sizes from their zones.
 */
#include "frame/FadingManager.h"

#include <algorithm>

#include "frame/AllAnalytics.h"
#include "frame/EventManager.h"
#include "frame/FadingObject.h"
#include "frame/PanZoomPersp.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kBarSeconds = 0.2f;
constexpr float kBarResetRealSeconds = 0.25f;

SceneObject& TopOf(SceneObject& object) {
    SceneObject* top = &object;
    while (top->Parent()) top = top->Parent();
    return *top;
}
}  // namespace

int FadingManager::SavedLevel() { return std::max(1, Prefs::GetInt(kLevelKey, 1)); }

// An index outside the table is clamped, so levels beyond the last row reuse that row; null comes
// back only for an empty table.
const LevelRequirement* FadingManager::Row(int index) const {
    if (levelsRequirements.empty()) return nullptr;
    return &levelsRequirements[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(levelsRequirements.size()) - 1))];
}

void FadingManager::OnCreate() {
    // Depth first from the scene's top, so that every run numbers the zones alike: their ids are in saved keys.
    std::vector<FadingObject*> zones = TopOf(Object()).FindAllInChildren<FadingObject>(true);
    // The main zone is taken out of the list because it gets the fixed id 0; the others count from
    // 1.
    std::erase(zones, fadingObject.Get());
    if (fadingObject) fadingObject->Init(0, true);
    int id = 1;
    for (FadingObject* zone : zones) zone->Init(id++, false);
    Localization::LanguageChanged().Add(this, &FadingManager::RenderLevelText);
}

void FadingManager::OnStart() {
    _currentProgressValue = Prefs::GetFloat(kProgressKey, 0);
    _currentLevel = SavedLevel();
    if (prorgessBar) prorgessBar->SetValue(_currentProgressValue);
    RenderLevelText();
}

void FadingManager::RenderLevelText() {
    if (!levelText) return;
    if (_currentLevel < maxLevel) {
        levelText->SetText(Format("{0}: {1}", Localization::Get("Main/SafeArea"), _currentLevel));
    } else {
        levelText->SetText(Localization::Get("Main/word_maxLvl"));
    }
}

void FadingManager::AddProgress(float /*multi*/) {
    if (_currentLevel >= maxLevel) return;
    const LevelRequirement* row = Row(_currentLevel - 1);
    // A CraftsCount of 4 gives steps of 0.25; the lower bound of 1 prevents a division by zero.
    const float step = 1.0f / static_cast<float>(std::max(row ? row->CraftsCount : 1, 1));
    _currentProgressValue = std::min(_currentProgressValue + step, 1.0f);
    _changeProgressBarValueTween.Kill();
    if (prorgessBar) {
        Slider& bar = *prorgessBar;
        _changeProgressBarValueTween = Tweens::Value(bar, bar.Value(), _currentProgressValue, kBarSeconds,
                                                     [&bar](float value) { bar.SetValue(value); });
    }
    // The threshold sits below 1 because repeated float steps such as 1/3 may add up to slightly
    // less than 1.
    if (_currentProgressValue >= kLevelUpThreshold) {
        LevelUp();
        // On reaching the last level the progress is kept, so the bar stays full, also after a
        // reload.
        if (_currentLevel < maxLevel) {
            _currentProgressValue = 0;
            if (prorgessBar) {
                Slider& bar = *prorgessBar;
                // The delay outlasts the 0.2 s fill at normal game speed, so the player sees the
                // bar full before it empties.
                Tweens::Delay(bar, kBarResetRealSeconds, [&bar] { bar.SetValue(0); }).InRealTime();
            }
        }
    }
    // Runs after LevelUp so that the reset 0 is stored, not the full value.
    Prefs::SetFloat(kProgressKey, _currentProgressValue);
}

void FadingManager::LevelUp() {
    ++_currentLevel;
    if (AllAnalytics::instance) AllAnalytics::instance->NewTerrLvl(_currentLevel);
    RenderLevelText();
    // The level and the zone's new size are saved together with the reset progress, so that a quit within the pause
    // keeps the level; the zone's growth and the announcements follow after the pause.
    Prefs::SetInt(kLevelKey, _currentLevel);
    if (fadingObject) {
        // The level has already been raised: on reaching level 2 the index is 0, the row of the
        // completed level 1.
        const LevelRequirement* completed = Row(_currentLevel - 2);
        fadingObject->SaveAddedDistance(completed ? completed->AddDistanceValue : 0);
    }
    StartRoutine(LevelUpRoutine(_currentLevel));
}

// Takes the level by value, so a second level-up during the pause does not change the number this
// one announces.
Routine FadingManager::LevelUpRoutine(int level) {
    if (panZoom) panZoom->LevelUpCamera(level, true);
    co_await Seconds{kLevelUpDelay};
    // Adds 0 because LevelUp has already put the growth into the saved size; passing the value
    // again would grow the zone twice.
    if (fadingObject) fadingObject->AddDistance(0, false);
    if (EventManager::Instance) EventManager::Instance->TerritoryUpgraded(level);
    OnTerrLvlUp.Raise();
}

void FadingManager::ActivateFirstZone() {
    if (fadingObject) fadingObject->AddDistance(0, true);
}

void FadingManager::CreateData() {
    for (std::size_t i = 0; i < levelsRequirements.size(); ++i)
        levelsRequirements[i].SetLevelID(static_cast<int>(i) + 1);
}
