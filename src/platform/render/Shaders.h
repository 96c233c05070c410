/*
 * Holds the GLSL text of three programs as pieces to be joined: one for lit models and water, one
 * for the depth of the shadow map, and one for effects. The pieces rely on each other by name. The
 * lit and shadow vertex stages call ModelMatrix and so need kTransform in front of them, and both
 * lit stages call MistNoise and so need kNoise. The effect stages stand on their own after the
 * header, since kEffectVertex declares its own attributes and uViewProjection and would clash with
 * kTransform. An out of a vertex stage must match the in of its fragment stage in name and type.
 */
#pragma once

// The renderer's shaders, in GLSL ES 3.00. The arithmetic follows the look's recipe: a hemisphere and a sun with a
// shadow map, lamps at night, mist outside the zones, the zone's rim on the ground, rim light on actors.

namespace Shaders {

// It has to open every joined source, because GLSL ES accepts the version line only at the very
// start. A fragment stage has no default precision for float, and neither stage has one for
// sampler2DShadow, so without these lines the lit fragment shader would not compile.
inline constexpr const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

/// The slow noise of the mist and the sea, from 0 to 1 over the ground; it varies over metres.
inline constexpr const char* kNoise = R"(
// Without a sine, whose large arguments lose their precision on some devices.
float Hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p), u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
float MistNoise(vec2 ground) { return Noise(ground * 0.16) * 0.7 + Noise(ground * 0.45 + 7.0) * 0.3; }
)";

/// Shared by the lit, hull and shadow programs: the pose of a vertex from its instance and, when posed, its joint.
inline constexpr const char* kTransform = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aPart;
layout(location = 4) in float aFlags;
layout(location = 5) in float aMist;
layout(location = 6) in mat4 aInstance;
layout(location = 10) in float aJointBase;  // the instance's first joint; below 0 its vertices are in its own space
uniform mat4 uViewProjection;
uniform highp sampler2D uJoints;  // the frame's joint matrices, four texels each, 1024 texels a row
mat4 Joint(int joint) {
    int texel = joint * 4;
    ivec2 at = ivec2(texel % 1024, texel / 1024);
    return mat4(texelFetch(uJoints, at, 0), texelFetch(uJoints, at + ivec2(1, 0), 0),
                texelFetch(uJoints, at + ivec2(2, 0), 0), texelFetch(uJoints, at + ivec2(3, 0), 0));
}
mat4 ModelMatrix() {
    if (aJointBase < 0.0) return aInstance;
    return aInstance * Joint(int(aJointBase + 0.5) + int(aPart + 0.5));
}
)";

// The shadow lookup starts 0.07 along the normal, which keeps a surface from shading itself, and
// then maps -1 to 1 onto 0 to 1; it does not divide by w, so the light's projection must be
// orthographic. Ambient light goes by the normal's height: straight up gives uSky, straight down
// uGround, level an even mix. The sun still gives 0.05 at a right angle and reaches its full
// strength at a dot product of about 0.86. For water aPart carries the distance from the shore, so
// its instances need a joint base below 0, or it would pick a joint.
inline constexpr const char* kLitVertex = R"(
uniform mat4 uLightViewProjection;
uniform vec3 uSunDirection, uSun, uSky, uGround;
uniform float uHullWidth;
out vec3 vWorld, vNormal, vShadow, vAmbient, vDiffuse;
out float vNoise;
out vec4 vColour;
flat out float vFlags;  // flat: an interpolated 2 may come out a little below it
out float vMist, vShore;
void main() {
    mat4 model = ModelMatrix();
    vec3 n = normalize(mat3(model) * aNormal);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = n;
    vColour = aColour;
    vFlags = aFlags;
    vMist = aMist;
    vShore = aPart;
    vShadow = (uLightViewProjection * vec4(world.xyz + n * 0.07, 1.0)).xyz * 0.5 + 0.5;
    vAmbient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vDiffuse = uSun * clamp(dot(n, uSunDirection) * 1.1 + 0.05, 0.0, 1.0);
    // It varies over metres, so the corners of the models carry it; the sea's wide facets take it at each point.
    vNoise = MistNoise(world.xz);
    gl_Position = uViewProjection * world;
}
)";

// The flags are bits: 1 actor, 2 ground, 4 plain ink, which returns before the others count. The
// colour's alpha tells how far a surface is lit, 0 being emissive. ZoneDistance steers mist and
// rim: 5 m from the centre of a zone of radius 4 it gives 1, past the 0.9 where the mist has its
// full share, and without a zone -1000, so both vanish. Shadow averages four taps; one blocked
// leaves 0.75, and beyond the map's sides all is lit. A lamp falls off by the square, a quarter at
// half its range. uZoneCount may not exceed 10, nor uLampCount 8.
inline constexpr const char* kLitFragment = R"(
in vec3 vWorld, vNormal, vShadow, vAmbient, vDiffuse;
in float vNoise;
in vec4 vColour;
flat in float vFlags;
in float vMist, vShore;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel, uShadows;
uniform vec4 uZones[10];  // centre, radius
uniform int uZoneCount;
uniform float uAnyZone;
uniform vec4 uLamps[8];  // position, range
uniform int uLampCount;
uniform vec3 uLampColours[8];
uniform vec3 uMistDark, uMistLight, uFog, uRim, uFadeColour, uCamera;
uniform float uMistStrength, uMistLuma, uNight, uMist, uBloom, uFadeWidth, uKind, uTime, uRimWall;
uniform vec3 uInk;
out vec4 outColour;

float Luma(vec3 c) { return dot(c, vec3(0.3, 0.59, 0.11)); }
// Metres outside the nearest zone; negative inside.
float ZoneDistance(vec2 p) {
    if (uAnyZone < 0.5) return -1000.0;
    float d = 1000.0;
    for (int i = 0; i < uZoneCount; i++) d = min(d, length(p - uZones[i].xz) - uZones[i].w);
    return d;
}
float Shadow() {
    if (uShadows < 0.5) return 1.0;
    if (vShadow.x < 0.0 || vShadow.x > 1.0 || vShadow.y < 0.0 || vShadow.y > 1.0) return 1.0;
    float s = 0.0;
    for (int i = 0; i < 4; i++) {
        vec2 o = (vec2(float(i & 1), float(i >> 1)) - 0.5) * uShadowTexel;
        s += 0.25 * texture(uShadowMap, vec3(vShadow.xy + o, vShadow.z - 0.0008));
    }
    return s;
}
void main() {
    int flags = int(vFlags + 0.5);
    if ((flags & 4) != 0) {
        outColour = vec4(uInk, 1.0);
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 albedo = vColour.rgb;
    float lit = vColour.a;
    bool actor = (flags & 1) != 0;
    bool ground = (flags & 2) != 0;
    float d = ZoneDistance(vWorld.xz);
    float noise = uKind > 0.5 ? MistNoise(vWorld.xz) : vNoise;
    float mistShare = vMist * uMist;
    if (uKind > 0.5) {
        // Water: light in the shallows, deep away from the shore, foam along it.
        float w = vShore, q = w + (noise - 0.5) * 0.7;
        albedo = mix(vec3(0.45, 0.93, 0.87), vec3(0.13, 0.72, 0.88), smoothstep(0.0, 2.4, q));
        albedo = mix(albedo, vec3(0.12, 0.47, 0.82), smoothstep(2.0, 7.0, q));
        float t = uTime * 0.6;
        float ripple = sin(vWorld.x * 1.5 + sin(vWorld.z * 2.3 + t) * 1.2 + noise * 9.0) *
                       sin(vWorld.z * 3.6 + sin(vWorld.x * 1.9 - t) + noise * 7.0);
        albedo += 0.1 * smoothstep(0.8, 0.88, ripple) * smoothstep(1.0, 2.0, w);
        float foam = max(smoothstep(0.42, 0.3, q + 0.07 * sin(vWorld.x * 4.0 + t)),
                         0.5 * smoothstep(0.11, 0.02, abs(q - 1.0 + 0.1 * sin(vWorld.x * 2.5 + t))));
        albedo = mix(albedo, vec3(1.0), foam);
        lit = 1.0;
        ground = true;
    }
    vec3 light = vAmbient + vDiffuse * Shadow();
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < uLampCount; i++) {
        vec3 v = uLamps[i].xyz - vWorld;
        float k = length(v), a = max(0.0, 1.0 - k / uLamps[i].w);
        lamps += uLampColours[i] * a * a * (0.3 + 0.7 * max(0.0, dot(n, v / max(k, 1e-4))));
    }
    albedo = mix(albedo, vec3(Luma(albedo)), 0.15 * lit * uNight);
    vec3 c = albedo * light;
    float m = smoothstep(0.0, 0.9, d) * mistShare;
    c = mix(c, mix(uMistDark, uMistLight, clamp(Luma(c) * uMistLuma, 0.0, 1.0)), m * uMistStrength);
    float fog = clamp(smoothstep(0.0, 17.0, d) * 0.62 + (noise - 0.5) * 0.85 * smoothstep(0.0, 4.0, d) + 0.08,
                      0.0, 0.85);
    c = mix(c, uFog, m * fog * (1.0 - 0.5 * smoothstep(0.0, 4.0, vWorld.y)));
    lamps = 1.1 * (1.0 - exp(-lamps * 1.25));
    c = c * (1.0 - 0.45 * lamps.r) + albedo * lamps;
    if (actor) {
        vec3 view = normalize(uCamera - vWorld);
        float edge = pow(1.0 - max(0.0, dot(n, view)), 2.0);
        c += albedo * mix(vec3(0.07), vec3(0.3, 0.28, 0.3), uNight) +
             edge * mix(vec3(0.13, 0.11, 0.14), vec3(0.12, 0.14, 0.36), uNight);
    }
    // Emissive colours keep their own, but for the mist of the day.
    c = mix(mix(vColour.rgb, c, m * (1.0 - uNight)), c, lit);
    if (ground && uAnyZone > 0.5 && d > -20.0) {
        c = mix(c, uRim, clamp(0.6 * uBloom, 0.0, 1.0) * exp(-abs(d) * (d < 0.0 ? 1.7 : 2.6)));
        // The line warms toward the rim's colour at night, as firelight.
        vec3 line = mix(uFadeColour, uRim, 0.45 * uNight);
        c = mix(c, line, smoothstep(uFadeWidth * 0.73, uFadeWidth * 0.27, abs(d)));
    }
    outColour = vec4(c, 1.0);
}
)";

// Shares ModelMatrix with the lit program, so a posed model casts the shadow of its pose. Here
// uViewProjection has to hold the light's matrix that the lit program gets as
// uLightViewProjection, or the compared depths would not belong together.
inline constexpr const char* kShadowVertex = R"(
void main() { gl_Position = uViewProjection * (ModelMatrix() * vec4(aPosition, 1.0)); }
)";
// Empty because the depth is written without it and the pass needs no colour.
inline constexpr const char* kShadowFragment = R"(
void main() {}
)";

/// Glows, particles and the zone's wall: premultiplied colour, additive where alpha is 0.
inline constexpr const char* kEffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aShape;  // 0 a round spot, 1 a band that fades upward
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColour;
out float vShape;
void main() {
    vCorner = aCorner;
    vColour = aColour;
    vShape = aShape;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
// The falloff is squared and scales alpha together with the colour, which keeps the result
// premultiplied. A spot has 1.6 times its colour at the centre, 0.4 times at half its radius and
// nothing from radius 1 on, so the corners of its quad stay unseen. A band goes from 1.6 at y = 0
// to nothing at y = 1; its y must stay within that range, as the square would rise again beyond
// it.
inline constexpr const char* kEffectFragment = R"(
in vec2 vCorner;
in vec4 vColour;
in float vShape;
out vec4 outColour;
void main() {
    float a = vShape > 0.5 ? 1.0 - vCorner.y : max(0.0, 1.0 - length(vCorner));
    outColour = vColour * a * a * 1.6;
}
)";

}  // namespace Shaders
