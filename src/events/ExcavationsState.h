#pragma once

#include "events/ExplorerEventState.h"

/// A character at the excavation: it digs at its start point, finds a gem or a loot item near each dig's end, and
/// moves on to the site's next start point in turn, until the excavation ends.
class ExcavationsState : public ExplorerEventState {
public:
    ExcavationsState(Character& character, CharacterMover& mover, CharacterAnimator& animator)
        : ExplorerEventState(character, mover, &animator) {}

    void Excavate();

protected:
    void AtStartPoint() override;
    void AtDigPoint() override { Excavate(); }
    void Leave() override;

private:
    void SpawnGem(float duration);
    void MoveToPoint();

    Tween _excavateTween;  // the pending end of the current dig
};
