#pragma once
// The screen manager: serves the bus's show and back requests and answers the Back key for the screens.

#include "core/PanelType.h"
#include "engine/scene/Ref.h"
#include "ui/panels/PanelStack.h"

#include <vector>

class Component;
class NeedShowPanelEventArg;
class BackPanelEventArg;
class PanelLoader;

/// A plain object owned by the game-flow manager. It knows the loaders of the loaded scenes, keeps one PanelStack
/// per parent object of theirs, and runs the stacks' routines on the component it was given. Message boards have
/// stacks of their own in the board manager.
class UIManager {
public:
    UIManager() = default;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;
    ~UIManager();

    /// Stores the runner of the stacks' routines and subscribes to the show and back requests.
    void Init(Component& routineRunner);
    /// Unsubscribes and forgets the stacks and loaders.
    void DeInit();
    /// Appends every active loader of the loaded scenes (and of the kept objects) to the list; stacks of objects
    /// that went with an unloaded scene are dropped.
    void CollectAllLoaders();
    void RemoveAllLoaders();

    void OnNeedShowPanel(const NeedShowPanelEventArg& arg);
    void OnBackPanel(const BackPanelEventArg& arg);
    /// Makes the content of the requested type if needed, gives it the arguments and puts the entry on its stack
    /// without showing it. None when no loader serves the type.
    PanelLoader* AddPanelToStackWithoutShowing(const NeedShowPanelEventArg& arg);

    /// The first collected loader of the type, or none.
    PanelLoader* GetLoaderByPanelType(PanelType type) const;
    /// The top loader of the first stack, in creation order, that loads for a show or whose content is active.
    PanelLoader* GetLoaderWhichShowOrLoadForShow() const;
    /// True when the screens handled the Back key (or swallowed it while a panel loads or animates); false when
    /// nothing is up, or only the base panel of a stack while `canHideBasePanel` is false.
    bool OnBackPressedEvaluate(bool canHideBasePanel);

    /// The stack that the loader's panels go on, or none before its first request.
    PanelStack* StackOf(const PanelLoader& loader) const;
    const std::vector<Ref<PanelLoader>>& Loaders() const { return m_allLoaders; }
    /// How many stacks the manager keeps; those of an unloaded scene's objects are gone.
    size_t StackCount() const { return m_panelsDict.Count(); }

private:
    std::vector<Ref<PanelLoader>> m_allLoaders;
    PanelStackDictionary m_panelsDict;
    Ref<Component> m_routineRunner;
    bool m_subscribed = false;
};
