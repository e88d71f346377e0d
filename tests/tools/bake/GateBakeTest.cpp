// The gate pieces the build bakes from the figures' drawings, looked at in the wall's plane as the player sees them.

#include "TestPaths.h"
#include "bake/figures/GateBake.h"
#include "engine/system/FileText.h"
#include "figures/authoring/FigureDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

bool Covers(const Bounds& box, float y, float z) {
    return y > box.Min().y && y < box.Max().y && z > box.Min().z && z < box.Max().z;
}

// The hole's outline is a band about 0.07 wide on the wall around the opening. A fading gate blends each strip of
// it once, so a point of the wall in two strips shows darker: every point of the wall next to the opening lies in
// exactly one strip, and no strip reaches over the opening. Sampled every 0.02 over the quadrant (0 to 1.2), off the
// strips' borders.
TEST(GateBakeTest, EveryHoleOutlineCoversTheWallBesideTheOpeningOnce) {
    constexpr int kSamples = 60;
    constexpr float kStep = 1.2f / kSamples;
    int checked = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(Tests::Root() / "assets" / "Figures")) {
        std::string error;
        std::optional<FigureDrawing> drawing = FigureDrawing::Parse(ReadFileText(entry.path()).value_or(""), error);
        ASSERT_TRUE(drawing) << entry.path() << ": " << error;
        for (const Silhouette& hole : PuzzleSilhouettes(*drawing))
            for (const GatePiece& piece : GatePieces(hole, drawing->name)) {
                SCOPED_TRACE(piece.name);
                bool wall[kSamples][kSamples];
                for (int i = 0; i < kSamples; ++i)
                    for (int j = 0; j < kSamples; ++j)
                        wall[i][j] = std::any_of(piece.walls.begin(), piece.walls.end(), [&](const Bounds& box) {
                            return Covers(box, (i + 0.37f) * kStep, (j + 0.37f) * kStep);
                        });
                for (int i = 0; i < kSamples; ++i)
                    for (int j = 0; j < kSamples; ++j) {
                        bool besideOpening = false;
                        for (int di = -3; di <= 3; ++di)
                            for (int dj = -3; dj <= 3; ++dj) {
                                int ni = i + di, nj = j + dj;
                                if (ni >= 0 && nj >= 0 && ni < kSamples && nj < kSamples && !wall[ni][nj])
                                    besideOpening = true;
                            }
                        const float y = (i + 0.37f) * kStep, z = (j + 0.37f) * kStep;
                        auto strips = std::count_if(piece.rims.begin(), piece.rims.end(),
                                                    [&](const Bounds& rim) { return Covers(rim, y, z); });
                        int expected = !wall[i][j] ? 0 : besideOpening ? 1 : -1;
                        if (expected >= 0) {
                            ASSERT_EQ(strips, expected) << "at y " << y << ", z " << z;
                        }
                        ASSERT_LE(strips, 1) << "at y " << y << ", z " << z;
                        checked += expected == 1;
                    }
            }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
