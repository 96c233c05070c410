/*
 * Hands out stand positions in a ring and keeps a list of the characters in the area. One index
 * serves all callers and moves on with each position given. The list holds references and compares
 * the addresses they yield, so an entry whose character is gone matches nobody.
 */
#include "characters/AroundPlacer.h"

#include <algorithm>
#include <stdexcept>

#include "characters/Character.h"

Vec3 AroundPlacer::GiveNewPosition() {
    // Has to come first: with an empty list the lookup below would read out of range and the
    // remainder would divide by zero.
    if (_positions.empty()) throw std::logic_error(Object().Path() + " has no stand positions");
    if (_next >= static_cast<int>(_positions.size())) _next = 0;
    const Vec3 position = _positions[static_cast<std::size_t>(_next)]->Position();
    // With three positions the index runs 0, 1, 2, 0.
    _next = (_next + 1) % static_cast<int>(_positions.size());
    return position;
}

Vec3 AroundPlacer::CentralLookAtPoint() const {
    const SceneObject* centre = _centre.Get();
    return centre ? centre->Position() : Position();
}

void AroundPlacer::AddChar(Character& character) {
    // Entries of characters destroyed while inside go first, so the list does not grow over a long game.
    std::erase_if(_characters, [](const Ref<Character>& entry) { return entry.Get() == nullptr; });
    _characters.emplace_back(&character);
}

void AroundPlacer::RemoveChar(const Character& character) {
    const auto found = std::find_if(_characters.begin(), _characters.end(),
                                    [&](const Ref<Character>& entry) { return entry.Get() == &character; });
    if (found != _characters.end()) _characters.erase(found);
}

bool AroundPlacer::Contains(const Character& character) const {
    return std::any_of(_characters.begin(), _characters.end(),
                       [&](const Ref<Character>& entry) { return entry.Get() == &character; });
}
