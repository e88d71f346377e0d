/*
 * Keeps the list of registered recognisers and steps those still registered, in registration
 * order, over one shared list of the fingers not marked as over the interface.
 */
#include "engine/input/GestureRecognizer.h"

#include "engine/system/Log.h"

#include "engine/input/Input.h"
#include "engine/system/Time.h"

#include <algorithm>

namespace {

std::vector<GestureRecognizer*>& Registered() {
    static std::vector<GestureRecognizer*> list;
    return list;
}

}  // namespace

GestureRecognizer::~GestureRecognizer() {
    // Reset() is not called here: the derived part is already destroyed, so the virtual call could
    // not reach it.
    if (m_registered) std::erase(Registered(), this);
}

void GestureRecognizer::Register() {
    if (m_registered) return;
    m_registered = true;
    Registered().push_back(this);
}

void GestureRecognizer::Unregister() {
    if (!m_registered) return;
    m_registered = false;
    std::erase(Registered(), this);
    Reset();
}

void GestureRecognizer::ProcessAll() {
    std::vector<const Touch*> touches;
    for (const Touch& touch : Input::Touches())
        if (!touch.overUi) touches.push_back(&touch);
    // A callback may register or remove recognisers: walk a snapshot and skip the removed.
    auto snapshot = Registered();
    for (GestureRecognizer* recognizer : snapshot) {
        auto& live = Registered();
        // Compares addresses only, since a callback may have destroyed the recogniser. One
        // registered by a callback is first stepped in the next call.
        if (std::find(live.begin(), live.end(), recognizer) == live.end()) continue;
        Log::Guard([&] { recognizer->Process(touches, Time::UnscaledDelta()); },
                   [] { return std::string("a gesture callback"); });
    }
}
