/*
 * Turns show and back requests from the event bus into routines on per-parent panel stacks, and
 * decides whether the Back key belongs to the screens. A request names a panel type; the first
 * live loader of that type leads to its parent object, and the parent to the stack whose routine
 * the runner component drives. So Init has to supply a runner and CollectAllLoaders has to fill
 * the loader list before a request can be served. Loaders and parents are held by Ref and tested
 * before use, as they can go away with their scene.
 */
#include "ui/panels/UIManager.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"

#include <algorithm>

using BroadcastEvent::BroadcastEventManager;

UIManager::~UIManager() {
    // The bus keeps handlers bound to this object, so they have to come off before it goes; after
    // a DeInit nothing is left to do.
    if (m_subscribed) DeInit();
}

void UIManager::Init(Component& routineRunner) {
    m_routineRunner = &routineRunner;
    m_panelsDict.Clear();
    // A repeated Init swaps the runner and empties the stacks but must not add the handlers again,
    // or one request could be served twice.
    if (m_subscribed) return;
    BroadcastEventManager& bus = BroadcastEventManager::Instance();
    bus.Add(this, &UIManager::OnNeedShowPanel);
    bus.Add(this, &UIManager::OnBackPanel);
    m_subscribed = true;
}

void UIManager::DeInit() {
    m_routineRunner = nullptr;
    if (m_subscribed) {
        BroadcastEventManager& bus = BroadcastEventManager::Instance();
        bus.Remove(this, &UIManager::OnNeedShowPanel);
        bus.Remove(this, &UIManager::OnBackPanel);
        m_subscribed = false;
    }
    m_panelsDict.Clear();
    m_allLoaders.clear();
}

void UIManager::CollectAllLoaders() {
    std::vector<PanelLoader*> found;
    for (SceneObject* root : World::Get().LiveRoots())
        if (root->ActiveSelf()) root->GetComponentsInChildren(found);
    // The list is added to, not replaced, so RemoveAllLoaders comes first when a fresh list is
    // wanted.
    for (PanelLoader* loader : found)
        if (loader->Owner().ActiveInHierarchy()) m_allLoaders.emplace_back(loader);
    m_panelsDict.DropUnloaded();
}

void UIManager::RemoveAllLoaders() {
    m_allLoaders.clear();
}

void UIManager::OnNeedShowPanel(const NeedShowPanelEventArg& arg) {
    PanelLoader* loader = GetLoaderByPanelType(arg.Type);
    if (!loader || !loader->Parent() || !m_routineRunner) {
        Log::Error("no screen loader of {} in the loaded scenes", PanelTypeName(arg.Type));
        return;
    }
    PanelStack& stack = m_panelsDict.GetOrCreate(*loader->Parent());
    m_routineRunner->StartRoutine(stack.ShowNext(loader, arg.Args));
}

void UIManager::OnBackPanel(const BackPanelEventArg& arg) {
    PanelLoader* loader = GetLoaderByPanelType(arg.CurrentPanel);
    PanelStack* stack = loader ? StackOf(*loader) : nullptr;
    if (!stack || !m_routineRunner) return;
    m_routineRunner->StartRoutine(stack->Back(arg.IsBackToFirst));
}

PanelLoader* UIManager::AddPanelToStackWithoutShowing(const NeedShowPanelEventArg& arg) {
    PanelLoader* loader = GetLoaderByPanelType(arg.Type);
    if (!loader || !loader->Parent()) {
        Log::Error("no screen loader of {} in the loaded scenes", PanelTypeName(arg.Type));
        return nullptr;
    }
    PanelStack& stack = m_panelsDict.GetOrCreate(*loader->Parent());
    // The content is made at once so that it can take the arguments now. The entry keeps them too:
    // with A pushed here and B shown next, the stack is A, B, and a back request pops B and shows
    // A with them.
    if (PanelContent* content = loader->GetForcePanelContent()) content->SetArgsWithoutShow(arg.Args);
    stack.Push({loader, arg.Args});
    return loader;
}

PanelLoader* UIManager::GetLoaderByPanelType(PanelType type) const {
    for (const Ref<PanelLoader>& loader : m_allLoaders)
        if (loader && loader->Type() == type) return loader.Get();
    return nullptr;
}

PanelLoader* UIManager::GetLoaderWhichShowOrLoadForShow() const {
    for (const PanelStackDictionary::Entry& entry : m_panelsDict.Entries()) {
        const PanelStack::LoaderWithArgs* top = entry.Parent ? entry.Stack->Top() : nullptr;
        PanelLoader* loader = top ? top->Loader.Get() : nullptr;
        if (loader && (loader->IsLoadingForShow() || loader->IsContentActive())) return loader;
    }
    return nullptr;
}

bool UIManager::OnBackPressedEvaluate(bool canHideBasePanel) {
    PanelLoader* loader = GetLoaderWhichShowOrLoadForShow();
    // Half-way through a switch no screen is up (the one leaving hides before the next loads), yet the key is the
    // screens' all the same: let through, it would pause a run whose result screen is on its way.
    if (!loader)
        return std::any_of(
            m_panelsDict.Entries().begin(), m_panelsDict.Entries().end(),
            [](const PanelStackDictionary::Entry& entry) { return entry.Parent && entry.Stack->IsLoading(); });
    if (loader->IsLoading() || loader->IsContentInShowHideProcess()) return true;
    PanelStack* stack = StackOf(*loader);
    // With canHideBasePanel false, a stack of one entry leaves the key to the caller, while with
    // two entries the content's OnBackClick gets it.
    if (!canHideBasePanel && stack && stack->GetCount() == 1) return false;
    if (PanelContent* content = loader->GetForcePanelContent()) content->OnBackClick();
    return true;
}

PanelStack* UIManager::StackOf(const PanelLoader& loader) const {
    return m_panelsDict.Find(loader.Parent());
}
