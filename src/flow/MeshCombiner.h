#pragma once
// Mesh combining: many small meshes merged into one per material list, to cut draw calls.

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Material;
class MeshFilter;
class Renderer;

/// Merges the meshes of its sources into one mesh on its own object when that object is created, one submesh per
/// submesh index of the sources, drawn with a fixed material list; then switches the sources off. The combined
/// mesh is in the combiner's own coordinates.
class MeshCombinerBase : public Component {
public:
    static void Describe(Type<MeshCombinerBase>& type);

    /// Authoring set-up: the target filter and renderer, then the materials of the first source.
    virtual void BaseAutoDetect();
    /// The filters whose meshes are merged.
    virtual std::vector<MeshFilter*> TargetMeshFilters() = 0;

    void CombineMesh();
    /// Takes (or adds) the mesh filter and mesh renderer of its own object where none is set.
    void AutoCreateTargetComponents();
    /// The materials of the renderer on the first source's object; an error line when there are no sources.
    void AutoDetectMaterials();

    void OnCreate() override;

protected:
    Ref<MeshFilter> m_meshFilter;
    Ref<Renderer> m_renderer;
    std::vector<Ref<Material>> m_resultMaterials = std::vector<Ref<Material>>(1);
};

/// A combiner whose sources are an authored list of filters.
class MeshCombinerSelect : public MeshCombinerBase {
public:
    static void Describe(Type<MeshCombinerSelect>& type);

    /// Sets the materials and the sources, then the target filter and renderer.
    void ExternalConfigurate(const std::vector<MeshFilter*>& filters, const std::vector<Ref<Material>>& materials);
    /// With no sources listed, lists every filter on its object and below it first.
    void BaseAutoDetect() override;
    std::vector<MeshFilter*> TargetMeshFilters() override;

private:
    std::vector<Ref<MeshFilter>> m_targetMeshFilters;
};

/// A combiner whose sources are every active filter on a parent and below it, its own target filter excepted.
class AutoMeshCombiner : public MeshCombinerBase {
public:
    static void Describe(Type<AutoMeshCombiner>& type);
    std::vector<MeshFilter*> TargetMeshFilters() override;

private:
    /// Its own object unless set.
    Ref<SceneObject> m_parentTransform;
};

/// An authoring tool: groups the renderers below its object by identical material lists and puts one selecting
/// combiner per group in place, then removes itself.
class MeshCombinerConfigurator : public Component {
public:
    static void Describe(Type<MeshCombinerConfigurator>& type);

    /// One group: a material list and the renderers that draw with exactly it.
    struct RendersMats {
        RendersMats() = default;
        explicit RendersMats(Renderer& renderer);
        std::vector<Ref<Material>> Materials;
        std::vector<Ref<Renderer>> Renderers;
    };

    void TryAutoConfig();
    /// The group whose material list equals the renderer's, or none.
    static RendersMats* HaveMats(std::vector<RendersMats>& groups, const Renderer& renderer);
    void CreateMeshCombiner(const RendersMats& group, SceneObject& target);
    /// The materials' names joined with nothing between them.
    static std::string CreateName(const std::vector<Ref<Material>>& materials);
    /// Removes this tool from its object.
    void ReplaceTemplate();

private:
    bool m_autoApplyOnTemplate = true;
};
