#pragma once
// The base of the typed sharing wrappers.

#include <memory>
#include <utility>

namespace Sharing {

/// Holds one platform object of type O for the wrapper T; copies of a wrapper share the object.
template <typename T, typename O>
class PlatformObjectWrapper {
public:
    /// The wrapped platform object, never none.
    const std::shared_ptr<O>& Object() const { return m_object; }

protected:
    /// A new platform object made from the arguments.
    template <typename... Args>
    explicit PlatformObjectWrapper(std::in_place_t, Args&&... args)
        : m_object(std::make_shared<O>(std::forward<Args>(args)...)) {}
    /// Wraps the given object.
    explicit PlatformObjectWrapper(std::shared_ptr<O> object) : m_object(std::move(object)) {}

    std::shared_ptr<O> m_object;
};

}  // namespace Sharing
