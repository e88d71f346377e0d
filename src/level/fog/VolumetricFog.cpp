/*
 * Builds a box of fog and keeps its mesh and material in step with the component's settings.
 * UpdateVolumetricFog does the full rebuild, from OnEnable, by name or on validation, while
 * UpdateFogColor pushes the tint alone. Both reach the material through Mat, which creates one on
 * demand. Mesh and shader values derive from the same Size, so a changed Size needs the full
 * rebuild.
 */
#include "level/fog/VolumetricFog.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Level {

void VolumetricFogBase::Describe(Type<VolumetricFogBase>& type) {
    type.Base<Component>().Field("FogColor", &VolumetricFogBase::FogColor);
}

void VolumetricFogBase::AddCamera(Camera& camera) {
    // The fog shader depends on scene depth, which the camera has to be told to produce.
    camera.depthTexture = true;
}

void VolumetricFogMorvane::Describe(Type<VolumetricFogMorvane>& type) {
    // OnValidate is bound to the full rebuild, so an edited setting reaches both mesh and
    // material.
    type.Base<VolumetricFogBase>()
        .Field("Visibility", &VolumetricFogMorvane::Visibility)
        .Field("Size", &VolumetricFogMorvane::Size)
        .Field("StartFade", &VolumetricFogMorvane::StartFade)
        .Field("EndFade", &VolumetricFogMorvane::EndFade)
        .Field("_material", &VolumetricFogMorvane::m_material)
        .Method("UpdateVolumetricFog", &VolumetricFogMorvane::UpdateVolumetricFog)
        .Method("ResetScale", &VolumetricFogMorvane::ResetScale)
        .Authoring()
        .Method("OnValidate", &VolumetricFogMorvane::UpdateVolumetricFog)
        .Validation();
}

// Defined here, where Material is complete: the header only declares it, and the unique_ptr member
// needs the full type to destroy it.
VolumetricFogMorvane::VolumetricFogMorvane() = default;
VolumetricFogMorvane::~VolumetricFogMorvane() = default;

Material* VolumetricFogMorvane::Mat() {
    // m_material may point at a material set from outside, which is not owned; m_ownMaterial keeps
    // alive just the one made here. Setting a null material makes the next call create a new one,
    // replacing any earlier own material.
    if (!m_material) {
        m_ownMaterial = std::make_unique<Material>(BoxFogShader);
        m_material = m_ownMaterial.get();
    }
    return m_material.Get();
}

void VolumetricFogMorvane::SetMat(Material* material) {
    m_material = material;
}

void VolumetricFogMorvane::UpdateFogColor() {
    Mat()->SetColor("_Color", FogColor);
}

void VolumetricFogMorvane::OnEnable() {
    if (auto* renderer = GetComponent<Renderer>()) renderer->sortingOrder = -1;
    UpdateVolumetricFog();
}

void VolumetricFogMorvane::UpdateVolumetricFog() {
    UpdateMesh();
    UpdateMaterial();
}

void VolumetricFogMorvane::UpdateMesh() {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    Mesh* mesh = filter->SetOwnedMesh(CubeFog::GetMesh(Size));
    // Bounds take half sizes: a Size of 50 spans -25 to 25 on each axis, matching the built-in
    // box.
    mesh->SetBounds(Bounds{Vec3(0), Size * 0.5f});
}

void VolumetricFogMorvane::UpdateMaterial() {
    auto* renderer = GetComponent<Renderer>();
    if (!renderer) return;
    Material* material = Mat();
    // Set on each update, so a material assigned from outside is switched to the box-fog shader as
    // well.
    material->SetShader(BoxFogShader);
    material->SetFloat("_Visibility", Visibility);
    material->SetColor("_Color", FogColor);
    // The fade limits turn from fractions of the height into local y around the box centre. With
    // Size.y 50, h is 25: a fraction of 0 gives -25, 0.2 gives -15 and 1 gives 25, while 1.5 is
    // held at 25. Size.y must not be negative, since std::clamp needs its lower bound first.
    float h = Size.y / 2;
    material->SetFloat("_Start", std::clamp(StartFade * Size.y - h, -h, h));
    material->SetFloat("_End", std::clamp(EndFade * Size.y - h, -h, h));
    material->SetVector("_Size", Vec4(Size.x / 2, Size.y / 2, Size.z / 2, 0));
    renderer->SetSharedMaterial(material);
}

void VolumetricFogMorvane::AddAllCameras() {
    for (Camera* camera : Camera::All()) AddCamera(*camera);
}

void VolumetricFogMorvane::ResetScale() {
    Vec3 world = transform().LossyScale();
    if (world == Vec3(1)) return;
    // With world scale 2 and local scale 4 the local scale becomes 2, which cancels the parent's
    // share.
    transform().SetLocalScale(transform().LocalScale() / world);
}

namespace CubeFog {

std::unique_ptr<Mesh> GetMesh(const Vec3& scale) {
    static const std::vector<Vec3> kVertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                                                {0.5f, -0.5f, 0.5f},   {0.5f, 0.5f, 0.5f},   {-0.5f, 0.5f, -0.5f},
                                                {-0.5f, 0.5f, 0.5f},   {-0.5f, -0.5f, 0.5f}};
    static const std::vector<uint32_t> kIndices = {0, 2, 1, 0, 5, 2, 3, 6, 7, 3, 4, 6, 1, 4, 3, 1, 2, 4,
                                                   7, 5, 0, 7, 6, 5, 7, 1, 3, 7, 0, 1, 5, 4, 2, 5, 6, 4};
    // Copied because the scaling below works in place and the static tables serve later calls.
    std::vector<Vec3> vertices = kVertices;
    std::vector<uint32_t> indices = kIndices;
    // The scene object replaces the built-in box if it carries a mesh; otherwise the tables stand.
    if (SceneObject* source = World::Get().FindObject("FogSourceCube")) {
        if (auto* filter = source->GetComponent<MeshFilter>(); filter && filter->SharedMesh()) {
            vertices = filter->SharedMesh()->positions;
            indices = filter->SharedMesh()->Triangles(0);
        }
    }
    auto mesh = std::make_unique<Mesh>();
    for (Vec3& v : vertices) v *= scale;
    mesh->positions = std::move(vertices);
    mesh->SetTriangles(std::move(indices));
    mesh->SetName("Cube Fog");
    return mesh;
}

}  // namespace CubeFog

}  // namespace Level
