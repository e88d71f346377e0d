#pragma once
// Resource paths that the game fills in at run time from an authored pattern ("Prefabs/UI/Tip{0}" with a mode's
// name), for the content check: the type whose field holds the pattern says how it is filled, next to the code that
// fills it, and the check resolves every path the game can make of it.

#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

/// One field that holds a pattern, how it turns into paths, and what the game loads from them.
struct ResourcePattern {
    /// Whether an object holds the field: is of the describing type or derives from it.
    std::function<bool(const Object&)> isOwner;
    std::string field;
    /// Every path the game makes of the authored pattern on this object (which holds the field).
    std::function<std::vector<std::string>(const Object& owner, const std::string& pattern)> fill;
    /// Whether a loaded asset (or a template's root component) is what the game asks for there.
    std::function<bool(Object*)> isAsset;
    /// The C++ name of that kind, for messages.
    const char* assetClass = "";
    /// A filled path with nothing there is one the game does without (it falls back).
    bool mayBeMissing = false;
};

class ResourcePatterns {
public:
    /// Marks `field` of T as a pattern filled by `fill`, each path loaded as an A. Called from T's Describe.
    template <typename T, typename A>
    static void Add(std::string field, std::function<std::vector<std::string>(const T&, const std::string&)> fill,
                    bool mayBeMissing = false) {
        Add(ResourcePattern{
            [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }, std::move(field),
            [fill = std::move(fill)](const Object& owner, const std::string& pattern) {
                return fill(dynamic_cast<const T&>(owner), pattern);
            },
            [](Object* object) { return dynamic_cast<A*>(object) != nullptr; }, typeid(A).name(), mayBeMissing});
    }
    static void Add(ResourcePattern pattern);
    /// Every pattern marked, in the order they were.
    static const std::vector<ResourcePattern>& All();
};
