#pragma once
// The navigation history of the loaders that share one parent object, and the dictionary of such stacks.

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class PanelLoader;
class SceneObject;
struct PanelShowArgs;

/// The top entry is the current panel. A switch hides the previous panel (unless the next one is a sub-panel,
/// which opens over it) and shows the next; one switch runs at a time. Show requests that meet a running switch
/// wait and are served in the order they came; a back request that meets one is dropped.
class PanelStack : public std::enable_shared_from_this<PanelStack> {
public:
    struct LoaderWithArgs {
        Ref<PanelLoader> Loader;
        std::shared_ptr<PanelShowArgs> Args;
    };

    /// Pushes an entry and switches to it, after any switch or earlier request of this stack.
    Routine ShowNext(Ref<PanelLoader> loader, std::shared_ptr<PanelShowArgs> args);
    /// Pops the top entry (or all but the first) and switches back to the new top; nothing while the stack is
    /// busy or empty.
    Routine Back(bool isBackToFirst);
    /// Hides prev and shows next; either may be none.
    Routine SwitchPanel(std::optional<LoaderWithArgs> prev, std::optional<LoaderWithArgs> next);

    /// Pushes an entry without a switch and without stamping its type.
    void Push(LoaderWithArgs entry) { m_stack.push_back(std::move(entry)); }
    size_t GetCount() const { return m_stack.size(); }
    /// The current entry, or none.
    const LoaderWithArgs* Top() const { return m_stack.empty() ? nullptr : &m_stack.back(); }
    /// True while a switch runs.
    bool IsLoading() const { return m_isLoading; }
    /// A switch runs or show requests wait for their turn.
    bool IsBusy() const { return m_isLoading || !m_waiting.empty(); }

private:
    class Turn;

    std::vector<LoaderWithArgs> m_stack;
    bool m_isLoading = false;
    /// Show requests waiting for their turn, oldest first.
    std::deque<uint64_t> m_waiting;
    uint64_t m_nextTicket = 0;
};

/// One stack per parent object, enumerated in the order the stacks were made. A stack whose parent object has been
/// destroyed (its scene unloaded) is dropped: no request can reach it again.
class PanelStackDictionary {
public:
    /// The stack of `parent`, made when missing.
    PanelStack& GetOrCreate(SceneObject& parent);
    /// The stack of `parent`, or none.
    PanelStack* Find(const SceneObject* parent) const;
    /// Drops the stacks of destroyed parents.
    void DropUnloaded();
    void Clear() { m_entries.clear(); }
    size_t Count() const { return m_entries.size(); }

    struct Entry {
        Ref<SceneObject> Parent;
        std::shared_ptr<PanelStack> Stack;
    };
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
