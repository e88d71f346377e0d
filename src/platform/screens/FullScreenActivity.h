#pragma once
// A screen of the phone's own that covers the game: an ad's video, a promotion card, the game services' lists.
// While one is up the game gets no frames, no clock and no input, as a phone pauses a program under another
// activity; the activity draws itself and hears the taps and the Back key.

#include "engine/math/Math.h"
#include "platform/screens/Painter.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class FullScreenActivity {
public:
    virtual ~FullScreenActivity() = default;

    /// The activity on screen, or none.
    static FullScreenActivity* Current();
    /// Puts `activity` on screen over the game (replacing one that is up).
    static void Start(std::unique_ptr<FullScreenActivity> activity);
    /// Runs the frame for the activity on screen: true when one took it, so that the game's frame does not run.
    /// An activity that finishes is closed and the game resumes with fresh input from the next frame.
    static bool RunFrame(double realDelta, bool draw);
    /// A tap at a point in pixels from the top left of the screen, for the activity on screen.
    static bool Tap(const Vec2& pixelsFromTop);
    static bool Back();
    static bool Scroll(float pixels);
    /// Closes the activity on screen at once, as if it had finished.
    static void CloseCurrent();
    /// Closes the activity on screen and frees the drawing resources (the program quits).
    static void CloseAll();

    /// A name for logs and the test driver ("video", "promotion"...).
    virtual std::string Name() const = 0;
    /// Advances by `realDelta` seconds; false once the activity is done.
    virtual bool Update(double realDelta) = 0;
    /// Paints the screen.
    virtual void Paint(Painter& painter) = 0;
    virtual void OnTap(const Vec2& pixelsFromTop) = 0;
    virtual void OnBack() = 0;
    /// A drag or the mouse wheel: `pixels` to move a list's content up (negative: down).
    virtual void OnScroll(float /*pixels*/) {}
    /// Called once when it leaves the screen.
    virtual void OnClosed() {}
    /// The lines of text it shows, for the test driver.
    virtual std::vector<std::string> Texts() const { return {}; }
};

}  // namespace Platform
