#include "ui/panels/PanelLoader.h"

#include "core/PanelShowArgs.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "ui/panels/PanelContent.h"

void PanelLoader::Describe(::Type<PanelLoader>& type) {
    type.Base<Component>()
        .Field("m_type", &PanelLoader::m_type)
        .Field("m_contentPath", &PanelLoader::m_contentPath)
        .ResourcesPath()
        .Field("m_content", &PanelLoader::m_content);
}

void PanelLoader::OnCreate() {
    m_isContentPreLoaded = static_cast<bool>(m_content);
    // A content placed in the scene starts hidden.
    if (m_content) m_content->SetActive(false);
}

bool PanelLoader::IsShown() const {
    return m_content && m_content->IsShown();
}

bool PanelLoader::IsContentActive() const {
    return m_content && m_content->IsActive();
}

bool PanelLoader::IsContentInShowHideProcess() const {
    return m_content && m_content->IsShowHideProcess();
}

Routine PanelLoader::Show(std::shared_ptr<PanelShowArgs> args) {
    Ref<PanelLoader> self(this);
    m_isLoadingForShow = true;
    m_isLoading = true;
    co_await LoadAsync();
    if (!self) co_return;
    m_isLoadingForShow = false;
    m_isLoading = false;
    if (m_content)
        m_content->Show(std::move(args));
    else
        Log::Error("{}: no panel content to show at '{}'", Owner().Path(), m_contentPath);
}

Routine PanelLoader::Hide() {
    Ref<PanelLoader> self(this);
    Ref<PanelContent> content = m_content;
    if (!content) co_return;
    content->Hide();
    while (content && content->IsActive()) co_await NextFrame{};
    if (!self) co_return;
    co_await UnloadAsync();
}

Routine PanelLoader::LoadAsync() {
    Ref<PanelLoader> self(this);
    m_isLoading = true;
    if (!m_content) {
        // The template is read in the frame after the request, so the request itself never stalls its frame.
        co_await NextFrame{};
        if (!self) co_return;
        // A forced load may have made the content meanwhile.
        if (!m_content) MakeContent();
    }
    m_isLoading = false;
}

Routine PanelLoader::UnloadAsync() {
    if (m_isContentPreLoaded) co_return;
    // The released copy is never used again: the next show makes a fresh one from the template.
    if (PanelContent* released = m_content.Get()) SceneObject::Destroy(&released->Owner());
    m_content = nullptr;
}

PanelContent* PanelLoader::GetForcePanelContent() {
    if (!m_content) MakeContent();
    return m_content.Get();
}

void PanelLoader::MakeContent() {
    auto* templ = Resources::Load<PanelContent>(m_contentPath);
    if (!templ) {
        Log::Error("{}: '{}' is not a panel content template", Owner().Path(), m_contentPath);
        return;
    }
    SceneObject* copy = SceneObject::InstantiateInactive(templ->Owner(), &Owner());
    m_content = copy->GetComponent<PanelContent>();
    // Hidden until shown, like a placed content; then the creation hooks run.
    if (m_content) m_content->SetActive(false);
    copy->SetActive(true);
}
