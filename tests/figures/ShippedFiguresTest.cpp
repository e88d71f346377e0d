// The game's own figures and their gates, as the build bakes them from the drawings, measured against what a run
// needs of them.

#include "TestPaths.h"
#include "bake/figures/FigureBake.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/FileText.h"
#include "figures/Figure.h"
#include "figures/FigureCubeAnimParams.h"
#include "figures/authoring/FigureDrawing.h"
#include "game/HeadlessEngine.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"
#include "level/gates/GateCorner.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

fs::path Assets() {
    return Tests::Root() / "assets";
}

/// The build's content folder sits next to the test program.
fs::path Baked() {
    // Resolved from the running executable, so the working directory does not matter. The /proc
    // path exists on Linux, and canonical throws if it cannot be resolved.
    return fs::canonical("/proc/self/exe").parent_path() / "baked";
}

// Reads every drawing in path order; the sort is needed because directory iteration has no defined
// order. An unreadable file is parsed as empty text. A drawing that fails to parse is reported and
// left out, so the returned list can be shorter than the folder.
std::vector<FigureDrawing> Drawings() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(Assets() / "Figures"))
        if (entry.path().extension() == ".figure") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<FigureDrawing> drawings;
    for (const fs::path& file : files) {
        std::string error;
        std::optional<FigureDrawing> drawing = FigureDrawing::Parse(ReadFileText(file).value_or(""), error);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(drawing) << file << ": " << error;
        if (drawing) drawings.push_back(*drawing);
    }
    return drawings;
}

/// A rectangle in the gate's plane: y and z ranges.
struct Rect {
    float y0, y1, z0, z1;
    // Both overlap lengths must exceed the tolerance. Ranges 0 to 1 and 1 to 2 overlap by 0 and do
    // not hit; ranges that lie apart give a negative length and do not hit either.
    bool Overlaps(const Rect& other) const {
        const float touch = 1e-4f;  // walls that only touch a face do not hit
        return std::min(y1, other.y1) - std::max(y0, other.y0) > touch &&
               std::min(z1, other.z1) - std::max(z0, other.z0) > touch;
    }
};

/// The yz shadow of a box collider placed by `transform`; exact for the quarter turns used here.
Rect Shadow(const BoxCollider& box, const Mat4& transform) {
    // Starts inside out, so the first corner replaces both limits.
    Vec3 lo(1e9f), hi(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number choose the side on x, y and z: corner 5, binary
        // 101, is +x, -y, +z.
        Vec3 offset((corner & 1 ? 0.5f : -0.5f) * box.size.x, (corner & 2 ? 0.5f : -0.5f) * box.size.y,
                    (corner & 4 ? 0.5f : -0.5f) * box.size.z);
        Vec3 p = Vec3(transform * Vec4(box.center + offset, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.y, hi.y, lo.z, hi.z};
}

/// The 24 orientations a figure can snap to.
std::vector<Quat> Orientations() {
    // The 64 combinations of quarter turns name many orientations more than once, so each is kept
    // only the first time. A quaternion and its negative are the same rotation, hence the absolute
    // dot product. Two different orientations are at least 90 degrees apart, which gives at most
    // about 0.707, far below the limit of 0.999.
    std::vector<Quat> all;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 4; ++z) {
                Quat q = Math::Euler(90.0f * x, 90.0f * y, 90.0f * z);
                bool known = std::any_of(all.begin(), all.end(),
                                         [&](const Quat& other) { return std::abs(glm::dot(q, other)) > 0.999f; });
                if (!known) all.push_back(q);
            }
    return all;
}

// Starts a fresh headless engine on the source assets and the baked content for each test, so
// loaded prefabs are not carried from one test to the next.
class ShippedFiguresTest : public ::testing::Test {
protected:
    void SetUp() override { engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(Assets(), Baked(), 0)); }
    void TearDown() override {
        // The order matters: the world quits and the loaded resources are dropped while the engine
        // still exists, and the engine goes last.
        engine->world().Quit();
        Resources::Clear();
        engine.reset();
    }

    std::unique_ptr<Engine> engine;
};

TEST_F(ShippedFiguresTest, EveryDrawingIsOneRememberedFigureWithItsCubesColliderAndExposedFaces) {
    std::vector<FigureDrawing> drawings = Drawings();
    // Fixed on purpose as a count: a drawing that is added, removed or not parsed stops the test
    // here, and the number has to follow the folder.
    ASSERT_EQ(drawings.size(), 21u);
    std::set<std::string> names;
    auto* flyIn = Resources::Load<FigureCubeAnimParams>("Configs/Figures/CubeAnimFlyIn");
    auto* endDead = Resources::Load<FigureCubeAnimParams>("Configs/Figures/CubeAnimEndDead");
    auto* change = Resources::Load<FigureCubeAnimParams>("Configs/Figures/CubeAnimChange");
    ASSERT_TRUE(flyIn && endDead && change);
    // If both names led to one asset, the comparisons below could not tell whether a figure holds
    // the right one in each place.
    ASSERT_NE(endDead, flyIn);
    for (const FigureDrawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        // The insertion reports false for a repeated name. Names must be unique because the prefab
        // and gate paths are built from them.
        EXPECT_TRUE(names.insert(drawing.name).second);
        EXPECT_TRUE(IsConnected(drawing));
        Figure* figure = Resources::Load<Figure>("Prefabs/Figures/" + drawing.name);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->Name(), drawing.name);
        EXPECT_EQ(figure->Points(), drawing.Points());
        // The cube animations every figure shares; the figure change's cube is the one the pool is filled with.
        EXPECT_EQ(figure->ResurectParams(), flyIn);
        EXPECT_EQ(figure->EndDeadParams(), endDead);
        EXPECT_EQ(figure->ExplodeParams(), change);
        ASSERT_NE(figure->GetExplodeAnimTemplate(), nullptr);
        EXPECT_EQ(figure->GetExplodeAnimTemplate()->Name(), "AnimCube");

        // Every filled cell's centre lies in a collider, no empty cell's does, and the colliders keep a gap.
        std::vector<BoxCollider*> boxes;
        figure->Owner().GetComponents(boxes);
        ASSERT_FALSE(boxes.empty());
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y)
                for (int z = 0; z < 5; ++z) {
                    Vec3 c = FigureDrawing::CellCenter(x, y, z);
                    bool covered = std::any_of(boxes.begin(), boxes.end(), [&](const BoxCollider* box) {
                        // A centre counts as covered when it is within half the box's size of the
                        // box's centre on all three axes at once.
                        return glm::all(glm::lessThanEqual(glm::abs(c - box->center), box->size * 0.5f));
                    });
                    EXPECT_EQ(covered, drawing.Filled(x, y, z)) << x << " " << y << " " << z;
                }
        for (const BoxCollider* box : boxes) {
            EXPECT_TRUE(box->isTrigger);
            for (int a = 0; a < 3; ++a) {
                // A box spanning n cells of 0.2 measures 0.2 n - 0.03. One cell gives 0.17 and
                // three give 0.57; adding the gap back and dividing returns 1 and 3, so any other
                // size leaves a fraction.
                float cells = (box->size[a] + 0.03f) / 0.2f;
                EXPECT_NEAR(cells, std::round(cells), 1e-3f);
            }
        }

        // Two triangles per face that no two cells share.
        int exposed = 0;
        // The count relies on places outside the 5 x 5 x 5 grid being reported as not filled, so
        // faces on its border are exposed. A single cell has 6 exposed faces; two neighbours have
        // 10, since the shared face drops out on both sides.
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y)
                for (int z = 0; z < 5; ++z)
                    if (drawing.Filled(x, y, z))
                        exposed += !drawing.Filled(x - 1, y, z) + !drawing.Filled(x + 1, y, z) +
                                   !drawing.Filled(x, y - 1, z) + !drawing.Filled(x, y + 1, z) +
                                   !drawing.Filled(x, y, z - 1) + !drawing.Filled(x, y, z + 1);
        const Mesh* mesh = figure->Owner().GetComponent<MeshFilter>()->SharedMesh();
        ASSERT_NE(mesh, nullptr);
        // Triangles holds vertex indices, six for the two triangles of a face, and faces share no
        // vertices. A single cell therefore has 36 indices and 24 vertices.
        EXPECT_EQ(mesh->Triangles().size(), static_cast<size_t>(exposed) * 6);
        EXPECT_EQ(mesh->VertexCount(), static_cast<size_t>(exposed) * 4);
        Vec3 lo(1e9f), hi(-1e9f);
        for (const Vec3& p : drawing.Points()) {
            // The points are cell centres, so the outline reaches half a cell, 0.1, beyond them on
            // each side.
            lo = glm::min(lo, p - Vec3(0.1f));
            hi = glm::max(hi, p + Vec3(0.1f));
        }
        EXPECT_TRUE(Math::Approximately(mesh->GetBounds().Min(), lo) &&
                    Math::Approximately(mesh->GetBounds().Max(), hi));
    }
}

// Lays out the walls of each sequence in each of its four turns and projects them on the yz plane,
// then tries the figure's colliders against them in all 24 orientations.
TEST_F(ShippedFiguresTest, EveryGateOfEveryFigurePassesSomeOrientationAndHitsAnotherInEachTurn) {
    auto* gate = Resources::Load<Level::Gate>("Prefabs/Level/Gates/Gate");
    ASSERT_NE(gate, nullptr);
    const auto& slots = gate->CornerTags();
    ASSERT_EQ(slots.size(), 4u);
    const std::vector<Quat> orientations = Orientations();
    ASSERT_EQ(orientations.size(), 24u);
    // The gate's own trigger, about the hole's centre: every wall must lie inside it, or a strike through that wall
    // is never judged.
    const BoxCollider* trigger = gate->Owner().GetComponent<BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    // The slots hang under an object placed at the hole's centre, while the trigger is given in
    // the gate's own space. Subtracting the hole's position brings the trigger into the space the
    // walls are measured in: a centre at 1, a hole at 0.4 and a size of 2 give -0.4 to 1.6.
    const Vec3 hole = slots[0]->Parent()->LocalPosition();
    const Rect frame{trigger->center.y - hole.y - trigger->size.y / 2, trigger->center.y - hole.y + trigger->size.y / 2,
                     trigger->center.z - hole.z - trigger->size.z / 2,
                     trigger->center.z - hole.z + trigger->size.z / 2};

    for (const FigureDrawing& drawing : Drawings()) {
        SCOPED_TRACE(drawing.name);
        Figure* figure = Resources::Load<Figure>("Prefabs/Figures/" + drawing.name);
        auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Figures/" + drawing.name);
        ASSERT_TRUE(figure && configs);
        EXPECT_TRUE(configs->IsSupported(drawing.name));
        ASSERT_FALSE(configs->m_sequences.empty());
        std::vector<BoxCollider*> cubes;
        figure->Owner().GetComponents(cubes);

        for (size_t s = 0; s < configs->m_sequences.size(); ++s) {
            const auto& sequence = configs->m_sequences[s];
            ASSERT_EQ(sequence.Corners().size(), 4u);
            // Every piece may open the frame, so the hole comes up in all four turns.
            EXPECT_EQ(sequence.PossibleStartCorners().size(), 4u);
            for (int turn = 0; turn < 4; ++turn) {
                SCOPED_TRACE("sequence " + std::to_string(s) + " turn " + std::to_string(turn));
                std::vector<Rect> walls;
                for (int slot = 0; slot < 4; ++slot) {
                    // Turning the frame shifts the pieces round the slots: in turn 3, slots 0 to 3
                    // take pieces 3, 0, 1 and 2.
                    Level::GateCorner* piece = sequence.Corners()[(turn + slot) % 4].Get();
                    ASSERT_NE(piece, nullptr);
                    EXPECT_EQ(piece->Owner().tag(), "Wall");
                    const SceneObject& slotObject = *slots[slot];
                    const SceneObject& pieceObject = piece->Owner();
                    // Read from right to left: the piece's own rotation, its offset, then the
                    // slot's rotation. The slot's position is not part of it, so the walls come
                    // out about the slot's origin.
                    Mat4 placement = glm::mat4_cast(slotObject.LocalRotation()) *
                                     glm::translate(Mat4(1), pieceObject.LocalPosition()) *
                                     glm::mat4_cast(pieceObject.LocalRotation());
                    std::vector<BoxCollider*> boxes;
                    piece->Owner().GetComponents(boxes);
                    for (const BoxCollider* box : boxes) {
                        // The shadow drops x, so the wall's depth along that axis has to be
                        // checked separately.
                        EXPECT_GE(box->size.x, 0.37f);
                        walls.push_back(Shadow(*box, placement));
                        const Rect& wall = walls.back();
                        EXPECT_TRUE(wall.y0 >= frame.y0 - 1e-3f && wall.y1 <= frame.y1 + 1e-3f &&
                                    wall.z0 >= frame.z0 - 1e-3f && wall.z1 <= frame.z1 + 1e-3f)
                            << piece->Owner().Name() << " reaches out of the gate's trigger";
                    }
                }
                int passes = 0;
                for (const Quat& orientation : orientations) {
                    // Rotation alone, with no offset: the figure is judged centred in the hole,
                    // about the same origin as the walls.
                    Mat4 pose = glm::mat4_cast(orientation);
                    // One collider meeting one wall is enough for the orientation to count as a
                    // hit.
                    bool hit = std::any_of(cubes.begin(), cubes.end(), [&](const BoxCollider* cube) {
                        Rect shadow = Shadow(*cube, pose);
                        return std::any_of(walls.begin(), walls.end(),
                                           [&](const Rect& wall) { return wall.Overlaps(shadow); });
                    });
                    passes += hit ? 0 : 1;
                }
                // At least one orientation must get through, or the gate could not be passed at
                // all.
                EXPECT_GE(passes, 1);
                // At least one must strike a wall, or the gate would ask nothing of the player.
                EXPECT_LT(passes, 24);
            }
        }
    }
}

}  // namespace
