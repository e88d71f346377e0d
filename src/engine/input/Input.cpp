/*
 * Queues pointer, key and Back events and turns them, once per input step, into the state that the
 * frame reads. Window events and injected ones take the same path: AgeTouches first clears the
 * last frame's changes, then ApplyPending works through the queues in order. A pointer event that
 * would hide a finger's Began or Ended phase stays queued for the next step. The functions here
 * share one state object, which InputSystem's constructor empties.
 */
#include "engine/input/Input.h"

#include "engine/input/Screen.h"
#include "engine/system/Display.h"
#include "engine/system/Time.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <map>

namespace {

enum class EventKind { Down, Move, Up };

// The position is already in pixels with y up. The window's mouse uses id 0, touch fingers count
// from 1.
struct PointerEvent {
    EventKind kind;
    int id;
    Vec2 position;
};

// `pending`, `pendingKeys` and `backPending` collect what has arrived; `touches`, `held`, `down`
// and `back` are what the frame reads. ApplyPending moves the first group into the second.
struct InputState {
    std::vector<Touch> touches;
    std::vector<PointerEvent> pending;
    std::map<SDL_FingerID, int> fingerIds;
    bool back = false;
    bool backPending = false;
    std::bitset<static_cast<size_t>(Key::Count)> held;
    std::bitset<static_cast<size_t>(Key::Count)> down;
    std::vector<std::pair<Key, bool>> pendingKeys;
};

InputState& S() {
    static InputState state;
    return state;
}

// The result points into the touch vector, so adding or erasing a finger invalidates it.
Touch* Find(int id) {
    for (Touch& touch : S().touches)
        if (touch.id == id) return &touch;
    return nullptr;
}

/// Starts a new frame: ended fingers go, the others stand still until an event moves them.
void AgeTouches() {
    auto& touches = S().touches;
    // Ended fingers must go before new events are applied, or a Down that reuses the id would find
    // the old finger.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
}

/// Applies one event; false when it must wait for the next frame (the finger already began or ended in this one).
bool Apply(const PointerEvent& event, const std::vector<int>& deferred) {
    // Once one event of a finger waits, its later ones wait too, which keeps them in order. Other
    // fingers are not held up.
    if (std::find(deferred.begin(), deferred.end(), event.id) != deferred.end()) return false;
    Touch* touch = Find(event.id);
    bool changedThisFrame = touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended);
    switch (event.kind) {
        case EventKind::Down:
            // A Down for a finger that is already listed acts as a move. If that finger ended in
            // this frame, the move is refused, so the original Down waits and begins a new touch
            // in the next frame.
            if (touch) return Apply({EventKind::Move, event.id, event.position}, deferred);
            S().touches.push_back(Touch{.id = event.id,
                                        .phase = TouchPhase::Began,
                                        .position = event.position,
                                        .startPosition = event.position,
                                        .startTime = Time::RealSinceStartup()});
            return true;
        case EventKind::Move:
            if (!touch) return true;
            // Down, Move and Up arriving together show Began in the first frame. The other two
            // wait, and the next frame applies both and shows Ended, with the whole movement in
            // delta.
            if (changedThisFrame) return false;
            if (event.position == touch->position) return true;
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Moved;
            return true;
        case EventKind::Up:
            if (!touch) return true;
            if (changedThisFrame) return false;
            // Adds to the delta instead of setting it, because a Move may already have been
            // applied in this frame.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            return true;
    }
    return true;
}

void ApplyPending() {
    auto events = std::move(S().pending);
    // A moved-from vector has no guaranteed content, so it is emptied before deferred events go
    // back in. Those end up ahead of whatever is queued before the next step.
    S().pending.clear();
    std::vector<int> deferred;
    for (const PointerEvent& event : events) {
        if (Apply(event, deferred)) continue;
        S().pending.push_back(event);
        deferred.push_back(event.id);
    }
    // Back is true for one step only: the pending flag is consumed here.
    S().back = S().backPending;
    S().backPending = false;
    S().down.reset();
    for (auto [key, pressed] : S().pendingKeys) {
        auto index = static_cast<size_t>(key);
        // Only a change from up to down counts, so a second press of a held key sets nothing. Keys
        // are not deferred as fingers are: a press and release in one step leaves down true and
        // held false.
        if (pressed && !S().held[index]) S().down[index] = true;
        S().held[index] = pressed;
    }
    S().pendingKeys.clear();
}

/// Window coordinates (points, y down) to drawable pixels (y up).
Vec2 WindowToPixels(SDL_Window* window, float x, float y) {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    // Avoids dividing by zero when the window reports no size.
    if (windowW <= 0 || windowH <= 0) return {x, y};
    float sx = static_cast<float>(Screen::Width()) / static_cast<float>(windowW);
    float sy = static_cast<float>(Screen::Height()) / static_cast<float>(windowH);
    // With an 800 x 600 window and a 1600 x 1200 screen both scales are 2, so the point (100, 50)
    // becomes (200, 1100).
    return {x * sx, (static_cast<float>(windowH) - y) * sy};
}

int FingerId(SDL_FingerID finger) {
    auto& ids = S().fingerIds;
    if (auto it = ids.find(finger); it != ids.end()) return it->second;
    // Takes the smallest free id from 1 up, leaving 0 to the mouse. With 1 and 2 in use and 1
    // lifted, the next finger gets 1 again.
    int id = 1;
    while (std::any_of(ids.begin(), ids.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    ids[finger] = id;
    return id;
}

Key FromSdl(SDL_Keycode code) {
    // The ranges rely on Key listing letters, digits and function keys in the same unbroken order
    // as SDL's codes: SDLK_0 + 3 becomes Alpha3. Reordering Key would break this.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        default:
            return Key::None;
    }
}

void Queue(EventKind kind, int id, const Vec2& position) {
    S().pending.push_back({kind, id, position});
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return S().touches;
}

int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}

const Touch* Input::FindTouch(int id) {
    return Find(id);
}

bool Input::BackPressed() {
    return S().back;
}

void Input::InjectPointerDown(const Vec2& pixels, int id) {
    Queue(EventKind::Down, id, pixels);
}

void Input::InjectPointerMove(const Vec2& pixels, int id) {
    Queue(EventKind::Move, id, pixels);
}

void Input::InjectPointerUp(const Vec2& pixels, int id) {
    Queue(EventKind::Up, id, pixels);
}

void Input::InjectBack() {
    S().backPending = true;
}

bool Input::KeyDown(Key key) {
    // The range check comes first because the bitset's operator[] does not check its index.
    return key > Key::None && key < Key::Count && S().down[static_cast<size_t>(key)];
}

bool Input::KeyHeld(Key key) {
    return key > Key::None && key < Key::Count && S().held[static_cast<size_t>(key)];
}

bool Input::AnyKeyDown() {
    return S().down.any();
}

void Input::InjectKey(Key key, bool down) {
    if (key > Key::None && key < Key::Count) S().pendingKeys.emplace_back(key, down);
}

void Input::MarkOverUi(int id) {
    if (Touch* touch = Find(id)) touch->overUi = true;
}

void Input::Reset() {
    S() = InputState{};
}

InputSystem::InputSystem() {
    Input::Reset();
    Screen::Reset();
}

void InputSystem::OnInput() {
    // Ageing must come before the events are applied, otherwise it would reset the phases they
    // have just set. Without a display, only injected input arrives.
    AgeTouches();
    if (Display::Current()) PumpWindowEvents();
    ApplyPending();
}

void InputSystem::PumpWindowEvents() {
    Display* display = Display::Current();
    auto* window = static_cast<SDL_Window*>(display->NativeWindow());
    World& world = World::Get();
    auto setFocus = [&](bool focused) {
        // Minimising and losing focus may both be reported; the second report changes nothing and
        // sends nothing.
        if (focused == m_focused) return;
        m_focused = focused;
        // A finger that was down when the window lost focus will never come up: end it now.
        if (!focused) {
            // The releases are queued, not applied, so they follow events already waiting and the
            // fingers still show an Ended frame.
            for (const Touch& touch : S().touches) Queue(EventKind::Up, touch.id, touch.position);
            // Nor will a held key.
            for (size_t key = 0; key < S().held.size(); ++key)
                if (S().held[key]) S().pendingKeys.emplace_back(static_cast<Key>(key), false);
        }
        world.SendFocus(focused);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                world.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) display->RefreshSize();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setFocus(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Key repeats are dropped, so holding Escape triggers Back just once.
                if (event.key.repeat) break;
                // Escape sets Back and is also queued as a key below. SDLK_AC_BACK has no Key, so
                // it sets Back alone.
                if (event.type == SDL_KEYDOWN &&
                    (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                    S().backPending = true;
                if (Key key = FromSdl(event.key.keysym.sym); key != Key::None)
                    S().pendingKeys.emplace_back(key, event.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as fingers too; SDL's mouse copies of them are dropped.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                Queue(event.type == SDL_MOUSEBUTTONDOWN ? EventKind::Down : EventKind::Up, 0,
                      WindowToPixels(window, static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEMOTION:
                // The mouse acts as a finger only while its left button is held; hovering produces
                // no events.
                if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
                Queue(EventKind::Move, 0,
                      WindowToPixels(window, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window with y down: (0.25, 0.25)
                // on a 1000 x 800 screen becomes (250, 600).
                Vec2 pixels{event.tfinger.x * static_cast<float>(Screen::Width()),
                            (1.0f - event.tfinger.y) * static_cast<float>(Screen::Height())};
                int id = FingerId(event.tfinger.fingerId);
                EventKind kind = event.type == SDL_FINGERDOWN ? EventKind::Down
                                 : event.type == SDL_FINGERUP ? EventKind::Up
                                                              : EventKind::Move;
                Queue(kind, id, pixels);
                // The queued event already carries the id, so the mapping can go now. If a new
                // finger gets the same id in this step, Apply defers its Down until the old touch
                // has shown Ended.
                if (kind == EventKind::Up) S().fingerIds.erase(event.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
}
