/*
 * Lists and runs the methods that types offer for authoring, found through the type registry. A
 * run resolves Type.Method, parses the argument against that method, then walks the saved profile,
 * a template's tree or a single asset and calls the method on each match or on one chosen entry.
 * The changes are made to the loaded objects; they reach the profile or the content file only when
 * writing was asked for. For content, the resulting YAML is handed back in either case.
 */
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

// The gate for both listing and running: a method needs the authoring mark or a name that begins
// with "Editor".
bool IsAuthoring(const MethodInfo& method) {
    return method.authoring || method.name.starts_with("Editor");
}

// The text serves the listing and the error messages alike. Enumeration names come first, joined
// as "A|B|C", because such a method would otherwise be shown by its plain argument kind.
std::string ArgumentName(const MethodInfo& method) {
    if (method.enumValues && !method.enumValues->empty()) {
        std::string names;
        for (const auto& [name, value] : *method.enumValues) names += (names.empty() ? "" : "|") + name;
        return names;
    }
    switch (method.arg) {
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

// True means that the argument is ready for the call. A method without one leaves `out` untouched
// and refuses any text, even an empty one; a method with one refuses to run without it.
bool ParseArgument(const MethodInfo& method, const std::optional<std::string>& text, CallArg& out, std::string& error) {
    const ArgKind kind = method.arg;
    if (kind == ArgKind::None) {
        if (text) error = "the operation takes no argument";
        return !text;
    }
    if (!text) {
        error = "the operation takes an argument (" + ArgumentName(method) + ")";
        return false;
    }
    // Tested before the switch, so an enumeration accepts its names only and a plain number is
    // refused.
    if (method.enumValues && !method.enumValues->empty()) {
        // An enumeration's value by its name, as content writes it.
        for (const auto& [name, value] : *method.enumValues)
            if (name == *text) {
                out = static_cast<int>(value);
                return true;
            }
        error = "\"" + *text + "\" is not one of " + ArgumentName(method);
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
            // Anything left after the number refuses the whole text: for "12x" the end points at
            // the x. The break leads to the shared message below the switch.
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
    error = "\"" + *text + "\" is not a " + ArgumentName(method);
    return false;
}

/// The operation and where it may run: on every object and record that offers it, or on the entry-th only.
struct Runner {
    // Has to be set before the walk, since Offer dereferences it without a test.
    const TypeInfo* wanted = nullptr;
    std::string method;
    CallArg argument;
    // Counted from 0 over the values that offer the operation, in the order of the walk; without
    // it they all run.
    std::optional<int> entry;
    int met = 0;
    int ran = 0;

    /// Calls the method on the described value when its type is or derives from the wanted one and offers it.
    void Offer(const TypeInfo& type, void* value) {
        if (!type.DerivesFrom(*wanted)) return;
        // Looked up again on the value's own type, so a derived type that has its own method of
        // this name gets that one called.
        const MethodInfo* found = type.FindMethod(method);
        if (!found || !IsAuthoring(*found)) return;
        // Compared before met is raised: entry 1 runs on the second match only. The count goes on
        // after that, so met ends as the number of all matches.
        if (!entry || *entry == met) {
            found->invoke(value, argument);
            ++ran;
        }
        ++met;
    }

    /// The value, then the records inside it.
    void Visit(const TypeInfo& type, void* value) {
        Offer(type, value);
        // Records are visited by the same function, so records nested in records are reached too,
        // each after the value that holds it.
        if (type.records) type.records(value, [this](const TypeInfo& inner, void* record) { Visit(inner, record); });
    }

    void Visit(Object& object) {
        // Takes the object's dynamic type, not the static Object. An object whose type is not
        // registered is passed over.
        const TypeInfo* type = TypeRegistry::FindByRuntimeType(typeid(object));
        // The registered methods take an untyped pointer, so it must point at the concrete type's
        // own address, which can differ from that of its Object base. The type's conversion takes
        // care of that where it has one.
        if (type) Visit(*type, type->fromObject ? type->fromObject(&object) : &object);
    }

    // An object's components come first, then its children, depth first. This order decides which
    // match an entry number means, so changing it changes what a given number runs on.
    void VisitTree(SceneObject& object) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) Visit(*object.ComponentAt(i));
        for (size_t i = 0; i < object.ChildCount(); ++i) VisitTree(*object.Child(i));
    }

    /// What the walk did, or why it did nothing, for the message.
    std::string Missing(const std::string& where, const std::string& operation) const {
        // Called only when nothing ran. Matches without a run are possible only if an entry was
        // given, so reading it below is valid: two matches and entry 3 give "2 object(s)" and "not
        // an entry 3".
        if (met == 0) return where + " has nothing that offers " + operation;
        return where + " has " + std::to_string(met) + " object(s) that offer " + operation + ", not an entry " +
               std::to_string(*entry);
    }
};

}  // namespace

std::vector<AuthoringOperation> AuthoringOperations() {
    std::vector<AuthoringOperation> all;
    for (const TypeInfo* type : TypeRegistry::All()) {
        // Keeps a method only if a lookup by its name leads back to it, so the list shows what a
        // run would really call.
        for (const MethodInfo& method : type->methods)
            if (IsAuthoring(method) && type->FindMethod(method.name) == &method)
                all.push_back({type->name + "." + method.name, ArgumentName(method), method.validation});
    }
    // The sort is needed for the next step too: unique drops only neighbours of equal name.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    all.erase(std::unique(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name == b.name; }),
              all.end());
    return all;
}

OperationResult RunAuthoringOperation(const std::string& target, const std::string& operation,
                                      const std::optional<std::string>& argument, bool write,
                                      std::optional<int> entry) {
    OperationResult result;
    // Split at the last dot, so a type name may contain dots itself: "A.B.C" is method C of type
    // A.B. A dot at either end leaves one name empty and is refused.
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
    Runner runner{.wanted = type, .method = methodName, .entry = entry};
    // Done before anything is loaded, so a bad argument changes nothing. On failure the message is
    // already filled in.
    if (!ParseArgument(*method, argument, runner.argument, result.message)) return result;
    if (entry && *entry < 0) {
        result.message = "an entry is counted from 0";
        return result;
    }

    if (target == "profile") {
        // The saved profile, with the balance tables it is read against.
        BalanceManager::InitInstance();
        // Follows the balance tables, which the profile is read against.
        Profile::InitInstance();
        Profile& profile = Profile::Instance();
        runner.VisitTree(profile.Owner());
        // Tested before saving, so a run that met nothing writes nothing.
        if (runner.ran == 0) {
            result.message = runner.Missing("the profile", operation);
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
    // Null for a configuration asset, which has no tree: then only the asset and its records are
    // visited, and WriteAsset is used in place of WriteTemplate.
    auto* root = dynamic_cast<SceneObject*>(asset);
    if (root)
        runner.VisitTree(*root);
    else
        runner.Visit(*asset);
    if (runner.ran == 0) {
        result.message = runner.Missing(target, operation);
        return result;
    }
    // Made before the write test, so a trial run also returns the text that writing would put into
    // the file.
    result.content = EmitYaml(root ? WriteTemplate(*root) : WriteAsset(*asset));
    result.ok = true;
    result.message = "ran " + operation + " on " + std::to_string(runner.ran) + " object(s) of " + target;
    if (!write) {
        result.message += "; nothing was written (--write rewrites the file, without its comments)";
        return result;
    }
    std::filesystem::path file = Resources::FileOf(asset);
    if (file.extension() != ".yaml" || !file.string().starts_with(Resources::Root().string())) {
        // Success was already noted for the run itself and is taken back here, because the
        // requested write does not happen. The content stays in the result.
        result.ok = false;
        result.message = target + " is not authored content that can be written";
        return result;
    }
    // Replaces the whole file with the emitted text; binary mode keeps its line ends as emitted on
    // every platform.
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
