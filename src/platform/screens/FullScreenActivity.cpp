#include "platform/screens/FullScreenActivity.h"

#include "engine/input/Input.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/system/Display.h"
#include "engine/system/Log.h"
#include "engine/system/RealClock.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform {

namespace {

struct State {
    std::unique_ptr<FullScreenActivity> current;
    std::unique_ptr<Texture> texture;
    unsigned program = 0;
    unsigned vao = 0;
    // The mouse's press over the activity: a press that travels farther than a tap's slack is a drag.
    bool pressed = false;
    float travelled = 0;
    // The game's last picture, which an easing activity fades over; kept from the frame that opened it.
    Image under;
    bool wantsUnder = false;
    double openFor = 0;
    double closingFor = -1;  // seconds since it finished, while it eases out; below 0 while it is open
    float shownAtClose = 1;
};

constexpr float kTapSlack = 12;   // pixels
constexpr float kWheelStep = 72;  // pixels a notch of the wheel scrolls

State& S() {
    static State state;
    return state;
}

constexpr const char* kVertex = R"(#version 300 es
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 uv;
uniform sampler2D picture;
out vec4 color;
void main() { color = vec4(texture(picture, uv).rgb, 1.0); }
)";

unsigned Program() {
    State& s = S();
    if (s.program) return s.program;
    const char* vertex[] = {kVertex};
    const char* fragment[] = {kFragment};
    std::string error;
    s.program = GlProgram::Build(vertex, fragment, error);
    if (!s.program) Log::Error("the full-screen picture's shader: {}", error);
    if (!s.vao) glGenVertexArrays(1, &s.vao);
    return s.program;
}

/// Shows the painted picture over the whole drawable: one triangle that covers it, sampling the picture.
void Present(const Image& picture, int width, int height) {
    State& s = S();
    if (!s.texture || s.texture->Width() != picture.width || s.texture->Height() != picture.height)
        s.texture = Texture::Blank(picture.width, picture.height, TextureFilter::Linear);
    s.texture->Update(0, 0, picture.width, picture.height, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(Program());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.texture->Handle());
    glUniform1i(glGetUniformLocation(s.program, "picture"), 0);
    glBindVertexArray(s.vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glUseProgram(0);
}

/// Drawable pixels per window point of the window with `id` (0 when it is gone).
float PixelScale(uint32_t id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (!window) return 0;
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return w > 0 ? static_cast<float>(dw) / w : 1;
}

/// The window's own events while the game is suspended: a click is a tap, a drag or the wheel scrolls, Escape is
/// Back.
void PumpWindow(FullScreenActivity& activity) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    State& s = S();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            SDL_PushEvent(&event);
            return;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            s.pressed = true;
            s.travelled = 0;
            float scale = PixelScale(event.button.windowID);
            activity.OnPress({event.button.x * scale, event.button.y * scale});
        }
        if (event.type == SDL_MOUSEMOTION && s.pressed) {
            float scale = PixelScale(event.motion.windowID);
            bool wasTap = s.travelled <= kTapSlack;
            s.travelled += std::abs(static_cast<float>(event.motion.yrel) * scale);
            activity.OnScroll(-static_cast<float>(event.motion.yrel) * scale);
            // A press that turned into a drag no longer holds a button down.
            if (wasTap && s.travelled > kTapSlack) activity.OnRelease();
        }
        if (event.type == SDL_MOUSEWHEEL) activity.OnScroll(-static_cast<float>(event.wheel.y) * kWheelStep);
        if (event.type == SDL_MOUSEBUTTONUP) {
            bool tap = s.travelled <= kTapSlack;
            s.pressed = false;
            s.travelled = 0;
            float scale = PixelScale(event.button.windowID);
            if (scale > 0 && tap) activity.OnTap({event.button.x * scale, event.button.y * scale});
            activity.OnRelease();
        }
        if (event.type == SDL_KEYUP && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            activity.OnBack();
    }
}

/// Runs the activity's clock and its easing: how far it is shown, or below 0 once it has finished and eased out.
float Advance(FullScreenActivity& activity, double realDelta) {
    State& s = S();
    const double in = activity.EaseInSeconds(), out = activity.EaseOutSeconds();
    if (s.closingFor >= 0) {
        s.closingFor += realDelta;
    } else if (activity.Update(realDelta)) {
        s.openFor += realDelta;
    } else {
        s.closingFor = 0;
        s.shownAtClose = activity.Shown();
    }
    if (s.closingFor >= 0) {
        if (s.closingFor >= out) return -1;
        // Speeding up as it leaves, as the menus' screens do.
        const float t = static_cast<float>(s.closingFor / out);
        return s.shownAtClose * (1 - t * t);
    }
    if (s.openFor >= in) return 1;
    // Slowing as it lands.
    const float left = 1 - static_cast<float>(s.openFor / in);
    return 1 - left * left;
}

/// Fades the painted picture over the game's by `shown`, when the game's picture was kept at this size.
void FadeOverGame(Image& picture, float shown) {
    const Image& under = S().under;
    if (shown >= 1 || under.width != picture.width || under.height != picture.height) return;
    const int weight = static_cast<int>(std::lround(std::clamp(shown, 0.0f, 1.0f) * 256));
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const int below = under.pixels[i];
        picture.pixels[i] = static_cast<uint8_t>(below + (((picture.pixels[i] - below) * weight) >> 8));
    }
}

void Close() {
    std::unique_ptr<FullScreenActivity> done = std::move(S().current);
    S().under = {};
    S().wantsUnder = false;
    if (!done) return;
    Log::Info("the {} screen closes", done->Name());
    // Touches and keys that arrived meanwhile belong to the closed screen, not to the game.
    Input::Reset();
    done->OnClosed();
}

}  // namespace

FullScreenActivity* FullScreenActivity::Current() {
    return S().current.get();
}

void FullScreenActivity::Start(std::unique_ptr<FullScreenActivity> activity) {
    if (S().current) Close();
    Log::Info("the {} screen opens over the game", activity->Name());
    State& s = S();
    s.wantsUnder = activity->EaseInSeconds() > 0;
    s.current = std::move(activity);
    s.pressed = false;
    s.travelled = 0;
    s.openFor = 0;
    s.closingFor = -1;
}

void FullScreenActivity::KeepGamePicture() {
    State& s = S();
    if (!s.wantsUnder || !s.current) return;
    s.wantsUnder = false;
    s.under = Screenshot::OfDisplay();
}

bool FullScreenActivity::RunFrame(double realDelta, bool draw) {
    FullScreenActivity* activity = S().current.get();
    if (!activity) return false;
    // The game's real clock stands still with its frames, so nothing of the game counts the time under the screen.
    RealClock::Suspend(realDelta);
    Input::Reset();
    PumpWindow(*activity);
    if (S().current.get() != activity) return true;
    const float shown = Advance(*activity, realDelta);
    if (shown < 0) {
        Close();
        return true;
    }
    activity->m_shown = shown;
    Display* display = Display::Current();
    if (draw && display) {
        Painter painter(display->Width(), display->Height());
        activity->Paint(painter);
        FadeOverGame(painter.Picture(), shown);
        Present(painter.Picture(), display->Width(), display->Height());
    }
    return true;
}

bool FullScreenActivity::Tap(const Vec2& pixelsFromTop) {
    if (!S().current) return false;
    S().current->OnPress(pixelsFromTop);
    S().current->OnTap(pixelsFromTop);
    S().current->OnRelease();
    return true;
}

bool FullScreenActivity::Back() {
    if (!S().current) return false;
    S().current->OnBack();
    return true;
}

bool FullScreenActivity::Scroll(float pixels) {
    if (!S().current) return false;
    S().current->OnScroll(pixels);
    return true;
}

void FullScreenActivity::CloseCurrent() {
    Close();
}

void FullScreenActivity::CloseAll() {
    Close();
    S().texture.reset();
    if (S().program) glDeleteProgram(S().program);
    if (S().vao) glDeleteVertexArrays(1, &S().vao);
    S().program = 0;
    S().vao = 0;
}

}  // namespace Platform
