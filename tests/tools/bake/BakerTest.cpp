/*
 * Bakes small scores from a scratch folder into WAV files and checks which outputs are written,
 * which are left alone and what is reported when scores are broken or clash. BakeFolder runs
 * several times over the same folders in one test, so each step there starts from the files and
 * file times the step before left behind. A separate test feeds computed sine waves straight to
 * Measure and compares the loudness with known readings.
 */
#include "TestPaths.h"
#include "bake/Baker.h"
#include "bake/Score.h"
#include "bake/Wav.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace Bake;
namespace fs = std::filesystem;

namespace {

class BakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = Tests::ScratchFolder("bake");
        fs::remove_all(m_root);
        // Theme gives one file named after its score. Pass gives one file per variant, Pass1 and
        // Pass2, and none called Pass.
        Write("Music/Theme.score", "output stereo\nloop 1\ninstrument i wave=triangle\ntrack t i\n    C4 E4 G4 C5 |\n");
        Write("Fx/Pass.score",
              "variant Pass1\nvariant Pass2 transpose=2\ninstrument i wave=sine decay=0.1 sustain=0\ntrack t i\n"
              "    E5:16 B5\n");
    }
    void TearDown() override { fs::remove_all(m_root); }

    void Write(const std::string& name, const std::string& text) { Tests::WriteFile(m_root / "scores" / name, text); }

    // Names only the files this run really rendered. The result also lists files that were up to
    // date, so comparing the plain list would not show what was skipped.
    std::set<std::string> Rendered(const BakeResult& result) {
        std::set<std::string> names;
        for (const BakedFile& file : result.files) {
            if (file.rendered) names.insert(file.output.generic_string());
        }
        return names;
    }

    std::optional<Pcm> Read(const std::string& name) {
        std::ifstream in(m_root / "out" / name, std::ios::binary);
        return DecodeWav(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    }

    fs::path m_root;
};

}  // namespace

TEST_F(BakerTest, WritesEveryScoreKeepingFoldersThenOnlyWhatIsStale) {
    const std::set<std::string> all = {"Fx/Pass1.wav", "Fx/Pass2.wav", "Music/Theme.wav"};
    BakeResult first = BakeFolder(m_root / "scores", m_root / "out");
    EXPECT_TRUE(first.errors.empty());
    EXPECT_EQ(Rendered(first), all);
    const std::optional<Pcm> theme = Read("Music/Theme.wav");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->channels, 2);
    // One bar of four beats at the default 120 a minute lasts 2 seconds. The length is exact
    // because a loop has no tail after its last bar.
    EXPECT_EQ(theme->Frames(), 2u * kSampleRate);
    const std::optional<Pcm> pass = Read("Fx/Pass2.wav");
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->channels, 1);

    const BakeResult again = BakeFolder(m_root / "scores", m_root / "out");
    // All three files are still listed, but none is marked as rendered.
    EXPECT_EQ(again.files.size(), 3u);
    EXPECT_TRUE(Rendered(again).empty());

    const fs::path pass1 = m_root / "out/Fx/Pass1.wav";
    // The output is made one second older than its score. Pass2 comes from the same score and
    // stays newer than it, so only Pass1 may be baked again: staleness is judged for each output.
    fs::last_write_time(pass1, fs::last_write_time(m_root / "scores/Fx/Pass.score") - std::chrono::seconds(1));
    EXPECT_EQ(Rendered(BakeFolder(m_root / "scores", m_root / "out")), std::set<std::string>{"Fx/Pass1.wav"});

    fs::remove(m_root / "out/Music/Theme.wav");
    EXPECT_EQ(Rendered(BakeFolder(m_root / "scores", m_root / "out")), std::set<std::string>{"Music/Theme.wav"});

    // A baker newer than every output makes all of them stale, although no score has changed.
    const fs::file_time_type newerBaker = fs::file_time_type::clock::now() + std::chrono::hours(1);
    EXPECT_EQ(Rendered(BakeFolder(m_root / "scores", m_root / "out", newerBaker)), all);
}

TEST_F(BakerTest, BrokenScoresAreNamedAndTheRestStillBake) {
    Write("Fx/Broken.score", "instrument i\ntrack t nothing\n    C4\n");
    Write("Fx/Pass2.score", "instrument i\ntrack t i\n    C4\n");  // the same file as a variant of Pass.score
    const BakeResult result = BakeFolder(m_root / "scores", m_root / "out");
    // The parse error is expected first and the clash second; the assertion stops the test before
    // a shorter list is indexed.
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_NE(result.errors[0].find("Broken.score:2: there is no instrument \"nothing\""), std::string::npos)
        << result.errors[0];
    EXPECT_NE(result.errors[1].find("Fx/Pass2.wav: "), std::string::npos) << result.errors[1];
    EXPECT_NE(result.errors[1].find("would both write it"), std::string::npos) << result.errors[1];
    // A clash drops both claims to Pass2.wav instead of letting one win, while Pass1 from the same
    // score is still baked.
    EXPECT_EQ(Rendered(result), (std::set<std::string>{"Fx/Pass1.wav", "Music/Theme.wav"}));
    EXPECT_FALSE(fs::exists(m_root / "out/Fx/Broken.wav"));
    EXPECT_FALSE(fs::exists(m_root / "out/Fx/Pass2.wav"));
}

// Loudness as meters read it: a full-scale 997 Hz sine in one channel reads -3 LUFS, in both 0; 20 dB down reads
// 20 LU less; a bass at 30 Hz reads about 9 LU lower (the high-pass), and a quiet tail is gated out (only the
// blocks that straddle its start still count a little).
TEST(LevelsTest, LoudnessFollowsTheMeteringStandard) {
    struct Case {
        const char* what;
        int channels;
        double hz;
        double amplitude;
        double lufs;
        double tolerance;
    };
    const Case cases[] = {{"mono sine", 1, 997, 1.0, -3.01, 0.1},
                          {"stereo sine", 2, 997, 1.0, 0.0, 0.1},
                          {"20 dB down", 2, 997, 0.1, -20.0, 0.1},
                          {"deep bass", 2, 30, 1.0, -9.0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pcm pcm;
        pcm.channels = c.channels;
        // Three seconds of interleaved samples, all channels of one frame side by side. The scale
        // of 32767 keeps a full amplitude of 1.0 within 16 bits.
        for (int i = 0; i < 3 * kSampleRate; ++i)
            for (int channel = 0; channel < c.channels; ++channel)
                pcm.samples.push_back(static_cast<int16_t>(
                    std::lround(32767 * c.amplitude * std::sin(2 * 3.14159265358979 * c.hz * i / kSampleRate))));
        EXPECT_NEAR(Measure(pcm).loudnessLufs, c.lufs, c.tolerance);
    }
    // Two loud seconds, then one at amplitude 30, about 61 dB lower. Averaged without gates, the
    // loudness would drop by 10 * log10(2/3), about 1.8, to -4.8, which is outside the tolerance
    // of 0.5.
    Pcm tail;
    for (int i = 0; i < 3 * kSampleRate; ++i)
        tail.samples.push_back(static_cast<int16_t>(
            std::lround((i < 2 * kSampleRate ? 32767 : 30) * std::sin(2 * 3.14159265358979 * 997 * i / kSampleRate))));
    EXPECT_NEAR(Measure(tail).loudnessLufs, -3.01, 0.5) << "the near-silent last second is below the gates";
    // No samples give the floor of -120 and not the minus infinity that the logarithm of zero
    // power would yield.
    EXPECT_EQ(Measure(Pcm{}).loudnessLufs, -120);
}
