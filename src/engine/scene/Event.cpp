/*
 * Counts the watchers of an object's life and carries authored calls from text to execution. A
 * call is split into path, method and argument, and its target is bound later, when the reading
 * context offers candidates. Copying redirects targets into the new tree, and invoking looks the
 * method up by name on the target's described type.
 */
#include "engine/scene/Event.h"

#include "engine/scene/Type.h"
#include "engine/system/Log.h"

namespace detail {

// A null object leaves no block to watch, which Alive reports as living.
LifeWatch::LifeWatch(const Object* object) : m_life(object ? object->Life() : nullptr) {
    if (m_life) ++m_life->refs;
}

LifeWatch::LifeWatch(const LifeWatch& other) : m_life(other.m_life) {
    if (m_life) ++m_life->refs;
}

LifeWatch& LifeWatch::operator=(const LifeWatch& other) {
    if (this == &other) return *this;
    this->~LifeWatch();
    m_life = other.m_life;
    if (m_life) ++m_life->refs;
    return *this;
}

// The last watcher frees the block only when its target is already gone; while the object lives,
// the block is still in use.
LifeWatch::~LifeWatch() {
    if (m_life && --m_life->refs == 0 && !m_life->target) delete m_life;
    m_life = nullptr;
}

namespace {

/// Splits "path.Method(arg)" into its three parts; the method is after the last dot that is not part of "./" or "../".
bool SplitCall(const std::string& text, std::string& path, std::string& method, std::string& arg, bool& hasArg) {
    std::string head = text;
    hasArg = false;
    if (auto open = text.find('('); open != std::string::npos) {
        if (text.back() != ')') return false;
        // For "./A.Set(3)" the bracket is at 7 and the size is 10, so one character, "3", is
        // taken. Dots inside the argument never reach the scan below.
        arg = text.substr(open + 1, text.size() - open - 2);
        hasArg = true;
        head = text.substr(0, open);
    }
    // Scans from the end: "../Lamp.Toggle" splits at index 7 into "../Lamp" and "Toggle". In
    // "./Lamp" the only dot leads a slash, so no method is found and the call is refused.
    for (size_t i = head.size(); i-- > 0;) {
        if (head[i] != '.') continue;
        if (i + 1 < head.size() && (head[i + 1] == '/' || head[i + 1] == '.')) continue;
        path = head.substr(0, i);
        method = head.substr(i + 1);
        return !method.empty();
    }
    return false;
}

// Text that does not parse becomes false or zero instead of an error. Kinds without a text form
// give an empty argument.
CallArg ParseArg(const std::string& text, ArgKind kind) {
    Data data = Data::String(text);
    switch (kind) {
        case ArgKind::Bool:
            return CallArg(data.AsBool().value_or(false));
        case ArgKind::Int:
            return CallArg(static_cast<int>(data.AsInt().value_or(0)));
        case ArgKind::Float:
            return CallArg(static_cast<float>(data.AsFloat().value_or(0)));
        case ArgKind::String:
            return CallArg(text);
        default:
            return {};
    }
}

}  // namespace

void ReadCalls(std::vector<PersistentCall>& calls, const Data& data, ReadContext& ctx) {
    calls.clear();
    if (data.IsNull()) return;
    if (!data.IsList()) ctx.Fail(data, "expected a list of calls such as [./Child.Method]");
    // Sized once up front, because the callbacks below keep pointers to the elements. The list
    // must not grow or move until the references are resolved.
    calls.resize(data.Items().size());
    for (size_t i = 0; i < calls.size(); ++i) {
        const Data& item = data.Items()[i];
        std::string path, method, arg;
        bool hasArg = false;
        if (!SplitCall(item.AsString(), path, method, arg, hasArg))
            ctx.Fail(item, "a call is written as path.Method or path.Method(argument)");
        PersistentCall* call = &calls[i];
        call->method = method;
        call->hasArg = hasArg;
        Data pathData = item;
        pathData = Data::String(path);
        // Carries the item's position over, so an unresolved path is reported where the call was
        // written.
        pathData.file = item.file;
        pathData.line = item.line;
        // The object is offered before its components, so the first one whose type binds the
        // method becomes the target. The argument is parsed only now because its kind comes from
        // that method.
        ctx.Reference(pathData, [call, method, arg, hasArg](Object* candidate) {
            const TypeInfo* type = candidate->DescribedType();
            const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
            if (!info) return false;
            call->target = candidate;
            if (hasArg) call->arg = ParseArg(arg, info->arg);
            return true;
        });
    }
}

Data WriteCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
    Data out = Data::List();
    for (const PersistentCall& call : calls) {
        std::string text = ctx.PathOf(call.target.Get()) + "." + call.method;
        out.Push(Data::String(text));
    }
    return out;
}

void CopyCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src, CopyContext& ctx) {
    dst = src;
    // Targets inside the copied tree move to their copies and the others stay. Without this, a
    // copy's calls would act on the original.
    for (PersistentCall& call : dst)
        if (Object* target = call.target.Get()) call.target = ctx.Remap(target);
}

}  // namespace detail

bool PersistentCall::Invoke(const CallArg& dynamicArg) const {
    Object* object = target.Get();
    if (!object) return false;
    const TypeInfo* type = object->DescribedType();
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info) {
        Log::Error("{} has no bound method {}", object->Name(), method);
        return false;
    }
    // The described type adapts the object pointer before the bound method receives it.
    info->invoke(type->fromObject(object), hasArg ? arg : dynamicArg);
    return true;
}
