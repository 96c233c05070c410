#pragma once

#include <string>
#include <vector>

#include "frame/IClickable.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Collider;
class LevelPet;

/// One level's row of a pet's gem table: what a tap yields, and the bonus text of the shop card.
struct GemTable {
    int _lvl = 1;
    Vec2 Reward{1};  // the least and most total gem value of one tap
    Vec2 Gems{1};    // the least and most number of piles, at least 1
    std::string Percent;

    void SetLevelID(int id) { _lvl = id; }
};

/// A pet's gem offer: after a random wait an icon shows over the pet and a tap throws gems around it, more at higher
/// levels. A pet never holds two offers at once.
class PetSpawnGems : public Component, public IClickable {
public:
    static constexpr float kFirstOfferDelay = 2;  // seconds after the start
    static constexpr float kThrowLift = 2;        // metres over the pet
    static constexpr float kThrowSpread = 6.01f;
    static constexpr float kThrowHeight = 10;

    // Set by the scene.
    int _id = 0;
    Ref<SceneObject> _icon;           // on a world canvas, which faces the camera by itself
    std::vector<GemTable> _gemTable;  // row = level - 1
    float _timerForSpawnMin = 20;     // seconds of game time
    float _timerForSpawnMax = 40;
    Ref<Collider> _collider;

    /// Raised when the player collects the offer.
    Event<> OnTapToCollect;
    /// Raised when the spot starts offering gems.
    Event<> OnEnableToCollect;

    bool EnableToCollect() const { return _enableToCollect; }
    const std::vector<GemTable>& GemTables() const { return _gemTable; }
    /// The card's bonus text for the next level: the row of that level - 1, or empty.
    std::string NextLevelText(int level) const;

    int Priority() const override { return 5; }
    bool ClickableOnlyWithActiveUI() const override { return false; }
    void Click() override;

    /// Opens the next offer after `waitTime` seconds, or after a random wait for -1.
    void TimerStart(float waitTime);
    void SpawnGems();
    void ActivateUIForTutorial() { TimerStart(0); }
    /// The table tool: numbers the rows and keeps each reward at least as big as its piles.
    void CreateData();

private:
    void OnStart() override;
    Routine Offer(float waitTime);

    Ref<LevelPet> _levelPet;
    Tween _firstSpawnTween;
    bool _enableToCollect = false;
};
