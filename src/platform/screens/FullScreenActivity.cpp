#include "platform/screens/FullScreenActivity.h"

#include "engine/input/Input.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Texture.h"
#include "engine/system/Display.h"
#include "engine/system/Log.h"
#include "engine/system/RealClock.h"

#include <GLES3/gl3.h>
#include <SDL.h>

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
        }
        if (event.type == SDL_MOUSEMOTION && s.pressed) {
            float scale = PixelScale(event.motion.windowID);
            s.travelled += std::abs(static_cast<float>(event.motion.yrel) * scale);
            activity.OnScroll(-static_cast<float>(event.motion.yrel) * scale);
        }
        if (event.type == SDL_MOUSEWHEEL) activity.OnScroll(-static_cast<float>(event.wheel.y) * kWheelStep);
        if (event.type == SDL_MOUSEBUTTONUP) {
            bool tap = s.travelled <= kTapSlack;
            s.pressed = false;
            s.travelled = 0;
            float scale = PixelScale(event.button.windowID);
            if (scale > 0 && tap) activity.OnTap({event.button.x * scale, event.button.y * scale});
        }
        if (event.type == SDL_KEYUP && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            activity.OnBack();
    }
}

void Close() {
    std::unique_ptr<FullScreenActivity> done = std::move(S().current);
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
    S().current = std::move(activity);
    S().pressed = false;
    S().travelled = 0;
}

bool FullScreenActivity::RunFrame(double realDelta, bool draw) {
    FullScreenActivity* activity = S().current.get();
    if (!activity) return false;
    // The game's real clock stands still with its frames, so nothing of the game counts the time under the screen.
    RealClock::Suspend(realDelta);
    Input::Reset();
    PumpWindow(*activity);
    if (S().current.get() != activity) return true;
    if (!activity->Update(realDelta)) {
        Close();
        return true;
    }
    Display* display = Display::Current();
    if (draw && display) {
        Painter painter(display->Width(), display->Height());
        activity->Paint(painter);
        Present(painter.Picture(), display->Width(), display->Height());
    }
    return true;
}

bool FullScreenActivity::Tap(const Vec2& pixelsFromTop) {
    if (!S().current) return false;
    S().current->OnTap(pixelsFromTop);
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
