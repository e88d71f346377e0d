#include "author/Operations.h"

#include "author/ContentWriter.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Preferences.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"

#include <algorithm>
#include <fstream>

namespace {

bool IsAuthoring(const MethodInfo& method) {
    return method.authoring || method.name.starts_with("Editor");
}

const char* ArgumentName(ArgKind kind) {
    switch (kind) {
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "text";
        case ArgKind::Object:
            return "object";
        case ArgKind::None:
            break;
    }
    return "";
}

bool ParseArgument(ArgKind kind, const std::optional<std::string>& text, CallArg& out, std::string& error) {
    if (kind == ArgKind::None) {
        if (text) error = "the operation takes no argument";
        return !text;
    }
    if (!text) {
        error = std::string("the operation takes an argument (") + ArgumentName(kind) + ")";
        return false;
    }
    char* end = nullptr;
    switch (kind) {
        case ArgKind::Bool:
            if (*text != "true" && *text != "false") break;
            out = *text == "true";
            return true;
        case ArgKind::Int: {
            long value = std::strtol(text->c_str(), &end, 10);
            if (*end) break;
            out = static_cast<int>(value);
            return true;
        }
        case ArgKind::Float: {
            float value = std::strtof(text->c_str(), &end);
            if (*end) break;
            out = value;
            return true;
        }
        case ArgKind::String:
            out = *text;
            return true;
        default:
            error = "objects cannot be given on the command line";
            return false;
    }
    error = "\"" + *text + "\" is not a " + ArgumentName(kind);
    return false;
}

/// Calls the method on the object when its type is or derives from the named type and offers it.
bool TryRun(Object& object, const std::string& typeName, const std::string& methodName, const CallArg& argument) {
    const TypeInfo* type = TypeRegistry::FindByRuntimeType(typeid(object));
    const TypeInfo* wanted = TypeRegistry::Find(typeName);
    if (!type || !wanted || !type->DerivesFrom(*wanted)) return false;
    const MethodInfo* method = type->FindMethod(methodName);
    if (!method || !IsAuthoring(*method)) return false;
    method->invoke(type->fromObject ? type->fromObject(&object) : &object, argument);
    return true;
}

int RunOnTree(SceneObject& object, const std::string& typeName, const std::string& method, const CallArg& argument) {
    int count = 0;
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (TryRun(*object.ComponentAt(i), typeName, method, argument)) ++count;
    for (size_t i = 0; i < object.ChildCount(); ++i) count += RunOnTree(*object.Child(i), typeName, method, argument);
    return count;
}

}  // namespace

std::vector<AuthoringOperation> AuthoringOperations() {
    std::vector<AuthoringOperation> all;
    for (const TypeInfo* type : TypeRegistry::All())
        for (const MethodInfo& method : type->methods)
            if (IsAuthoring(method))
                all.push_back({type->name + "." + method.name, ArgumentName(method.arg), method.validation});
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    all.erase(std::unique(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name == b.name; }),
              all.end());
    return all;
}

OperationResult RunAuthoringOperation(const std::string& target, const std::string& operation,
                                      const std::optional<std::string>& argument, bool write) {
    OperationResult result;
    size_t dot = operation.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == operation.size()) {
        result.message = "an operation is named Type.Method (see author list)";
        return result;
    }
    std::string typeName = operation.substr(0, dot);
    std::string methodName = operation.substr(dot + 1);
    const TypeInfo* type = TypeRegistry::Find(typeName);
    const MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
    if (!method || !IsAuthoring(*method)) {
        result.message = "no authoring operation " + operation + " (see author list)";
        return result;
    }
    CallArg callArgument;
    if (!ParseArgument(method->arg, argument, callArgument, result.message)) return result;

    if (target == "profile") {
        // The saved profile, with the balance tables it is read against.
        BalanceManager::InitInstance();
        Profile::InitInstance();
        Profile& profile = Profile::Instance();
        int count = RunOnTree(profile.Owner(), typeName, methodName, callArgument);
        if (count == 0) {
            result.message = "the profile has nothing that offers " + operation;
            return result;
        }
        if (write) {
            profile.Save();
            Preferences::Get().Save();
        }
        result.ok = true;
        result.message = write ? "ran " + operation + " on the profile and saved it"
                               : "ran " + operation + " on the profile; nothing was saved (--write saves it)";
        return result;
    }

    Object* asset = Resources::LoadObject(
        target, [](Object*) { return true; }, "asset", false);
    if (!asset) {
        result.message = "no template or configuration at " + target;
        return result;
    }
    auto* root = dynamic_cast<SceneObject*>(asset);
    int count = root ? RunOnTree(*root, typeName, methodName, callArgument)
                     : (TryRun(*asset, typeName, methodName, callArgument) ? 1 : 0);
    if (count == 0) {
        result.message = target + " has nothing that offers " + operation;
        return result;
    }
    result.content = EmitYaml(root ? WriteTemplate(*root) : WriteAsset(*asset));
    result.ok = true;
    result.message = "ran " + operation + " on " + std::to_string(count) + " object(s) of " + target;
    if (!write) {
        result.message += "; nothing was written (--write rewrites the file, without its comments)";
        return result;
    }
    std::filesystem::path file = Resources::FileOf(asset);
    if (file.extension() != ".yaml" || !file.string().starts_with(Resources::Root().string())) {
        result.ok = false;
        result.message = target + " is not authored content that can be written";
        return result;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << result.content;
    if (!out) {
        result.ok = false;
        result.message = "cannot write " + file.string();
        return result;
    }
    result.message += "; written to " + Resources::DisplayName(file);
    return result;
}
