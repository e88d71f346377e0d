/*
 * Opens an SDL window with an OpenGL ES 3.0 context, lowering the multisampling until the driver
 * accepts it, and publishes the result through Display::Current. The constructor either finishes
 * completely or shuts the video subsystem down and throws, so the other methods can rely on a
 * window and a current context. Builds with the address sanitizer also pin the driver's modules in
 * memory.
 */
#include "engine/system/Display.h"

#include "engine/system/Log.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>

// The GL driver keeps some memory until the process ends and is unloaded before the leak checker looks. Pin the
// loaded driver modules so that their names stay known, and leave their own allocations out of the report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libLLVM\nleak:libX11\n";
}

namespace {
void PinDriverModules() {
    // RTLD_NOLOAD only finds modules that are already loaded, and RTLD_NODELETE keeps them mapped
    // until the process ends. Returning 0 makes the walk go on to the next module.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium") || std::strstr(name, "mesa") ||
                         std::strstr(name, "libLLVM")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
}  // namespace
#else
namespace {
// Empty twin, so that the constructor can call it in every build.
void PinDriverModules() {}
}  // namespace
#endif

namespace {

Display* g_current = nullptr;

// The attributes must be set before the window is made, since SDL picks the window's pixel format
// from them. A sample count of 0 or 1 turns multisampling off. Returns null when SDL cannot make
// the window.
void* CreateContextWindow(const DisplayOptions& options, int samples, bool visible) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!visible) flags |= SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags);
}

}  // namespace

Display::Display(const DisplayOptions& options) : m_visible(options.visible) {
    // Must come before SDL picks its driver in the init call. A driver named in the environment
    // takes precedence.
    if (!options.visible && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError() +
                                 (options.visible ? " (is DISPLAY set?)" : ""));
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL may settle on the offscreen driver by itself. The player would then see nothing, so a
    // visible display refuses it.
    if (options.visible && driver && std::string(driver) == "offscreen") {
        // The destructor does not run when a constructor throws, so each failure after the init
        // undoes it by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: no display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // Try the asked multisampling first, then less, then none.
    for (int samples = options.samples; samples >= 0; samples = samples > 1 ? samples / 2 : -1) {
        // Starting from 4, the tries are 4, 2 and 1, where 1 already means no multisampling.
        // Starting from 0 there is a single try.
        m_window = CreateContextWindow(options, samples, options.visible);
        if (!m_window) continue;
        m_context = SDL_GL_CreateContext(static_cast<SDL_Window*>(m_window));
        if (m_context) {
            m_samples = samples > 1 ? samples : 0;
            break;
        }
        // The sample count belongs to the window's pixel format, so the next try needs a new
        // window.
        SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
        m_window = nullptr;
    }
    if (!m_context) {
        // Copied first, because later SDL calls may overwrite the message buffer.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot make an OpenGL ES 3.0 context: " + error);
    }
    // The swap interval and glGetString below need a current context.
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window), m_context);
    // Only now, because creating the context is what loads the driver.
    PinDriverModules();
    SetVsync(options.visible);
    RefreshSize();
    if (m_width <= 0 || m_height <= 0) {
        m_width = options.width;
        m_height = options.height;
    }
    if (const GLubyte* renderer = glGetString(GL_RENDERER)) m_graphicsDevice = reinterpret_cast<const char*>(renderer);
    Log::Info("display: {}x{}, {} samples, {}", m_width, m_height, m_samples, m_graphicsDevice);
    // Set last, so a display whose constructor threw is never published.
    g_current = this;
}

// The context goes before its window, and the video subsystem after both.
Display::~Display() {
    if (g_current == this) g_current = nullptr;
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display* Display::Current() {
    return g_current;
}

bool Display::Minimized() const {
    Uint32 flags = SDL_GetWindowFlags(static_cast<SDL_Window*>(m_window));
    // A display opened as not visible never counts as minimised, although its window is hidden;
    // headless runs go on drawing.
    return m_visible && (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Display::Present() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window));
}

void Display::Finish() {
    glFinish();
}

void Display::RefreshSize() {
    // On a high-density screen this differs from the window size: a 540x960 window at scale 2 has
    // 1080x1920 pixels.
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &m_width, &m_height);
}

void Display::SetIcon(const unsigned char* rgba, int width, int height) {
    // The surface borrows the pixels, with rows packed at 4 bytes per pixel (128 bytes for a width
    // of 32). SDL keeps its own copy of the icon, so `rgba` need only last for this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(static_cast<SDL_Window*>(m_window), surface);
    SDL_FreeSurface(surface);
}

void Display::SetVsync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}
