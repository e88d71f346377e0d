/*
 * Holds a clip's curves and events and does the time arithmetic for playing them. Running time is
 * unbounded and may be negative; LocalTime folds it into the clip to find the pose, and
 * EventsBetween unrolls the clip along it to find the events a step passes. Both rest on Length
 * and on the same layout of loops and ping-pong turns, so a change to one must be matched in the
 * other. The wrap mode is passed in by the caller, and the clip's own is not consulted.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/ClipBinding.h"
#include "engine/scene/Type.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A frame that spans more loops than this (a tiny clip after a very long stall) fires the events of the last ones.
constexpr long kMaxCycles = 1000;

}  // namespace

void CurveBinding::Describe(Type<CurveBinding>& type) {
    type.Field("path", &CurveBinding::path)
        .Field("type", &CurveBinding::type)
        .Field("property", &CurveBinding::property)
        .Field("curve", &CurveBinding::curve);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("function", &AnimationEvent::function)
        .Field("int", &AnimationEvent::intArg)
        .Field("float", &AnimationEvent::floatArg)
        .Field("string", &AnimationEvent::stringArg);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    RegisterEnum<WrapMode>({{"Once", WrapMode::Once},
                            {"Loop", WrapMode::Loop},
                            {"PingPong", WrapMode::PingPong},
                            {"ClampForever", WrapMode::ClampForever}});
    type.Field("length", &AnimationClip::m_length)
        .Field("wrapMode", &AnimationClip::m_wrapMode)
        .Field("curves", &AnimationClip::m_curves)
        .Field("events", &AnimationClip::m_events);
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : m_length(length), m_wrapMode(wrapMode) {
    SetName(std::move(name));
}

// A length that is set wins even when keys or events lie beyond it. Otherwise it is worked out
// anew at each call, and is 0 for a clip with neither curves nor events.
float AnimationClip::Length() const {
    if (m_length > 0) return m_length;
    float end = 0;
    for (const CurveBinding& binding : m_curves) end = std::max(end, binding.curve.Duration());
    for (const AnimationEvent& event : m_events) end = std::max(end, event.time);
    return end;
}

AnimationClip& AnimationClip::SetCurve(std::string path, std::string type, std::string property, Curve curve) {
    // Path, type and property together identify a channel, so setting it again replaces its curve
    // and no two curves added here drive the same one.
    for (CurveBinding& binding : m_curves) {
        if (binding.path == path && binding.type == type && binding.property == property) {
            binding.curve = std::move(curve);
            return *this;
        }
    }
    m_curves.push_back({std::move(path), std::move(type), std::move(property), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    // Goes after events of the same time, so simultaneous events keep the order in which they were
    // added.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    m_events.insert(at, std::move(event));
    return *this;
}

void AnimationClip::Validate() const {
    for (const CurveBinding& binding : m_curves) {
        ResolvedBinding resolved;
        std::string error;
        if (!ResolveBinding(binding, resolved, error))
            throw std::invalid_argument(fmt::format("clip '{}': {}", Name(), error));
    }
}

float AnimationClip::LocalTime(double time, WrapMode mode) const {
    double length = Length();
    // An empty clip has one moment, and the remainders below need a divisor above 0.
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop: {
            // The remainder keeps the sign of time: with length 2, -0.5 stays -0.5 and becomes
            // 1.5. A time of exactly 2 gives 0, the start of the next loop.
            double t = std::fmod(time, length);
            return static_cast<float>(t < 0 ? t + length : t);
        }
        case WrapMode::PingPong: {
            // One period runs there and back. With length 2, time 3 lies on the way back and gives
            // 4 - 3 = 1.
            double t = std::fmod(time, 2 * length);
            if (t < 0) t += 2 * length;
            return static_cast<float>(t <= length ? t : 2 * length - t);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return static_cast<float>(std::clamp(time, 0.0, length));
}

void AnimationClip::EventsBetween(double from, double to, bool includeFrom, WrapMode mode,
                                  std::vector<int>& out) const {
    out.clear();
    if (m_events.empty()) return;
    const bool forward = to >= from;
    const double length = Length();
    struct Hit {
        double at;
        int index;
    };
    std::vector<Hit> hits;
    auto consider = [&](double at, int index) {
        // The start is left out and the end is counted, so an event exactly on the border of two
        // steps fires in the first of them and not again in the second.
        bool pastFrom = forward ? at > from : at < from;
        bool beforeTo = forward ? at <= to : at >= to;
        if ((pastFrom || (includeFrom && at == from)) && beforeTo) hits.push_back({at, index});
    };
    const int count = static_cast<int>(m_events.size());
    // Without repeats, event times are compared as they stand. With length 1, an event at 1.5 is
    // still passed under ClampForever, whose running time goes on past the end.
    if ((mode != WrapMode::Loop && mode != WrapMode::PingPong) || length <= 0) {
        for (int n = 0; n < count; ++n) {
            int i = forward ? n : count - 1 - n;
            consider(m_events[i].time, i);
        }
    } else {
        // Rounds down and not towards zero, so times before 0 get cycles of their own: with length
        // 2, -0.5 lies in cycle -1.
        long first = static_cast<long>(std::floor(std::min(from, to) / length));
        long last = static_cast<long>(std::floor(std::max(from, to) / length));
        if (forward)
            first = std::max(first, last - kMaxCycles);
        else
            last = std::min(last, first + kMaxCycles);
        // Cycles and events are visited in the order they are passed, so that equal moments keep that order.
        for (long step = 0; step <= last - first; ++step) {
            long cycle = forward ? first + step : last - step;
            // Odd cycles run back, negative ones included, as the remainder of -1 is -1 and not 0.
            bool mirrored = mode == WrapMode::PingPong && (cycle % 2 != 0);
            for (int n = 0; n < count; ++n) {
                // Going backwards and being mirrored each reverse the order in which events are
                // met; together they cancel out.
                int i = (forward != mirrored) ? n : count - 1 - n;
                // An event authored past the end counts as lying at the end, so that it does not
                // spill into the next cycle.
                double local = std::clamp(static_cast<double>(m_events[i].time), 0.0, length);
                // With length 2, a ping-pong event at 0.5 falls at 0.5 in cycle 0 and at 2 + 1.5 =
                // 3.5 in cycle 1, where LocalTime gives 0.5 again.
                consider(cycle * length + (mirrored ? length - local : local), i);
            }
        }
    }
    // Puts events listed out of time order right. It has to be stable, or events of the same
    // moment would lose their order.
    std::stable_sort(hits.begin(), hits.end(),
                     [forward](const Hit& a, const Hit& b) { return forward ? a.at < b.at : a.at > b.at; });
    // A ping-pong turn is one moment that both cycles beside it contain.
    for (size_t n = 0; n < hits.size(); ++n) {
        bool repeat = false;
        // Looks back through the hits of the same moment. With length 2, an event at 2 is found at
        // 2 by cycles 0 and 1 and is kept once, while different events at that moment all stay.
        for (size_t m = n; m-- > 0 && hits[m].at == hits[n].at;) repeat = repeat || hits[m].index == hits[n].index;
        if (!repeat) out.push_back(hits[n].index);
    }
}
