/*
 * Turns trigger contacts into entries in the placer's list and passes position requests on to it,
 * ignoring colliders whose object has no Character. The placer is used unchecked, so
 * SetAroundPlacer must come before any contact or query.
 */
#include "characters/IdlePlace.h"

#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "platform/physics/Collider.h"

bool IdlePlace::HaveInPlace(const Character& character) const { return _aroundPlacer->Contains(character); }

Vec3 IdlePlace::GiveNewPosition() { return _aroundPlacer->GiveNewPosition(); }

void IdlePlace::OnTriggerEnter(Collider& other) {
    if (auto* character = other.Object().Find<Character>()) _aroundPlacer->AddChar(*character);
}

void IdlePlace::OnTriggerExit(Collider& other) {
    if (auto* character = other.Object().Find<Character>()) _aroundPlacer->RemoveChar(*character);
}
