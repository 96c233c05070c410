#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// The light and air of the world: the hemisphere and sun of the recipe, the mist outside the zones, the rim.
struct Environment {
    Vec3 sunDirection{-0.52f, 0.72f, 0.48f};  // toward the sun; a sun `Light` overrides it
    Vec3 sun{0.49f, 0.41f, 0.25f};
    Vec3 sky{0.64f, 0.69f, 0.83f};
    Vec3 ground{0.66f, 0.56f, 0.58f};
    Color mistDark = Color::Hex(0x28204A);
    Color mistLight = Color::Hex(0xA49BC8);
    Color fog = Color::Hex(0x9C92C4);
    float mistStrength = 0.84f;        // how far the world outside a zone turns to mist
    float mistLuma = 1;                // how much the brightness of what is under the mist shows through
    Color rim = Color::Hex(0xFFE673);  // the halo of a zone's edge
    float rimWall = 1.7f;              // metres
    float night = 0;                   // 0 day to 1 night: lamps, the lift and rim light of actors

    static Environment Day();
    static Environment Night();
};
Environment Lerp(const Environment& from, const Environment& to, float share);

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int shadowTriangles = 0;  // of them, into the shadow map
    // The draw calls by pass: into the shadow map, of the lit models (water too), of their outlines, of the effects.
    int shadowDrawCalls = 0;
    int modelDrawCalls = 0;
    int outlineDrawCalls = 0;
    int effectDrawCalls = 0;
    float milliseconds = 0;  // the last frame, on the processor and waiting for the graphics
};

struct RenderSettings {
    int shadowMapSize = 1024;  // 0 draws no shadows
    int multisample = 0;       // samples of the picture, 0 or 4
    /// Metres of zone radius per unit of "_VisDist{i}".
    float zoneRadiusPerDistance = 1;
};

/// The renderer: draws the world from the main camera into a picture the size of the screen, then the interface over
/// it. Graphics resources are made at the first drawing, so everything else runs without a display.
namespace Render {

/// Draws a frame into the picture and, with a window, copies it onto the window, which the host then presents.
/// Without a camera only the mist colour.
void DrawFrame();
/// The interface, drawn over the world into the picture, so that pictures show it too; set by the interface so that
/// the renderer needs no link to it. It draws into the bound framebuffer, whose size is `Screen::Size()`.
void SetOverlay(void (*drawOverlay)());
/// The picture of this frame, rows from the top, RGBA; drawn first unless it was drawn in this frame.
std::vector<std::uint8_t> ReadPixels();
/// Writes the picture of this frame as a PNG; false with a log line when it cannot.
bool SavePng(const std::string& path);
const RenderStats& Stats();

void SetEnvironment(const Environment& environment);
const Environment& CurrentEnvironment();
RenderSettings& Settings();
/// Whether a graphics context exists or can be made for pictures.
bool CanDraw();

/// Forgets what it built for the scene, and the meshes that no model shares; components unregister themselves.
void Clear();
/// Lets go of the meshes that no model shares any more and of their buffers: after a switch, what only the old scene
/// drew.
void ReleaseUnusedMeshes();
/// The graphics context is gone: every buffer and texture made in it, icons too, are forgotten and made again in the
/// next one.
void LoseContext();

}  // namespace Render

/// Values that every shader reads: "_Pos0".."_Pos9" (zone centres, w 0), "_VisDist0".."_VisDist9" (zone sizes),
/// "_FadeColor" (the zone edge's line), "_Bloom" (its glow), "_FadeWidth" (the line's width in metres).
namespace ShaderGlobals {

void SetVector(const std::string& name, Vec4 value);
void SetFloat(const std::string& name, float value);
void SetColor(const std::string& name, Color value);
/// Zero when never set, but for the defaults of the fade: white, 1 and 0.2.
Vec4 GetVector(const std::string& name);
float GetFloat(const std::string& name);
Color GetColor(const std::string& name);

}  // namespace ShaderGlobals
