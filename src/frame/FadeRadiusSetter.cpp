/*
 * Init builds the shader names from the id and publishes centre and size; after that OnUpdate
 * publishes the size alone, when it changes.
 */
#include "frame/FadeRadiusSetter.h"

#include "frame/FadingObject.h"
#include "platform/core/Format.h"
#include "platform/render/Render.h"

void FadeRadiusSetter::Init(FadingObject* zone) {
    _distanceId = Format("_VisDist{0}", id);
    _posId = Format("_Pos{0}", id);
    const Vec3 at = Position();
    // The centre is sent just this once, so moving the zone later does not move it in the shaders.
    ShaderGlobals::SetVector(_posId, Vec4(at.x, at.y, at.z, 0));
    _fadingObject = zone;
    _oldDistance = GetCurrentDistance();
    ShaderGlobals::SetFloat(_distanceId, _oldDistance);
    _init = true;
}

float FadeRadiusSetter::GetCurrentDistance() const { return _fadingObject ? _fadingObject->Distance() : distance; }

void FadeRadiusSetter::OnUpdate() {
    // Until Init has run, the shader name is still empty.
    if (!_init) return;
    const float now = GetCurrentDistance();
    if (now == _oldDistance) return;
    ShaderGlobals::SetFloat(_distanceId, now);
    _oldDistance = now;
}
