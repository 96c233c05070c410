/*
 * Keeps the shared lists of lights, waters and glows in step with their components. Leaving a list
 * that lacks the item does nothing, so a destructor may strike it off again after the disable
 * step, or without one having run.
 */
#include "platform/render/Scenery.h"

#include "platform/render/Glow.h"
#include "platform/render/Light.h"
#include "platform/render/Water.h"

Scenery& Scenery::Get() {
    static Scenery scenery;
    return scenery;
}

Light::~Light() { Scenery::Leave(Scenery::Get().lights, this); }
void Light::OnEnable() { Scenery::Enter(Scenery::Get().lights, this); }
void Light::OnDisable() { Scenery::Leave(Scenery::Get().lights, this); }

Water::~Water() { Scenery::Leave(Scenery::Get().waters, this); }
void Water::OnEnable() { Scenery::Enter(Scenery::Get().waters, this); }
void Water::OnDisable() { Scenery::Leave(Scenery::Get().waters, this); }

Glow::~Glow() { Scenery::Leave(Scenery::Get().glows, this); }
void Glow::OnEnable() { Scenery::Enter(Scenery::Get().glows, this); }
void Glow::OnDisable() { Scenery::Leave(Scenery::Get().glows, this); }
