#pragma once
// The window and its OpenGL ES 3.0 context. Without a display it uses SDL's offscreen driver, so that the game
// draws the same pictures headless.

#include <memory>
#include <string>

struct DisplayOptions {
    int width = 540;
    int height = 960;
    /// Multisampling of the window's back buffer; falls back to what the driver has.
    int samples = 4;
    /// False: no window on screen (offscreen driver, or a hidden window).
    bool visible = true;
    std::string title = "Tumblegate";
};

class Display {
public:
    /// Opens the window and context; throws std::runtime_error with one clear line when it cannot.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The display of the running program, or none (tests without graphics).
    static Display* Current();

    /// Size of the drawable in pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Samples() const { return m_samples; }
    bool Visible() const { return m_visible; }
    /// The graphics processor's name as the driver reports it.
    const std::string& GraphicsDeviceName() const { return m_graphicsDevice; }
    /// True while the window is minimised or hidden: nothing needs drawing.
    bool Minimized() const;
    /// Shows the back buffer.
    void Present();
    /// Waits until the graphics processor has done all drawing asked of it (for measuring frame times).
    void Finish();
    /// Reads the size again after a resize event.
    void RefreshSize();
    /// Sets the window's icon from RGBA pixels.
    void SetIcon(const unsigned char* rgba, int width, int height);
    void SetVsync(bool on);
    /// The SDL window, for the input layer.
    void* NativeWindow() const { return m_window; }

private:
    void* m_window = nullptr;
    void* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_samples = 0;
    bool m_visible = true;
    std::string m_graphicsDevice;
};
