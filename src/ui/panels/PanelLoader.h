#pragma once
// The scene's stand-in for one panel type: it loads the panel's content and runs its show and hide over frames.

#include "core/PanelType.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

class PanelContent;
struct PanelShowArgs;

/// One per panel type that a scene offers. Its content is either placed under it in the scene, and then kept and
/// reused, or made afresh from the template at m_contentPath for every show and let go after every hide. Loaders
/// with the same parent object share one PanelStack.
class PanelLoader : public Component {
public:
    static void Describe(::Type<PanelLoader>& type);

    /// Loads the content when needed, then shows it; ends without waiting for the show clip.
    Routine Show(std::shared_ptr<PanelShowArgs> args);
    /// Hides the content, waits for the hide clip, then lets a content made from the template go.
    Routine Hide();
    /// Loads and makes the content when there is none.
    Routine LoadAsync();
    /// Lets the content go unless it was placed in the scene.
    Routine UnloadAsync();
    /// The content, made at once from the template when there is none (also while a load is under way: that load
    /// then makes no second copy). None when the template is missing.
    PanelContent* GetForcePanelContent();

    PanelType Type() const { return m_type; }
    /// The object whose loaders share a stack.
    SceneObject* Parent() const { return Owner().Parent(); }
    PanelContent* Content() const { return m_content.Get(); }
    bool IsLoading() const { return m_isLoading; }
    /// From the start of a show until the content's Show is called.
    bool IsLoadingForShow() const { return m_isLoadingForShow; }
    bool IsShown() const;
    bool IsContentActive() const;
    bool IsContentInShowHideProcess() const;

    void OnCreate() override;

    PanelType m_type = PanelType::SwipeFormsPanel;
    std::string m_contentPath;

private:
    void MakeContent();

    Ref<PanelContent> m_content;
    bool m_isContentPreLoaded = false;
    bool m_isLoading = false;
    bool m_isLoadingForShow = false;
};
