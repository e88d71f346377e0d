#include "ui/panels/PanelStack.h"

#include "core/PanelShowArgs.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/PanelLoader.h"

#include <algorithm>

/// A show request's place in the line; it leaves the line when served, or when its routine is stopped.
class PanelStack::Turn {
public:
    explicit Turn(std::shared_ptr<PanelStack> stack) : m_stack(std::move(stack)), m_ticket(m_stack->m_nextTicket++) {
        m_stack->m_waiting.push_back(m_ticket);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() { Leave(); }

    bool Due() const { return !m_stack->m_isLoading && m_stack->m_waiting.front() == m_ticket; }
    void Leave() { std::erase(m_stack->m_waiting, m_ticket); }

private:
    std::shared_ptr<PanelStack> m_stack;
    uint64_t m_ticket;
};

namespace {

/// Clears the busy flag when the switch ends, also when its routine is stopped half-way.
struct BusyFlag {
    std::shared_ptr<PanelStack> keep;
    bool& flag;
    ~BusyFlag() { flag = false; }
};

}  // namespace

Routine PanelStack::ShowNext(Ref<PanelLoader> loader, std::shared_ptr<PanelShowArgs> args) {
    Turn turn(shared_from_this());
    while (!turn.Due()) co_await NextFrame{};
    turn.Leave();
    std::optional<LoaderWithArgs> prev;
    if (!m_stack.empty()) prev = m_stack.back();
    m_stack.push_back({std::move(loader), std::move(args)});
    co_await SwitchPanel(prev, m_stack.back());
}

Routine PanelStack::Back(bool isBackToFirst) {
    // A back request during a switch is dropped, not deferred.
    if (IsBusy() || m_stack.empty()) co_return;
    auto keep = shared_from_this();
    std::optional<LoaderWithArgs> prev = m_stack.back();
    m_stack.pop_back();
    std::optional<LoaderWithArgs> next;
    if (!m_stack.empty()) {
        if (isBackToFirst) m_stack.resize(1);
        next = m_stack.back();
    }
    // The screen left goes away also when the one it goes back to is a sub-panel, which a switch opens over the
    // screen before it: left standing, it would stay up with no entry to close it.
    bool backToSubPanel = next && next->Loader && next->Args && next->Args->IsSubPanel;
    if (backToSubPanel && prev->Loader && prev->Loader->IsContentActive()) {
        m_isLoading = true;
        BusyFlag busy{keep, m_isLoading};
        co_await prev->Loader->Hide();
    }
    co_await SwitchPanel(prev, next);
}

Routine PanelStack::SwitchPanel(std::optional<LoaderWithArgs> prev, std::optional<LoaderWithArgs> next) {
    m_isLoading = true;
    BusyFlag busy{shared_from_this(), m_isLoading};
    bool nullNextPanel = !next || !next->Loader;
    bool isSubPanel = !nullNextPanel && next->Args && next->Args->IsSubPanel;
    if (prev && !isSubPanel && prev->Loader && prev->Loader->IsContentActive()) co_await prev->Loader->Hide();
    if (nullNextPanel || !next->Loader) co_return;
    if (!next->Args) next->Args = std::make_shared<PanelShowArgs>();
    next->Args->Type = next->Loader->Type();
    co_await next->Loader->Show(next->Args);
}

PanelStack& PanelStackDictionary::GetOrCreate(SceneObject& parent) {
    if (PanelStack* stack = Find(&parent)) return *stack;
    DropUnloaded();
    m_entries.push_back({Ref<SceneObject>(&parent), std::make_shared<PanelStack>()});
    return *m_entries.back().Stack;
}

PanelStack* PanelStackDictionary::Find(const SceneObject* parent) const {
    if (!parent) return nullptr;
    for (const Entry& entry : m_entries)
        if (entry.Parent.Get() == parent) return entry.Stack.get();
    return nullptr;
}

void PanelStackDictionary::DropUnloaded() {
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.Parent; });
}
