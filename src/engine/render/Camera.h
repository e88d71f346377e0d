#pragma once
// A view of the scene: where it draws (display or render texture, a rectangle of it), what it clears and sees,
// and conversions between world and screen. Cameras look along their object's +z, y up, left-handed.

#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

class RenderTexture;
class Shader;
struct CameraView;

enum class CameraClear { Sky, SolidColor, Depth, Nothing };

/// A point of view that draws the scene each frame.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);
    ~Camera() override;

    /// The camera tagged "MainCamera", else the first live camera; none when there is no camera.
    static Camera* Main();
    /// Live cameras, oldest first.
    static const std::vector<Camera*>& All();
    /// Live cameras in draw order (depth, then age).
    static void AllInDrawOrder(std::vector<Camera*>& out);

    // Authored settings.
    /// Lower depths draw first.
    float depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    /// The part of the target it draws into, as fractions from the bottom left.
    Rect viewport{0, 0, 1, 1};
    bool orthographic = false;
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Half the view's height in world units, for orthographic cameras.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Layers it draws: bit n stands for layer n.
    int cullingMask = -1;
    /// Makes the scene's depth available to shaders as _CameraDepthTexture (fog boxes read it).
    bool depthTexture = false;

    /// Draws into this texture instead of the display.
    RenderTexture* TargetTexture() const { return m_target.Get(); }
    void SetTargetTexture(RenderTexture* target);

    /// Size in pixels of the target (display or texture) and of the viewport.
    int TargetWidth() const;
    int TargetHeight() const;
    Rect PixelRect() const;
    float Aspect() const;

    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Pixels from the bottom left of the target; z is the distance in front of the camera in world units.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// The inverse: a screen point and a distance in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// Viewport coordinates: 0..1 across the camera's rectangle.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    /// From the near plane through a screen point.
    Ray ScreenPointToRay(const Vec2& screen) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;

    /// Draws every object with `shader` instead of its own: with an empty tag all of them, otherwise only those whose
    /// shader has the same value of that tag as `shader` (the others are left out). None restores the own shaders.
    void SetReplacementShader(Shader* shader, const std::string& tag);
    void ResetReplacementShader() { SetReplacementShader(nullptr, {}); }
    Shader* ReplacementShader() const;
    const std::string& ReplacementTag() const { return m_replacementTag; }

    /// Draws the scene through this camera now, into its target.
    void Render();
    /// Everything a draw needs about this camera.
    CameraView MakeView() const;

protected:
    void OnLiveChanged(bool live) override;

private:
    Ref<RenderTexture> m_target;
    Ref<Shader> m_replacement;
    std::string m_replacementTag;
    int m_order = 0;  // age, to keep draw order stable among equal depths
};
