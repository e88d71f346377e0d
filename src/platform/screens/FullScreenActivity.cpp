#include "platform/screens/FullScreenActivity.h"

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/system/Display.h"
#include "engine/system/Log.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Platform {

namespace {

struct State {
    std::unique_ptr<FullScreenActivity> current;
    std::unique_ptr<Texture> texture;
    unsigned framebuffer = 0;
};

State& S() {
    static State state;
    return state;
}

/// Shows the painted picture over the whole drawable.
void Present(const Image& picture, int width, int height) {
    State& s = S();
    if (!s.texture || s.texture->Width() != picture.width || s.texture->Height() != picture.height) {
        s.texture = Texture::Blank(picture.width, picture.height, TextureFilter::Linear);
        if (s.framebuffer) glDeleteFramebuffers(1, &s.framebuffer);
        glGenFramebuffers(1, &s.framebuffer);
    }
    s.texture->Update(0, 0, picture.width, picture.height, picture.pixels.data());
    GLint previousRead = 0, previousDraw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.texture->Handle(), 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // The picture's rows run from the top, GL's from the bottom: the copy turns it upright.
    glBlitFramebuffer(0, 0, picture.width, picture.height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, previousRead);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previousDraw);
}

/// The window's own events while the game is suspended: a click is a tap, Escape is Back.
void PumpWindow(FullScreenActivity& activity) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            SDL_PushEvent(&event);
            return;
        }
        if (event.type == SDL_MOUSEBUTTONUP) {
            int w = 0, h = 0, dw = 0, dh = 0;
            SDL_Window* window = SDL_GetWindowFromID(event.button.windowID);
            if (!window) continue;
            SDL_GetWindowSize(window, &w, &h);
            SDL_GL_GetDrawableSize(window, &dw, &dh);
            float scale = w > 0 ? static_cast<float>(dw) / w : 1;
            activity.OnTap({event.button.x * scale, event.button.y * scale});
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
}

bool FullScreenActivity::RunFrame(double realDelta, bool draw) {
    FullScreenActivity* activity = S().current.get();
    if (!activity) return false;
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

void FullScreenActivity::CloseAll() {
    Close();
    S().texture.reset();
    if (S().framebuffer) glDeleteFramebuffers(1, &S().framebuffer);
    S().framebuffer = 0;
}

}  // namespace Platform
