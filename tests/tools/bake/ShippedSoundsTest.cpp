/*
 * Bakes the game's real scores into a scratch folder and holds each sound to limits on length,
 * peak, loudness, offset and loop point. The results are first sorted into music, looped effects
 * and other effects, since each group has its own limits. Music is measured before the effects
 * because its highest peak sets how loud they may be. Levels come from the bake result, while
 * channel counts and single samples are read back from the written files.
 */
#include "TestPaths.h"
#include "bake/Baker.h"
#include "bake/Score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

using namespace Bake;
namespace fs = std::filesystem;

namespace {

std::optional<Pcm> ReadWav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return DecodeWav(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

/// The largest jump between neighbouring samples of one channel, at the loop point and anywhere else.
void Steps(const Pcm& pcm, int channel, int& seam, int& largest) {
    // Samples are interleaved, so frame 3 of channel 1 in a stereo file is at index 3 * 2 + 1 = 7.
    // The sound needs at least one frame, as the seam compares the first frame with the last.
    const auto at = [&](size_t frame) { return static_cast<int>(pcm.samples[frame * pcm.channels + channel]); };
    largest = 0;
    for (size_t i = 1; i < pcm.Frames(); ++i) largest = std::max(largest, std::abs(at(i) - at(i - 1)));
    seam = std::abs(at(0) - at(pcm.Frames() - 1));
}

}  // namespace

// The game's own scores, baked as the build bakes them, measured against what the game needs of them.
TEST(ShippedSoundsTest, EverySoundIsThereAndWithinItsLevels) {
    const fs::path out = Tests::ScratchFolder("shipped-sounds");
    fs::remove_all(out);
    // The source path is relative, so the test depends on being run from the folder that holds
    // assets/.
    const BakeResult result = BakeFolder("assets/Sounds", out);
    for (const std::string& error : result.errors) ADD_FAILURE() << error;

    // Every file under Music/ is a looped track; of the effects, the ones held while something lasts loop as well.
    std::map<std::string, Levels> levels;
    std::vector<std::string> music, effects;
    // Outputs listed here are kept out of the effects group, whose limits on length and on a
    // silent end do not suit a sound that repeats. A new looped effect has to be added by its
    // output name.
    const std::vector<std::string> loopedEffects = {"Game/SpeedUpWind.wav"};
    for (const BakedFile& file : result.files) {
        const std::string name = file.output.generic_string();
        levels[name] = file.levels;
        if (name.rfind("Music/", 0) == 0)
            music.push_back(name);
        else if (std::find(loopedEffects.begin(), loopedEffects.end(), name) == loopedEffects.end())
            effects.push_back(name);
    }
    EXPECT_EQ(music.size(), 5u) << "a menu theme and four run themes";
    for (const char* name :
         {"Ui/ButtonTap.wav", "Ui/PanelOpen.wav", "Ui/PanelClose.wav", "Game/GateHit.wav", "Game/Pass5.wav"})
        EXPECT_TRUE(levels.count(name)) << name;

    // The maxima start at the floor of -120 and the minima at 0, full scale, so the first track
    // replaces both.
    double loudestMusic = -120, quietestMusic = 0, musicPeak = -120, loudestLufs = -120, quietestLufs = 0;
    for (const std::string& name : music) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(levels.count(name));
        const std::optional<Pcm> pcm = ReadWav(out / name);
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->channels, 2);
        EXPECT_GE(levels[name].seconds, 30);
        EXPECT_LT(levels[name].peakDb, -1);
        EXPECT_LT(levels[name].dcOffset, 1e-3);
        for (int channel = 0; channel < 2; ++channel) {
            int seam = 0, largest = 0;
            Steps(*pcm, channel, seam, largest);
            // A jump at the loop point is heard as a click unless the music's own steps cover it.
            // With a largest step of 2000, the seam must stay below 500.
            EXPECT_LT(seam, largest / 4) << "the loop point jumps more than the music does";
            EXPECT_LT(seam, 600);  // about -35 dBFS
        }
        loudestLufs = std::max(loudestLufs, levels[name].loudnessLufs);
        quietestLufs = std::min(quietestLufs, levels[name].loudnessLufs);
        loudestMusic = std::max(loudestMusic, levels[name].rmsDb);
        quietestMusic = std::min(quietestMusic, levels[name].rmsDb);
        musicPeak = std::max(musicPeak, levels[name].peakDb);
    }
    // The spread between tracks is limited, not their level, so all of the music may be made
    // louder or quieter together.
    EXPECT_LT(loudestMusic - quietestMusic, 2.0) << "music tracks differ in loudness";
    EXPECT_LT(loudestLufs - quietestLufs, 1.0) << "music tracks differ in loudness as a listener hears it";

    for (const std::string& name : effects) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(levels.count(name));
        const std::optional<Pcm> pcm = ReadWav(out / name);
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->channels, 1);
        EXPECT_LT(levels[name].seconds, 4);
        // Effects may peak up to 1 dB above the music but never reach -1 dB. A music peak of -3
        // gives a limit of -2, and one of -1.5 gives -1.
        EXPECT_LT(levels[name].peakDb, std::min(-1.0, musicPeak + 1));
        EXPECT_LT(levels[name].dcOffset, 1e-3);
        // A sound that starts or stops far from zero clicks. The end has the tighter limit, since
        // it should have faded out, while a start may already be rising.
        EXPECT_LT(std::abs(pcm->samples.front()), 300);
        EXPECT_LT(std::abs(pcm->samples.back()), 30);
    }
    for (const std::string& name : loopedEffects) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(levels.count(name));
        const std::optional<Pcm> pcm = ReadWav(out / name);
        ASSERT_TRUE(pcm);
        // A held effect plays on top of the music for longer, so it gets no extra decibel and must
        // peak below it.
        EXPECT_LT(levels[name].peakDb, musicPeak);
        int seam = 0, largest = 0;
        Steps(*pcm, 0, seam, largest);
        EXPECT_LT(seam, largest / 4) << "the loop point jumps more than the sound does";
    }
    fs::remove_all(out);
}
