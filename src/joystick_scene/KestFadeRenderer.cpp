/*
 * Init sets up the fading object and then writes the fade settings into shader globals, which are
 * shared by name rather than held by a material.
 */
#include "joystick_scene/KestFadeRenderer.h"

#include "frame/FadingObject.h"
#include "platform/core/Format.h"
#include "platform/render/Render.h"

void KestFadeRenderer::Init() {
    _fadingObject->Init(0, false);
    InitFade();
    HideZones();
}

void KestFadeRenderer::InitFade() {
    ShaderGlobals::SetColor(kFadeColor, _fadeColor);
    ShaderGlobals::SetFloat(kBloom, _bloom);
    ShaderGlobals::SetFloat(kFadeWidth, _fadeWidth);
}

void KestFadeRenderer::HideZones() {
    const Vec3 at = Position();
    for (int i = kFirstUnusedZone; i < kZoneSlots; ++i) {
        // The slot number completes the name: slot 2 writes _VisDist2 and _Pos2.
        ShaderGlobals::SetFloat(Format("_VisDist{0}", i), 0);
        ShaderGlobals::SetVector(Format("_Pos{0}", i), Vec4(at.x, at.y, at.z, 0));
    }
}
