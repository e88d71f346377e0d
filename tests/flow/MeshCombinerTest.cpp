/*
 * Builds small source objects from generated triangle meshes, merges them through a combiner and
 * checks the resulting mesh, materials and active states. The fixture holds the material and the
 * two meshes that the sources point at, so these live as long as the test body runs. Most tests
 * make sources, pass their MeshFilters to Combine and read the outcome back through Combined. The
 * last test instead lets the configurator group the children of a root by their material lists and
 * make the combiners itself.
 */
#include "flow/MeshCombiner.h"

#include "FlowTestKit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "level/fog/EnableRenderByPlayerDist.h"

#include <memory>

namespace {

using FlowTests::WorldTest;

/// A mesh of one triangle per submesh, the triangle of submesh s lifted by s.
std::unique_ptr<Mesh> Triangles(int subMeshes) {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetSubMeshCount(subMeshes);
    for (int s = 0; s < subMeshes; ++s) {
        // Indices count from the start of the whole vertex list, so the vertex count is taken
        // before the three new vertices go in. Submesh 1 gets base 3 and uses vertices 3, 4 and 5.
        auto base = static_cast<uint32_t>(mesh->positions.size());
        float y = static_cast<float>(s);
        mesh->positions.insert(mesh->positions.end(), {Vec3(0, y, 0), Vec3(0, y + 1, 0), Vec3(1, y, 0)});
        mesh->SetTriangles({base, base + 1, base + 2}, s);
    }
    return mesh;
}

class MeshCombinerTest : public WorldTest {
protected:
    // The position is in world space even below a parent; the first test relies on this. The mesh
    // is passed as a plain pointer and stays owned by the fixture.
    SceneObject* Source(SceneObject* parent, const Vec3& position, Mesh* mesh,
                        const std::vector<Ref<Material>>& materials) {
        SceneObject* object = SceneObject::Create("Source", parent);
        object->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
        return object;
    }
    /// Builds the combiner inactive, then lets its object be created.
    MeshCombinerSelect* Combine(SceneObject& holder, const std::vector<MeshFilter*>& sources, int materials) {
        // The merge happens when the object is switched on, so sources and materials have to be
        // handed over while it is still off. By the time Combine returns, the combined mesh can be
        // read.
        holder.SetActive(false);
        auto* combiner = holder.AddComponent<MeshCombinerSelect>();
        std::vector<Ref<Material>> list(materials);
        for (auto& m : list) m = &material;
        combiner->ExternalConfigurate(sources, list);
        holder.SetActive(true);
        return combiner;
    }
    static Mesh& Combined(const SceneObject& holder) { return *holder.GetComponent<MeshFilter>()->SharedMesh(); }

    Material material;
    std::unique_ptr<Mesh> one = Triangles(1);
    std::unique_ptr<Mesh> two = Triangles(2);
};

TEST_F(MeshCombinerTest, SourcesOfOneSubmeshMergeIntoOneSubmeshInTheCombinersSpace) {
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetPosition({2, 0, 0});
    std::vector<MeshFilter*> sources;
    for (float x : {5.0f, 6.0f, 7.0f})
        sources.push_back(Source(holder, {x, 0, 0}, one.get(), {&material})->GetComponent<MeshFilter>());
    Combine(*holder, sources, 1);

    Mesh& mesh = Combined(*holder);
    ASSERT_EQ(mesh.SubMeshCount(), 1);
    // Three sources with one triangle each give 3 x 3 = 9 indices.
    EXPECT_EQ(mesh.Triangles(0).size(), 9u);
    EXPECT_FLOAT_EQ(mesh.positions[0].x, 3);  // world 5 below a combiner at world 2
    // The holder now draws the merged triangles, so a source left on would be drawn twice.
    for (MeshFilter* source : sources) EXPECT_FALSE(source->Owner().ActiveSelf());
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(holder->GetComponent<MeshRenderer>()->SharedMaterials().size(), 1u);
}

TEST_F(MeshCombinerTest, SubmeshKHoldsEverySourcesSubmeshK) {
    SceneObject* holder = SceneObject::Create("Holder");
    std::vector<MeshFilter*> sources = {
        Source(holder, {0, 0, 0}, two.get(), {&material, &material})->GetComponent<MeshFilter>(),
        Source(holder, {0, 0, 1}, two.get(), {&material, &material})->GetComponent<MeshFilter>(),
        Source(holder, {0, 0, 2}, one.get(), {&material})->GetComponent<MeshFilter>()};
    Combine(*holder, sources, 2);

    Mesh& mesh = Combined(*holder);
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    // All three sources have a submesh 0, which gives 9 indices. Only the first two have a submesh
    // 1, which gives 6.
    EXPECT_EQ(mesh.Triangles(0).size(), 9u);
    EXPECT_EQ(mesh.Triangles(1).size(), 6u);
    // Triangles of submesh 1 lie at y 1 to 2, while those of submesh 0 reach down to y 0. A y
    // below 1 here would mean that an index was shifted by the wrong vertex offset.
    for (uint32_t index : mesh.Triangles(1)) EXPECT_GE(mesh.positions[index].y, 1.0f);
}

TEST_F(MeshCombinerTest, TheCombinerKeepsItsOwnObjectAndItsParentsOn) {
    SceneObject* parent = Source(nullptr, {0, 0, 0}, one.get(), {&material});
    SceneObject* holder = Source(parent, {0, 0, 0}, one.get(), {&material});
    SceneObject* child = Source(holder, {1, 0, 0}, one.get(), {&material});
    std::vector<MeshFilter*> all;
    parent->GetComponentsInChildren(all);
    // The holder's own MeshFilter is among the sources and is also where Combined finds the
    // result, so its mesh has to be read before it is replaced.
    Combine(*holder, all, 1);

    EXPECT_TRUE(parent->ActiveInHierarchy());
    EXPECT_TRUE(holder->ActiveInHierarchy());
    EXPECT_FALSE(child->ActiveSelf());
    // Its own mesh and the child's: the parent above it draws for itself.
    EXPECT_EQ(Combined(*holder).Triangles(0).size(), 6u);
}

TEST_F(MeshCombinerTest, TheConfiguratorMakesOneCombinerPerMaterialList) {
    Material a, b;
    a.SetName("A");
    b.SetName("B");
    SceneObject* root = SceneObject::Create("Root");
    root->AddComponent<MeshCombinerConfigurator>();
    root->AddComponent<Level::EnableRenderByPlayerDist>()->SetLenToPlayer(20);
    Source(root, {0, 0, 0}, two.get(), {&a, &b});
    Source(root, {1, 0, 0}, two.get(), {&a, &b});
    // The same two materials in the other order make a different list, because the order decides
    // which submesh gets which material. This source therefore may not join the other two.
    Source(root, {2, 0, 0}, two.get(), {&b, &a});

    root->GetComponent<MeshCombinerConfigurator>()->TryAutoConfig();

    EXPECT_EQ(root->GetComponent<MeshCombinerConfigurator>(), nullptr);
    // Each combined child is named after its materials, with the names joined in list order.
    SceneObject* ab = root->Find("AB");
    SceneObject* ba = root->Find("BA");
    ASSERT_TRUE(ab && ba);
    ASSERT_TRUE(ab->GetComponent<MeshCombinerSelect>() && ba->GetComponent<MeshCombinerSelect>());
    // AB merges two sources, 2 x 3 = 6 indices per submesh. BA has a single source, hence 3.
    EXPECT_EQ(Combined(*ab).Triangles(0).size(), 6u);
    EXPECT_EQ(Combined(*ba).Triangles(1).size(), 3u);
    EXPECT_EQ(ba->GetComponent<MeshRenderer>()->SharedMaterials().front().Get(), &b);
    // The distance at which the level shows the object moves onto each combined child.
    EXPECT_EQ(root->GetComponent<Level::EnableRenderByPlayerDist>(), nullptr);
    for (SceneObject* child : {ab, ba}) {
        auto* distance = child->GetComponent<Level::EnableRenderByPlayerDist>();
        ASSERT_NE(distance, nullptr);
        EXPECT_FLOAT_EQ(distance->LenToPlayer(), 20);
    }
}

}  // namespace
