/*
 * Runs clips by name through one state per clip name, which holds that clip's running time, speed,
 * weight and enabled flag. Play and Stop only switch states through Start and Halt; poses and
 * events come later, when Animate hands the enabled states to Step one by one. The states are
 * built lazily, so the entry points that read them call BuildStates first. Event handlers can call
 * back into this class in the middle of a step, so Start and Halt raise a state's generation, by
 * which a running Step notices that its state was stopped or restarted.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"

#include <algorithm>

void Animation::Describe(Type<Animation>& type) {
    type.Base<Component>()
        .Field("m_clip", &Animation::m_clip)
        .Field("m_clips", &Animation::m_clips)
        .Field("m_playAutomatically", &Animation::m_playAutomatically)
        .Field<bool>("m_unscaledTime", &Animation::m_unscaledTime)
        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop))
        .Method("Rewind", static_cast<void (Animation::*)()>(&Animation::Rewind))
        .Method("Sample", &Animation::Sample);
}

Animation::Animation() = default;
Animation::~Animation() = default;

// The first clip of a name wins, listed clips before the default one. A default clip that shares
// its name with a different listed clip gets no state here; Play without a name adds it later,
// replacing the listed clip's state.
void Animation::BuildStates() const {
    if (m_statesBuilt) return;
    m_statesBuilt = true;
    auto add = [this](AnimationClip* clip) {
        if (clip && !Find(clip->Name())) m_states.push_back(std::make_unique<AnimationState>(clip->Name(), clip));
    };
    for (const Ref<AnimationClip>& clip : m_clips) add(clip.Get());
    add(m_clip.Get());
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& state : m_states)
        if (state->Name() == name) return state.get();
    return nullptr;
}

AnimationState* Animation::State(std::string_view name) {
    BuildStates();
    return Find(name);
}

bool Animation::Play() {
    BuildStates();
    AnimationClip* clip = m_clip.Get();
    if (!clip) {
        Log::Warning("{}: the animation has no default clip to play", Owner().Path());
        return false;
    }
    // Matched by clip and not by name, since AddClip may have filed the default clip under another
    // name. A default clip set after the states were built has no state yet and is added below.
    for (const auto& state : m_states)
        if (state->Clip() == clip) return Play(state->Name());
    AddClip(clip);
    return Play(clip->Name());
}

bool Animation::Play(std::string_view name) {
    BuildStates();
    AnimationState* chosen = Find(name);
    if (!chosen) {
        Log::Warning("{}: the animation has no clip named '{}'", Owner().Path(), name);
        return false;
    }
    // Stopped states are left alone, so a time set on one of them in advance survives until it is
    // played. Stop, in contrast, resets the stopped ones too.
    for (const auto& state : m_states)
        if (state.get() != chosen && state->enabled) Halt(*state);
    Start(*chosen);
    return true;
}

void Animation::Start(AnimationState& state) {
    // Leaves a playing clip wholly undisturbed: its time runs on and its generation stays the
    // same.
    if (state.enabled) return;
    state.enabled = true;
    // Makes the next Step stay at the present time, so that the starting pose is shown and events
    // exactly there fire.
    state.m_fresh = true;
    ++state.m_generation;
    state.m_sampler.Reset();
}

void Animation::Halt(AnimationState& state) {
    state.enabled = false;
    state.m_time = 0;
    state.m_fresh = false;
    // Tells a Step that is firing this state's events to drop the rest.
    ++state.m_generation;
}

void Animation::Stop() {
    BuildStates();
    for (const auto& state : m_states) Halt(*state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = State(name)) Halt(*state);
}

bool Animation::IsPlaying() const {
    BuildStates();
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& state) { return state->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    BuildStates();
    AnimationState* state = Find(name);
    return state && state->enabled;
}

void Animation::Rewind() {
    BuildStates();
    for (const auto& state : m_states) state->SetTime(0);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = State(name)) state->SetTime(0);
}

void Animation::Sample() {
    BuildStates();
    for (const auto& state : m_states) {
        AnimationClip* clip = state->Clip();
        // Only enabled states take part, so a time set on a stopped state does not show here until
        // it is played.
        if (!state->enabled || !clip) continue;
        state->m_sampler.Reset();
        state->m_sampler.Apply(*clip, Owner(), clip->LocalTime(state->m_time, state->wrapMode), state->weight);
    }
}

void Animation::AddClip(AnimationClip* clip, std::string name) {
    if (!clip) {
        Log::Warning("{}: cannot add a missing clip to the animation", Owner().Path());
        return;
    }
    // Must come before m_clips changes: built afterwards, the states would also include this clip
    // under its own name, besides the name asked for.
    BuildStates();
    if (name.empty()) name = clip->Name();
    // Destroys the replaced state, with its time and enabled flag, so a clip replaced while
    // playing stops and the new one waits for Play.
    std::erase_if(m_states, [&](const auto& state) { return state->Name() == name; });
    m_states.push_back(std::make_unique<AnimationState>(std::move(name), clip));
    if (std::find(m_clips.begin(), m_clips.end(), Ref<AnimationClip>(clip)) == m_clips.end())
        m_clips.emplace_back(clip);
}

void Animation::RemoveClip(std::string_view name) {
    BuildStates();
    AnimationState* state = Find(name);
    if (!state) return;
    // Read before the erase below destroys the state. The clip stays in m_clips while another name
    // still uses it. m_clip is not touched, so a removed default clip comes back at the next Play
    // without a name.
    AnimationClip* clip = state->Clip();
    std::erase_if(m_states, [state](const auto& s) { return s.get() == state; });
    bool stillUsed = std::any_of(m_states.begin(), m_states.end(), [clip](const auto& s) { return s->Clip() == clip; });
    if (!stillUsed) std::erase(m_clips, Ref<AnimationClip>(clip));
}

void Animation::RemoveClip(AnimationClip* clip) {
    BuildStates();
    std::erase_if(m_states, [clip](const auto& state) { return state->Clip() == clip; });
    std::erase(m_clips, Ref<AnimationClip>(clip));
}

int Animation::GetClipCount() const {
    BuildStates();
    // Counts names, not distinct clips: one clip added under two names counts twice.
    return static_cast<int>(m_states.size());
}

void Animation::SetDefaultClip(AnimationClip* clip) {
    m_clip = clip;
}

void Animation::OnEnable() {
    // The clip is tested here so that an animation without a default clip enables without Play's
    // warning.
    if (m_playAutomatically && m_clip) Play();
}

void Animation::Animate(float dt) {
    BuildStates();
    // Collected beforehand because handlers may add or remove states while the loop runs, which
    // would invalidate iterators into m_states. A state that a handler starts during this pass is
    // not in the list and takes its first step in the next one.
    std::vector<Ref<AnimationState>> playing;
    for (const auto& state : m_states)
        if (state->enabled) playing.emplace_back(state.get());
    Ref<Animation> self(this);
    for (const Ref<AnimationState>& state : playing) {
        // The handlers of the state before may have destroyed or disabled this component, so self
        // is tested before any member is used.
        if (!self || !IsActiveAndEnabled()) return;
        if (state && state->enabled) Step(*state, dt);
    }
}

void Animation::Step(AnimationState& state, float dt) {
    Ref<AnimationClip> clip(state.Clip());
    if (!clip) {
        Halt(state);
        return;
    }
    const double from = state.m_time;
    const bool fresh = state.m_fresh;
    state.m_fresh = false;
    // A fresh state does not advance. From time 0 at speed 1 with steps of 0.02, the first step
    // covers just 0 and the second goes from 0 to 0.02.
    double to = fresh ? from : from + static_cast<double>(dt) * state.speed;
    bool ends = false;
    // Cuts the last step at the clip's end: with length 1, a step from 0.95 to 1.05 stops at 1, so
    // the last pose and events at 1 are still reached. At negative speed the end is 0, so a state
    // played backwards from time 0 ends in its first step.
    if (state.wrapMode == WrapMode::Once) {
        double length = clip->Length();
        if (state.speed > 0 && to >= length) {
            to = length;
            ends = true;
        } else if (state.speed < 0 && to <= 0) {
            to = 0;
            ends = true;
        }
    }
    // Time and pose are set before the events fire, so handlers see the new ones, and nothing
    // after the handlers overwrites a time they set unless the clip ends.
    state.m_time = to;
    std::vector<int> passed;
    clip->EventsBetween(from, to, fresh, state.wrapMode, passed);
    state.m_sampler.Apply(*clip, Owner(), clip->LocalTime(to, state.wrapMode), state.weight);

    // Event handlers may stop or restart this clip, remove it, or switch the object off: each is checked after
    // every call, and the rest of the step's events are dropped when it happens.
    const uint32_t generation = state.m_generation;
    Ref<Animation> self(this);
    Ref<AnimationState> stateRef(&state);
    // The order matters: state is a plain reference, and its generation may be read only once
    // stateRef shows that it still exists.
    auto undisturbed = [&] { return self && stateRef && clip && state.m_generation == generation; };
    for (int index : passed) {
        if (!undisturbed() || !IsActiveAndEnabled() || index >= static_cast<int>(clip->Events().size())) break;
        // Copied, since the handler may change the clip's event list while the call runs.
        AnimationEvent event = clip->Events()[index];
        FireAnimationEvent(event, Owner());
    }
    // Skipped after a handler stopped the state or stopped and replayed it, so that a new run is
    // not cut off. Play alone on this still enabled clip changes nothing, and the clip ends here
    // all the same.
    if (ends && undisturbed()) Halt(state);
}
