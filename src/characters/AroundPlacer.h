#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Character;
class Point;

/// The ring of stand positions around an object that agents gather at, deliver to, build, guard or idle around, with
/// the centre they face there and a spot for the foreman. Positions are handed out in turn, round the ring, with no
/// regard to who still stands where; the turn is never reset, so it goes on across tasks and agents.
class AroundPlacer : public Component {
public:
    void SetCentre(SceneObject* centre) { _centre = centre; }
    void SetForemanPosition(Ref<Point> point) { _foremanPosition = std::move(point); }
    void AddPosition(SceneObject& position) { _positions.emplace_back(&position); }
    const std::vector<Ref<SceneObject>>& Positions() const { return _positions; }

    /// The world position of the next stand position. A placer without positions is a fault of the scene and throws.
    Vec3 GiveNewPosition();
    /// The world position that agents standing around the object face: the centre, or the object itself without one.
    Vec3 CentralLookAtPoint() const;
    Point* ForemanPosition() const { return _foremanPosition.Get(); }

    /// The characters standing in the area; only the idle place fills the list. No check for duplicates.
    void AddChar(Character& character);
    /// Takes out the first entry of the character, if there is one.
    void RemoveChar(const Character& character);
    bool Contains(const Character& character) const;

private:
    Ref<SceneObject> _centre;
    Ref<Point> _foremanPosition;
    std::vector<Ref<SceneObject>> _positions;
    int _next = 0;
    std::vector<Ref<Character>> _characters;
};
