/*
 * Merges the meshes of many source filters into one, and sets up the objects that do so. A
 * combiner works when it is created: it asks its subclass for the sources, sorts their submeshes
 * by index, switches the source objects off and hands the result to its own filter and renderer.
 * The configurator prepares such combiners: it groups renderers by material list, gives each group
 * a combiner with its sources already listed, then destroys itself. Materials and submeshes are
 * paired by position, so the order of both matters throughout.
 */
#include "flow/MeshCombiner.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "level/fog/EnableRenderByPlayerDist.h"

#include <memory>

void MeshCombinerBase::Describe(Type<MeshCombinerBase>& type) {
    type.Base<Component>()
        .Field("m_meshFilter", &MeshCombinerBase::m_meshFilter)
        .Field("m_renderer", &MeshCombinerBase::m_renderer)
        .Field("m_resultMaterials", &MeshCombinerBase::m_resultMaterials)
        .Method("BaseAutoDetect", &MeshCombinerBase::BaseAutoDetect)
        .Authoring();
}

void MeshCombinerSelect::Describe(Type<MeshCombinerSelect>& type) {
    type.Base<MeshCombinerBase>().Field("m_targetMeshFilters", &MeshCombinerSelect::m_targetMeshFilters);
}

void AutoMeshCombiner::Describe(Type<AutoMeshCombiner>& type) {
    type.Base<MeshCombinerBase>().Field("m_parentTransform", &AutoMeshCombiner::m_parentTransform);
}

void MeshCombinerConfigurator::Describe(Type<MeshCombinerConfigurator>& type) {
    type.Base<Component>()
        .Field("m_autoApplyOnTemplate", &MeshCombinerConfigurator::m_autoApplyOnTemplate)
        .Method("TryAutoConfig", &MeshCombinerConfigurator::TryAutoConfig)
        .Authoring();
}

void MeshCombinerBase::OnCreate() {
    CombineMesh();
}

void MeshCombinerBase::BaseAutoDetect() {
    AutoCreateTargetComponents();
    AutoDetectMaterials();
}

// References already set are kept and existing components are reused, so a repeated call adds no
// second filter or renderer.
void MeshCombinerBase::AutoCreateTargetComponents() {
    if (!m_meshFilter) {
        MeshFilter* filter = GetComponent<MeshFilter>();
        m_meshFilter = filter ? filter : Owner().AddComponent<MeshFilter>();
    }
    if (!m_renderer) {
        MeshRenderer* renderer = GetComponent<MeshRenderer>();
        m_renderer = renderer ? renderer : Owner().AddComponent<MeshRenderer>();
    }
}

// The first source stands for all of them: its material list is used for the merged mesh, whatever
// the others draw with. If it has no renderer, the earlier list stays.
void MeshCombinerBase::AutoDetectMaterials() {
    std::vector<MeshFilter*> sources = TargetMeshFilters();
    if (sources.empty()) {
        Log::Error("No filters found on {}", Name());
        return;
    }
    if (const Renderer* renderer = sources.front()->GetComponent<Renderer>())
        m_resultMaterials = renderer->SharedMaterials();
}

void MeshCombinerBase::CombineMesh() {
    SceneObject& self = Owner();
    // Source vertices go from their own space to the world and then into this object's space, so
    // the merged mesh appears where the sources stood. With no rotation or scale, a source at
    // world x = 5 under a combiner at x = 2 lands at local x = 3.
    const Mat4 worldToSelf = self.WorldToLocal();
    std::vector<std::vector<CombineInstance>> lists;
    for (MeshFilter* source : TargetMeshFilters()) {
        SceneObject& object = source->Owner();
        // A filter above the combiner stays as it is: switching it off would switch the combiner off with it.
        if (&object != &self && self.IsChildOf(object)) continue;
        const Mesh* mesh = source->SharedMesh();
        if (!mesh) continue;
        // Sources with two submeshes and one submesh give lists[0] two entries and lists[1] one.
        // Only the index decides here; materials are not compared.
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            if (static_cast<size_t>(s) >= lists.size()) lists.resize(s + 1);
            lists[s].push_back({mesh, s, worldToSelf * object.LocalToWorld()});
        }
        // The combiner's own object keeps drawing: its filter receives the combined mesh.
        if (&object != &self) object.SetActive(false);
    }
    if (!m_meshFilter) {
        MeshFilter* filter = GetComponent<MeshFilter>();
        m_meshFilter = filter ? filter : self.AddComponent<MeshFilter>();
    }
    if (!m_renderer) {
        MeshRenderer* renderer = GetComponent<MeshRenderer>();
        m_renderer = renderer ? renderer : self.AddComponent<MeshRenderer>();
    }

    const bool single = lists.size() == 1;
    // A single list is merged directly with the source matrices. Several lists are first merged
    // one by one into temporary meshes, already in this object's space, so the last pass uses
    // identity matrices and keeps them as separate submeshes. The temporaries must outlive that
    // pass, because `final` holds raw pointers to them.
    std::vector<std::unique_ptr<Mesh>> perSubMesh;
    std::vector<CombineInstance> final;
    if (single) {
        final = lists.front();
    } else {
        for (const auto& list : lists) {
            perSubMesh.push_back(std::make_unique<Mesh>());
            perSubMesh.back()->Combine(list, true, true);
            final.push_back({perSubMesh.back().get(), 0, Mat4(1)});
        }
    }
    auto combined = std::make_unique<Mesh>();
    combined->Combine(final, single, true);
    m_meshFilter->SetOwnedMesh(std::move(combined));
    m_renderer->SetSharedMaterials(m_resultMaterials);
}

// The materials come from the caller, so only the target components are created here; running the
// detection as well would replace them with those of the first source.
void MeshCombinerSelect::ExternalConfigurate(const std::vector<MeshFilter*>& filters,
                                             const std::vector<Ref<Material>>& materials) {
    m_resultMaterials = materials;
    m_targetMeshFilters.assign(filters.begin(), filters.end());
    AutoCreateTargetComponents();
}

// The list has to be filled before the base runs, since the base reads the materials from its
// first entry. A list that already has entries is left alone.
void MeshCombinerSelect::BaseAutoDetect() {
    if (m_targetMeshFilters.empty()) {
        std::vector<MeshFilter*> all;
        Owner().GetComponentsInChildren(all, true);
        m_targetMeshFilters.assign(all.begin(), all.end());
    }
    MeshCombinerBase::BaseAutoDetect();
}

std::vector<MeshFilter*> MeshCombinerSelect::TargetMeshFilters() {
    std::vector<MeshFilter*> filters;
    // Empty references are dropped, because the callers dereference what they get without a check.
    for (const Ref<MeshFilter>& filter : m_targetMeshFilters)
        if (filter) filters.push_back(filter.Get());
    return filters;
}

std::vector<MeshFilter*> AutoMeshCombiner::TargetMeshFilters() {
    if (!m_parentTransform) m_parentTransform = &Owner();
    std::vector<MeshFilter*> all;
    m_parentTransform->GetComponentsInChildren(all, false);
    // The target filter receives the result, so it must not be a source too. While it is unset
    // nothing is taken out here.
    std::erase(all, m_meshFilter.Get());
    return all;
}

MeshCombinerConfigurator::RendersMats::RendersMats(Renderer& renderer)
    : Materials(renderer.SharedMaterials()), Renderers{Ref<Renderer>(&renderer)} {}

// Lists match only with the same materials in the same order: {A, B} and {B, A} make two groups.
// The returned pointer goes into `groups` and holds only until a group is added.
MeshCombinerConfigurator::RendersMats* MeshCombinerConfigurator::HaveMats(std::vector<RendersMats>& groups,
                                                                          const Renderer& renderer) {
    for (RendersMats& group : groups)
        if (group.Materials == renderer.SharedMaterials()) return &group;
    return nullptr;
}

std::string MeshCombinerConfigurator::CreateName(const std::vector<Ref<Material>>& materials) {
    std::string name;
    for (const Ref<Material>& material : materials)
        if (material) name += material->Name();
    return name;
}

void MeshCombinerConfigurator::TryAutoConfig() {
    std::vector<Renderer*> renderers;
    Owner().GetComponentsInChildren(renderers, false);
    std::vector<RendersMats> groups;
    for (Renderer* renderer : renderers) {
        // A renderer beside a combiner shows a combined mesh, so it is not taken as a source.
        if (renderer->GetComponent<MeshCombinerBase>()) continue;
        if (RendersMats* group = HaveMats(groups, *renderer))
            group->Renderers.emplace_back(renderer);
        else
            groups.emplace_back(*renderer);
    }
    std::vector<SceneObject*> targets;
    // A single group is combined on this object itself; three groups get three new objects, with
    // targets[i] belonging to groups[i]. Without renderers there are no targets and the loops
    // below do nothing.
    if (groups.size() == 1) {
        targets.push_back(&Owner());
    } else {
        for (const RendersMats& group : groups)
            targets.push_back(SceneObject::Create(CreateName(group.Materials), &Owner()));
    }
    for (size_t i = 0; i < targets.size(); ++i) CreateMeshCombiner(groups[i], *targets[i]);
    // The level shows the object from a distance on: each combined object keeps that distance.
    if (auto* distance = GetComponent<Level::EnableRenderByPlayerDist>()) {
        // The distance is read before its component is destroyed. With a single group the target
        // is this same object, which then gets a fresh component.
        float length = distance->LenToPlayer();
        SceneObject::DestroyNow(distance);
        for (SceneObject* target : targets) {
            auto* own = target->GetComponent<Level::EnableRenderByPlayerDist>();
            if (!own) own = target->AddComponent<Level::EnableRenderByPlayerDist>();
            own->SetLenToPlayer(length);
        }
    }
    // This stays the last step: it destroys the component whose method is still running, so no
    // member may be used after it.
    ReplaceTemplate();
}

void MeshCombinerConfigurator::CreateMeshCombiner(const RendersMats& group, SceneObject& target) {
    std::vector<MeshFilter*> filters;
    for (const Ref<Renderer>& renderer : group.Renderers)
        if (renderer)
            if (MeshFilter* filter = renderer->GetComponent<MeshFilter>()) filters.push_back(filter);
    // Held inactive while it is set up, so that on a live object it combines once, with its sources in place.
    bool wasActive = target.ActiveSelf();
    target.SetActive(false);
    auto* combiner = target.AddComponent<MeshCombinerSelect>();
    combiner->ExternalConfigurate(filters, group.Materials);
    target.SetActive(wasActive);
    Log::Info("Created combiner on {}", target.Name());
}

void MeshCombinerConfigurator::ReplaceTemplate() {
    SceneObject::DestroyNow(this);
}
