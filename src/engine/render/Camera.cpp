/*
 * Keeps the list of live cameras and turns a camera's settings and its object's pose into
 * matrices, frustum planes, and conversions between world, viewport and screen. Sizes flow one
 * way: target size to PixelRect, to Aspect, to the projection. The screen conversions add or
 * remove the pixel rectangle and leave the rest to the viewport ones. Nothing is cached, so a
 * changed setting or pose shows in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Type.h"
#include "engine/system/Display.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace {
std::vector<Camera*> g_cameras;
// Counts up each time a camera goes live, so one that is switched off and on again becomes the
// youngest.
int g_nextOrder = 0;
}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("m_depth", &Camera::depth)
        .Field("m_clear", &Camera::clear)
        .Field("m_backgroundColor", &Camera::backgroundColor)
        .Field("m_viewport", &Camera::viewport)
        .Field("m_orthographic", &Camera::orthographic)
        .Field("m_fieldOfView", &Camera::fieldOfView)
        .Field("m_orthographicSize", &Camera::orthographicSize)
        .Field("m_nearClip", &Camera::nearClip)
        .Field("m_farClip", &Camera::farClip)
        .Field("m_cullingMask", &Camera::cullingMask)
        .Field("m_depthTexture", &Camera::depthTexture)
        .Field("m_targetTexture", &Camera::m_target)
        .Method("Render", &Camera::Render);
}

Camera::~Camera() {
    std::erase(g_cameras, this);
}

void Camera::OnLiveChanged(bool live) {
    // Erasing first serves both directions: a camera going dead leaves, and one reported live
    // twice is not listed twice.
    std::erase(g_cameras, this);
    if (live) {
        m_order = g_nextOrder++;
        g_cameras.push_back(this);
    }
}

Camera* Camera::Main() {
    for (Camera* camera : g_cameras)
        if (camera->Owner().CompareTag("MainCamera")) return camera;
    return g_cameras.empty() ? nullptr : g_cameras.front();
}

const std::vector<Camera*>& Camera::All() {
    return g_cameras;
}

void Camera::AllInDrawOrder(std::vector<Camera*>& out) {
    // Sorts a copy, because g_cameras has to stay in age order for Main and All.
    out = g_cameras;
    // Depth, then age: a total order, so an unstable sort (which needs no scratch memory) is enough.
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->m_order < b->m_order;
    });
}

void Camera::SetReplacementShader(Shader* shader, const std::string& tag) {
    m_replacement = shader;
    m_replacementTag = tag;
}

Shader* Camera::ReplacementShader() const {
    return m_replacement.Get();
}

void Camera::SetTargetTexture(RenderTexture* target) {
    m_target = target;
}

int Camera::TargetWidth() const {
    if (RenderTexture* target = m_target.Get()) return target->Width();
    Display* display = Display::Current();
    // Without a display the size is 1 by 1, which keeps the aspect usable.
    return display ? display->Width() : 1;
}

int Camera::TargetHeight() const {
    if (RenderTexture* target = m_target.Get()) return target->Height();
    Display* display = Display::Current();
    return display ? display->Height() : 1;
}

Rect Camera::PixelRect() const {
    auto w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
    // Rounds to whole pixels: a quarter of 1001 is 250.25 and becomes 250. Aspect uses the rounded
    // size, so the projection fits the pixels covered.
    return {std::round(viewport.x * w), std::round(viewport.y * h), std::round(viewport.width * w),
            std::round(viewport.height * h)};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::WorldToCameraMatrix() const {
    // The scale is fixed at 1, so scaling the camera's object does not stretch the view.
    return glm::inverse(Math::TRS(transform().Position(), transform().Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                               orthographicSize, nearClip, farClip);
    return glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 view = WorldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = ProjectionMatrix() * view;
    // In perspective, w is the distance in front of the camera, so a point level with it would
    // divide by zero. Behind the camera w is negative and x and y come out mirrored; callers can
    // tell by a negative z.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    float ndcX = v.x * 2 - 1, ndcY = v.y * 2 - 1;
    // Half the view's height at distance z. At 60 degrees and z = 10 it is 10 * tan(30°), about
    // 5.77; an orthographic view has the same height at any distance.
    float halfHeight = orthographic ? orthographicSize : v.z * std::tan(fieldOfView * Math::Deg2Rad * 0.5f);
    Vec3 local(ndcX * halfHeight * Aspect(), ndcY * halfHeight, v.z);
    return transform().Position() + transform().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    Rect r = PixelRect();
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportToWorldPoint({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Ray Camera::ViewportPointToRay(const Vec2& v) const {
    // Two points one unit apart in depth give the direction for both projections: in perspective
    // they spread from the camera, in orthographic they differ just along its forward axis.
    Vec3 a = ViewportToWorldPoint({v.x, v.y, nearClip});
    Vec3 b = ViewportToWorldPoint({v.x, v.y, nearClip + 1});
    return {a, glm::normalize(b - a)};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    Rect r = PixelRect();
    // A viewport without width or height divides by 1 instead of 0.
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportPointToRay({(screen.x - r.x) / w, (screen.y - r.y) / h});
}

CameraView Camera::MakeView() const {
    CameraView view;
    view.view = WorldToCameraMatrix();
    view.projection = ProjectionMatrix();
    view.viewProjection = view.projection * view.view;
    view.position = transform().Position();
    Quat rotation = transform().Rotation();
    view.forward = rotation * Math::Forward;
    view.up = rotation * Math::Up;
    view.right = rotation * Math::Right;
    view.cullingMask = cullingMask;
    view.orthographic = orthographic;
    const Mat4& m = view.viewProjection;
    // glm stores matrices by column, so a row takes one element from each of the four.
    auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z; w + x >= 0
    // gives the left plane, w - x >= 0 the right. The near plane, row(3) + row(2), relies on the
    // -1 to 1 depth range of the _NO projections. The planes are not normalized, so they give the
    // side of a point but not its true distance.
    view.planes[0] = row(3) + row(0);
    view.planes[1] = row(3) - row(0);
    view.planes[2] = row(3) + row(1);
    view.planes[3] = row(3) - row(1);
    view.planes[4] = row(3) + row(2);
    view.planes[5] = row(3) - row(2);
    return view;
}

void Camera::Render() {
    if (RenderSystem* renderer = RenderSystem::Current()) renderer->RenderCamera(*this);
}
