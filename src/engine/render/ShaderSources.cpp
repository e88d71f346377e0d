#include "engine/render/ShaderSources.h"

#include <cstring>

namespace ShaderSources {

// The per-frame block's layout must match FrameBlock in RenderSystem.cpp (std140).
const char* const Prelude = R"(precision highp float;
precision highp int;
layout(std140) uniform Frame {
    mat4 u_ViewProj;
    mat4 u_View;
    mat4 u_InvViewProj;
    vec4 u_CameraPos;      // xyz; w = 1 for orthographic cameras
    vec4 u_CameraForward;  // w = 1 when _CameraDepthTexture holds the scene's depth
    vec4 u_FogColor;
    vec4 u_FogParams;      // start, end, density, mode (0 none, 1 linear, 2 exponential, 3 squared exponential)
    vec4 u_Ambient;
    vec4 u_LightDir;       // direction the light travels; w = 1 when there is a directional light
    vec4 u_LightColor;     // colour times intensity
    vec4 u_PointPos[4];    // xyz, w = range
    vec4 u_PointColor[4];  // colour times intensity
    vec4 u_SkyTop;
    vec4 u_SkyHorizon;
    vec4 u_SkyBottom;
    vec4 u_Screen;         // width, height, 1 / width, 1 / height of the target in pixels
    vec4 u_ZParams;        // near, far, point light count, seconds
    mat4 u_BoxFromWorld;   // a fog box drawn within the opaque pass: world to the box's own space
    vec4 u_BoxCamera;      // the camera in the box's space
    vec4 u_BoxSize;        // half size
    vec4 u_BoxShape;       // visibility, start and end heights of the fade, as the Box Fog shader's properties
    vec4 u_BoxColor;
};
// Ambient and sun light on a surface with normal n. It is the same all over a flat face, so the built-in shaders
// work it out per vertex, for the front and the back, instead of per pixel.
vec3 SunLight(vec3 n) {
    return u_Ambient.rgb + u_LightColor.rgb * (max(dot(n, -u_LightDir.xyz), 0.0) * u_LightDir.w);
}
#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV;
layout(location = 4) in vec4 a_Model0;
layout(location = 5) in vec4 a_Model1;
layout(location = 6) in vec4 a_Model2;
layout(location = 7) in vec4 a_Model3;
layout(location = 8) in vec4 a_InstanceColor;
mat4 InstanceModel() { return mat4(a_Model0, a_Model1, a_Model2, a_Model3); }
// The ray from the camera to a world point in the fog box's space is an affine function of the point, so it can be
// found per vertex and interpolated exactly; ApplyPassedBoxFog reads it.
#ifdef BOX_FOG
out vec3 v_BoxRay;
void PassBoxFog(vec3 worldPos) { v_BoxRay = (u_BoxFromWorld * vec4(worldPos, 1.0)).xyz - u_BoxCamera.xyz; }
#else
void PassBoxFog(vec3 worldPos) {}
#endif
#endif
#ifdef FRAGMENT
// How much of the surface colour survives the fog at a distance in world units. The software rasteriser would run
// every mode's branch, so the exponential modes are a variant of their own.
float FogFactor(float dist) {
#ifdef EXP_FOG
    float d = u_FogParams.z * dist;
    return exp(-d * (u_FogParams.w > 2.5 ? d : 1.0));
#else
    float linear = clamp((u_FogParams.y - dist) / max(u_FogParams.y - u_FogParams.x, 1e-4), 0.0, 1.0);
    return u_FogParams.w < 0.5 ? 1.0 : linear;
#endif
}
vec3 ApplyFog(vec3 color, vec3 worldPos) {
    return mix(u_FogColor.rgb, color, FogFactor(length(worldPos - u_CameraPos.xyz)));
}
// The point lights' share of the light at a world point (none in a frame without them).
vec3 PointLighting(vec3 n, vec3 worldPos) {
    vec3 light = vec3(0.0);
#ifdef POINT_LIGHTS
    int count = int(u_ZParams.z);
    for (int i = 0; i < 4; ++i) {
        if (i >= count) break;
        vec3 toLight = u_PointPos[i].xyz - worldPos;
        float dist = length(toLight);
        float fade = clamp(1.0 - dist / u_PointPos[i].w, 0.0, 1.0);
        light += u_PointColor[i].rgb * max(dot(n, toLight / max(dist, 1e-4)), 0.0) * fade * fade;
    }
#endif
    return light;
}
vec3 Lighting(vec3 n, vec3 worldPos) { return SunLight(n) + PointLighting(n, worldPos); }
// How much of a fog box lies on the ray from the camera to a point, in box units, and at which height of the box
// its middle runs: x = length inside, y = height. The box fog shader and the opaque pass share this.
vec2 BoxFogSpan(vec3 cameraInBox, vec3 dir, float until, vec3 halfSize) {
    vec3 inv = 1.0 / (dir + vec3(equal(dir, vec3(0.0))) * 1e-6);
    vec3 t0 = (-halfSize - cameraInBox) * inv;
    vec3 t1 = (halfSize - cameraInBox) * inv;
    vec3 tmin = min(t0, t1), tmax = max(t0, t1);
    float enter = max(max(max(tmin.x, tmin.y), tmin.z), 0.0);
    float leave = min(min(min(tmax.x, tmax.y), tmax.z), until);
    return vec2(max(leave - enter, 0.0), cameraInBox.y + dir.y * (enter + leave) * 0.5);
}
// The share of the fog box's colour over what lies at the end of that ray.
float BoxFogAmount(vec2 span, vec4 shape) {
    float height = 1.0 - clamp((span.y - shape.y) / max(shape.z - shape.y, 1e-4), 0.0, 1.0);
    return (1.0 - exp(-3.0 * span.x / max(shape.x, 1e-3))) * height;
}
// An opaque surface (or the sky) at a world point, seen through the fog box of this pass, if there is one.
#ifdef BOX_FOG
in vec3 v_BoxRay;
vec3 BoxFogAlong(vec3 color, vec3 ray) {
    float dist = length(ray);
    vec2 span = BoxFogSpan(u_BoxCamera.xyz, ray / max(dist, 1e-6), dist, u_BoxSize.xyz);
    return mix(color, u_BoxColor.rgb, clamp(BoxFogAmount(span, u_BoxShape) * u_BoxColor.a, 0.0, 1.0));
}
vec3 ApplyBoxFog(vec3 color, vec3 worldPos) {
    return BoxFogAlong(color, (u_BoxFromWorld * vec4(worldPos, 1.0)).xyz - u_BoxCamera.xyz);
}
// The same, along the ray the vertex shader passed with PassBoxFog.
vec3 ApplyPassedBoxFog(vec3 color) { return BoxFogAlong(color, v_BoxRay); }
#else
vec3 ApplyBoxFog(vec3 color, vec3 worldPos) { return color; }
vec3 ApplyPassedBoxFog(vec3 color) { return color; }
#endif
// Eye depth in world units of the scene at this pixel, from the camera's depth texture.
uniform highp sampler2D _CameraDepthTexture;
float SceneEyeDepth() {
    float z = texture(_CameraDepthTexture, gl_FragCoord.xy * u_Screen.zw).r * 2.0 - 1.0;
    float n = u_ZParams.x, f = u_ZParams.y;
    if (u_CameraPos.w > 0.5) return n + (z * 0.5 + 0.5) * (f - n);
    return 2.0 * n * f / (f + n - z * (f - n));
}
out vec4 o_Color;
#endif
)";

namespace {

// Lit, flat colours with vertex colour, a texture, optional emission and an edge line for cube faces: each face of
// the cube primitive spans the whole 0..1 square of uv, so the distance to the square's border is the distance to
// the cube's edge. _EdgeWidth is that distance as a fraction of the face, _EdgeColor's alpha the line's strength.
// For a deep-coloured object that must read by its faces: _Gain brightens all its light by that share, keeping the
// sun's steps from the top to the back and the sides, and _Fill adds that share of the sun's colour as a second light
// from the camera, so that faces turned to the viewer but away from the sun are mid-tone, not black; _Lift mixes that
// share of white into the surface's colour first, so that even the darkest colour keeps its faces apart.
const char* const Standard = R"(
#pragma tag RenderType Opaque
#pragma tag BoxFog Applies
#ifdef VERTEX
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec3 v_SunFront;
out vec3 v_SunBack;
out vec4 v_Color;
out vec2 v_UV;
uniform float _Gain;
uniform float _Fill;
vec3 SunAndFill(vec3 n) {
    return SunLight(n) * (1.0 + _Gain) + u_LightColor.rgb * (_Fill * max(dot(n, -u_CameraForward.xyz), 0.0));
}
void main() {
    mat4 model = InstanceModel();
    vec4 world = model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    vec3 n = normalize(mat3(model) * a_Normal);
    v_Normal = n;
    v_SunFront = SunAndFill(n);
    v_SunBack = SunAndFill(-n);
    v_Color = a_Color * a_InstanceColor;
    v_UV = a_UV;
    PassBoxFog(world.xyz);
    gl_Position = u_ViewProj * world;
}
#endif
#ifdef FRAGMENT
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec3 v_SunFront;
in vec3 v_SunBack;
in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform float _EdgeWidth;
uniform vec4 _EdgeColor;
uniform float _Unlit;
uniform float _Lift;
void main() {
#ifdef TEXTURED
    vec4 albedo = texture(_MainTex, v_UV) * v_Color;
#else
    vec4 albedo = v_Color;
#endif
    albedo.rgb = mix(albedo.rgb, vec3(1.0), _Lift);
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = (gl_FrontFacing ? v_SunFront : v_SunBack) + PointLighting(n, v_WorldPos);
    vec3 color = albedo.rgb * mix(light, vec3(1.0), _Unlit) + _EmissionColor.rgb;
#ifdef EDGES
    vec2 border = min(v_UV, 1.0 - v_UV);
    float d = min(border.x, border.y);
    float aa = fwidth(d);
    float line = 1.0 - smoothstep(_EdgeWidth - aa, _EdgeWidth + aa, d);
    color = mix(color, _EdgeColor.rgb, line * _EdgeColor.a);
#endif
    o_Color = vec4(ApplyPassedBoxFog(ApplyFog(color, v_WorldPos)), albedo.a);
}
#endif
)";

// Texture times colour, no light; fog unless _NoFog is set.
const char* const Unlit = R"(
#pragma tag RenderType Opaque
#pragma tag BoxFog Applies
#ifdef VERTEX
out vec3 v_WorldPos;
out vec4 v_Color;
out vec2 v_UV;
void main() {
    vec4 world = InstanceModel() * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Color = a_Color * a_InstanceColor;
    v_UV = a_UV;
    PassBoxFog(world.xyz);
    gl_Position = u_ViewProj * world;
}
#endif
#ifdef FRAGMENT
in vec3 v_WorldPos;
in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _NoFog;
void main() {
#ifdef TEXTURED
    vec4 c = texture(_MainTex, v_UV) * v_Color;
#else
    vec4 c = v_Color;
#endif
    vec3 fogged = ApplyFog(c.rgb, v_WorldPos);
    o_Color = vec4(ApplyPassedBoxFog(mix(fogged, c.rgb, _NoFog)), c.a);
}
#endif
)";

// Particles and lines: colour times a texture or a shape drawn from uv (_Shape 1: soft disc, 2: square with a soft
// rim), faded by fog towards transparency so that additive particles vanish instead of turning fog-coloured. A
// material with _UseAlpha 1 also multiplies the alpha by its _Alpha, which a fade can drive per renderer.
const char* const Particles = R"(
#pragma tag RenderType Transparent
#ifdef VERTEX
out vec3 v_WorldPos;
out vec4 v_Color;
out vec2 v_UV;
void main() {
    vec4 world = InstanceModel() * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Color = a_Color * a_InstanceColor;
    v_UV = a_UV;
    gl_Position = u_ViewProj * world;
}
#endif
#ifdef FRAGMENT
in vec3 v_WorldPos;
in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _Shape;
uniform float _Softness;
uniform float _NoFog;
uniform float _UseAlpha;
uniform float _Alpha;
void main() {
    vec4 c = v_Color;
    if (_UseAlpha > 0.5) c.a *= _Alpha;
    vec2 p = v_UV * 2.0 - 1.0;
    float soft = _Softness > 0.0 ? _Softness : 0.5;
    if (_Shape > 1.5) {
        float d = max(abs(p.x), abs(p.y));
        c.a *= 1.0 - smoothstep(1.0 - soft * 0.5, 1.0, d);
    } else if (_Shape > 0.5) {
        float d = length(p);
        c.a *= 1.0 - smoothstep(1.0 - soft, 1.0, d);
    } else {
#ifdef TEXTURED
        c *= texture(_MainTex, v_UV);
#endif
    }
    float fog = _NoFog > 0.5 ? 1.0 : FogFactor(length(v_WorldPos - u_CameraPos.xyz));
    o_Color = vec4(mix(u_FogColor.rgb, c.rgb, fog), c.a * fog);
}
#endif
)";

// The gradient sky: one triangle over the whole target at the far plane.
const char* const Sky = R"(
#pragma tag RenderType Background
#pragma tag BoxFog Applies
#ifdef VERTEX
out vec2 v_Ndc;
out vec3 v_Far;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_Ndc = p;
    // The far plane's points are an affine function of the screen position, so they interpolate exactly.
    vec4 far = u_InvViewProj * vec4(p, 1.0, 1.0);
    v_Far = far.xyz / far.w;
    PassBoxFog(v_Far);
    gl_Position = vec4(p, 1.0, 1.0);
}
#endif
#ifdef FRAGMENT
in vec2 v_Ndc;
in vec3 v_Far;
void main() {
    float t = u_CameraPos.w > 0.5 ? v_Ndc.y * 0.5 + 0.5 : normalize(v_Far - u_CameraPos.xyz).y;
    vec3 c = mix(u_SkyHorizon.rgb, t >= 0.0 ? u_SkyTop.rgb : u_SkyBottom.rgb, pow(abs(t), 0.55));
    o_Color = vec4(ApplyPassedBoxFog(c), 1.0);
}
#endif
)";

// Copies a texture onto the whole target (a camera drawn off screen, shown on the display).
const char* const Blit = R"(
#ifdef VERTEX
out vec2 v_UV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_UV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
in vec2 v_UV;
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_UV); }
#endif
)";

// A box of fog around its object (half size _Size, in the object's space): what lies behind it fades into _Color
// by the length of the ray inside the box, measured against the scene's depth. It thins from full strength at
// height _Start to none at _End (object space); _Visibility is the length in world units that hides everything.
const char* const BoxFog = R"(
#pragma tag RenderType Transparent
#pragma tag BoxFog Volume
#ifdef VERTEX
out vec3 v_ObjectPos;
flat out vec3 v_ObjectCamera;
out vec4 v_Color;
out vec3 v_WorldPos;
void main() {
    mat4 model = InstanceModel();
    vec4 world = model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_ObjectPos = a_Position;
    v_ObjectCamera = (inverse(model) * vec4(u_CameraPos.xyz, 1.0)).xyz;
    v_Color = a_InstanceColor;
    gl_Position = u_ViewProj * world;
}
#endif
#ifdef FRAGMENT
in vec3 v_ObjectPos;
flat in vec3 v_ObjectCamera;
in vec4 v_Color;
in vec3 v_WorldPos;
uniform vec4 _Size;
uniform float _Visibility;
uniform float _Start;
uniform float _End;
void main() {
    vec3 dir = normalize(v_ObjectPos - v_ObjectCamera);
    float until = 1e30;
    if (u_CameraForward.w > 0.5) {
        vec3 worldDir = normalize(v_WorldPos - u_CameraPos.xyz);
        until = SceneEyeDepth() / max(dot(worldDir, u_CameraForward.xyz), 1e-4);
    }
    vec2 span = BoxFogSpan(v_ObjectCamera, dir, until, _Size.xyz);
    float amount = BoxFogAmount(span, vec4(_Visibility, _Start, _End, 0.0));
    o_Color = vec4(v_Color.rgb, clamp(amount * v_Color.a, 0.0, 1.0));
}
#endif
)";

}  // namespace

const char* Builtin(std::string_view name) {
    if (name == "Standard") return Standard;
    if (name == "Unlit") return Unlit;
    if (name == "Particles") return Particles;
    if (name == "Sky") return Sky;
    if (name == "Blit") return Blit;
    if (name == "Fog/Box Fog") return BoxFog;
    return nullptr;
}

}  // namespace ShaderSources
