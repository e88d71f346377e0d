/*
 * Answers questions about the screen from one shared settings object and, when there is one, the
 * current display. Size prefers the display over the settings, while density and safe area prefer
 * the settings. Nothing is cached, so a setter takes effect at the next query.
 */
#include "engine/input/Screen.h"

#include "engine/system/Display.h"

#include <SDL.h>

namespace {

struct ScreenSettings {
    int headlessWidth = 540;
    int headlessHeight = 960;
    float dpi = 0;
    Rect safeArea;
};

// Built on first use, so static initialisers elsewhere can call it in any order.
ScreenSettings& S() {
    static ScreenSettings settings;
    return settings;
}

constexpr float kDesktopDpi = 96;

}  // namespace

int Screen::Width() {
    Display* display = Display::Current();
    return display ? display->Width() : S().headlessWidth;
}

int Screen::Height() {
    Display* display = Display::Current();
    return display ? display->Height() : S().headlessHeight;
}

float Screen::Dpi() {
    if (S().dpi > 0) return S().dpi;
    Display* display = Display::Current();
    if (!display || !display->Visible()) return kDesktopDpi;
    int index = SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(display->NativeWindow()));
    float diagonal = 0;
    // SDL returns 0 on success; a failed query or a density of zero falls back to 96.
    if (index < 0 || SDL_GetDisplayDPI(index, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0) return kDesktopDpi;
    return diagonal;
}

float Screen::PixelsPerCm() {
    // An inch is 2.54 cm, so 96 dpi gives about 37.8 pixels.
    return Dpi() / 2.54f;
}

Rect Screen::SafeArea() {
    const Rect& area = S().safeArea;
    if (area.width > 0 && area.height > 0) return area;
    return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

void Screen::SetHeadlessSize(int width, int height) {
    S().headlessWidth = width;
    S().headlessHeight = height;
}

void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}

void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
}

void Screen::Reset() {
    S() = ScreenSettings{};
}
