/*
 * Connects clips to live objects through the described types. ResolveBinding turns a curve's type
 * and property names into a field accessor and a channel, Bind finds the object that has the
 * field, and Apply evaluates the curves and writes the results. The binding is kept between calls,
 * so name lookups happen only for a new clip or after Reset. FireAnimationEvent uses the same type
 * descriptions to call component methods by name.
 */
#include "engine/animation/ClipBinding.h"

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"

#include <fmt/format.h>

bool ResolveBinding(const CurveBinding& binding, ResolvedBinding& out, std::string& error) {
    std::string_view property = binding.property;
    std::string_view fieldName = property;
    std::string_view channelName;
    // Splits at the first dot: "tint.r" gives field "tint" and channel "r", while "size" leaves
    // the channel name empty.
    if (auto dot = property.find('.'); dot != std::string_view::npos) {
        fieldName = property.substr(0, dot);
        channelName = property.substr(dot + 1);
    }
    // Clears what an earlier lookup left. On failure some members may already be filled in, so
    // read them only when the result is true.
    out = {};
    if (binding.type.empty() || binding.type == "SceneObject") {
        out.type = &TypeOf<SceneObject>();
        out.onObject = true;
    } else {
        out.type = TypeRegistry::Find(binding.type);
        // Bind calls isInstance to pick the component, so a type without it is refused here.
        if (!out.type || !out.type->isInstance) {
            error = fmt::format("'{}' is not a registered component type", binding.type);
            return false;
        }
    }
    const FieldInfo* field = out.type->FindField(fieldName);
    if (!field) {
        error = fmt::format("{} has no field '{}'", out.type->name, fieldName);
        return false;
    }
    const ChannelInfo& channels = field->access->Channels();
    if (channels.count == 0) {
        error =
            fmt::format("{}.{} is not a number, colour or vector, so it cannot be animated", out.type->name, fieldName);
        return false;
    }
    out.channel = channels.Find(channelName);
    if (out.channel < 0) {
        error = channels.count == 1 ? fmt::format("{}.{} has one channel: name it without '.{}'", out.type->name,
                                                  fieldName, channelName)
                                    : fmt::format("{}.{} has no channel '{}' (name one, as in '{}.{}')", out.type->name,
                                                  fieldName, channelName, fieldName, channels.names[0]);
        return false;
    }
    out.access = field->access.get();
    return true;
}

void ClipSampler::Bind(const AnimationClip& clip, SceneObject& root) {
    // Set even if no curve finds its object, so that a failed lookup is logged once per binding
    // rather than on each Apply.
    m_clip = &clip;
    m_targets.clear();
    const auto& curves = clip.Curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const CurveBinding& binding = curves[i];
        ResolvedBinding resolved;
        std::string error;
        if (!ResolveBinding(binding, resolved, error)) {
            Log::Error("{}: clip '{}': {}", root.Path(), clip.Name(), error);
            continue;
        }
        SceneObject* object = binding.path.empty() ? &root : root.Find(binding.path);
        // A missing object or component is skipped without a log entry, unlike a binding that
        // names an unknown type or field.
        if (!object) continue;
        Object* holder = nullptr;
        if (resolved.onObject) {
            holder = object;
        } else {
            // Takes the first living component that matches the type; further ones of that type on
            // the object are not driven.
            for (size_t c = 0; c < object->ComponentCount() && !holder; ++c) {
                Component* component = object->ComponentAt(c);
                if (component->Alive() && resolved.type->isInstance(component)) holder = component;
            }
        }
        if (!holder) continue;
        // Curves for the same field of the same object share one target. Three curves for x, y and
        // z thus become one write of three channels, with channels and curves as parallel lists.
        auto same = [&](const Target& t) { return t.object.Get() == holder && t.access == resolved.access; };
        auto found = std::find_if(m_targets.begin(), m_targets.end(), same);
        if (found == m_targets.end()) {
            m_targets.push_back({Ref<Object>(holder), resolved.type, resolved.access, {}, {}});
            found = std::prev(m_targets.end());
        }
        found->channels.push_back(resolved.channel);
        // The index into the clip's curve list is stored, so it refers to the list as it was when
        // bound.
        found->curves.push_back(static_cast<int>(i));
    }
}

void ClipSampler::Apply(const AnimationClip& clip, SceneObject& root, float time, float weight) {
    if (m_clip != &clip) Bind(clip, root);
    const auto& curves = clip.Curves();
    bool lostOne = false;
    for (const Target& target : m_targets) {
        Object* object = target.object.Get();
        if (!object) {
            lostOne = true;
            continue;
        }
        void* address = target.type->fromObject(object);
        // A scratch buffer shared by the targets, resized for each so that its entries line up
        // with that target's channels.
        m_values.resize(target.curves.size());
        for (size_t j = 0; j < target.curves.size(); ++j) {
            float value = curves[target.curves[j]].curve.Evaluate(time);
            // At full weight the present value need not be read. At weight 0.25, a present 2 and a
            // curve value of 6 give 3; a negative weight counts as 0.
            if (weight < 1) {
                float present = target.access->GetChannel(address, target.channels[j]);
                value = present + (value - present) * std::max(weight, 0.0f);
            }
            m_values[j] = value;
        }
        target.access->SetChannels(address, target.channels.data(), m_values.data(), static_cast<int>(m_values.size()));
    }
    // A target that is gone may have been replaced, so the next Apply searches again. The targets
    // still there have been written by then.
    if (lostOne) Reset();
}

void FireAnimationEvent(const AnimationEvent& event, SceneObject& object) {
    // Refs are gathered first, because a called method may add or remove components while the loop
    // runs.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < object.ComponentCount(); ++i) receivers.emplace_back(object.ComponentAt(i));
    int called = 0;
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        const TypeInfo* type = component ? component->DescribedType() : nullptr;
        const MethodInfo* method = type ? type->FindMethod(event.function) : nullptr;
        if (!method) continue;
        // Counted before the call, so a method that throws still counts as found.
        ++called;
        CallArg arg;
        switch (method->arg) {
            case ArgKind::Bool:
                // Bool methods take the event's whole number: 0 is false, anything else true.
                arg = event.intArg != 0;
                break;
            case ArgKind::Int:
                arg = event.intArg;
                break;
            case ArgKind::Float:
                arg = event.floatArg;
                break;
            case ArgKind::String:
                arg = event.stringArg;
                break;
            case ArgKind::None:
            case ArgKind::Object:
                // The argument stays as constructed, and the method is still called.
                break;
        }
        try {
            method->invoke(type->fromObject(component), arg);
        } catch (const std::exception& e) {
            Log::Exception(e, object.Path() + "." + event.function);
        }
    }
    if (called == 0)
        Log::Error("{}: no component has a bound method '{}' for the animation event at {} s", object.Path(),
                   event.function, event.time);
}
