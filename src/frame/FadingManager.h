#pragma once

#include <vector>

#include "platform/scene/Component.h"

class FadingObject;
class PanZoomPersp;
class Slider;
class Text;

/// One row of the level table: row i belongs to level i + 1.
struct LevelRequirement {
    int levelID = 0;
    int CraftsCount = 1;         // finished crafts that fill the bar at this level
    float AddDistanceValue = 0;  // the main zone's growth when this level is completed

    int Level() const { return levelID; }
    void SetLevelID(int level) { levelID = level; }
};

/// The territory level: every finished craft fills a share of the level's bar; a full bar raises the level, widens
/// the camera and, after a short pause, grows the main zone. It also numbers the zones at creation.
class FadingManager : public Component {
public:
    static constexpr const char* kLevelKey = "Fade zone level";
    static constexpr const char* kProgressKey = "Fade zone progress value";
    /// The bar counts as full from here.
    static constexpr float kLevelUpThreshold = 0.95f;
    /// Seconds of game time between a level-up and the zone's growth and its announcement.
    static constexpr float kLevelUpDelay = 2;

    std::vector<LevelRequirement> levelsRequirements;
    int maxLevel = 10;
    Ref<Slider> prorgessBar;
    Ref<Text> levelText;
    Ref<FadingObject> fadingObject;  // the main zone
    Ref<PanZoomPersp> panZoom;

    /// Raised after each level-up, once the zone has begun to grow.
    Event<> OnTerrLvlUp;

    /// The saved level, read as 1 when absent or below 1.
    static int SavedLevel();

    /// One finished craft's worth of progress; `multi` does not change the step.
    void AddProgress(float multi);
    void LevelUp();
    /// Grows the main zone from its collapsed first-start size to its saved size.
    void ActivateFirstZone();
    void RenderLevelText();
    void CreateData();

    int CurrentLevel() const { return _currentLevel; }
    float CurrentProgressValue() const { return _currentProgressValue; }
    const FadingObject* FadingObjectOf() const { return fadingObject; }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LevelUpRoutine(int level);
    const LevelRequirement* Row(int index) const;

    int _currentLevel = 1;
    float _currentProgressValue = 0;
    Tween _changeProgressBarValueTween;
};
