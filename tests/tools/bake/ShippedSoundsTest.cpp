#include "bake/Baker.h"
#include "bake/Score.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <unistd.h>

using namespace Bake;
namespace fs = std::filesystem;

namespace {

std::optional<Pcm> ReadWav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return DecodeWav(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

/// The largest jump between neighbouring samples of one channel, at the loop point and anywhere else.
void Steps(const Pcm& pcm, int channel, int& seam, int& largest) {
    const auto at = [&](size_t frame) { return static_cast<int>(pcm.samples[frame * pcm.channels + channel]); };
    largest = 0;
    for (size_t i = 1; i < pcm.Frames(); ++i) largest = std::max(largest, std::abs(at(i) - at(i - 1)));
    seam = std::abs(at(0) - at(pcm.Frames() - 1));
}

}  // namespace

// The game's own scores, baked as the build bakes them, measured against what the game needs of them.
TEST(ShippedSoundsTest, EverySoundIsThereAndWithinItsLevels) {
    const fs::path out = fs::temp_directory_path() / ("shipped-sounds-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const BakeResult result = BakeFolder("assets/Sounds", out);
    for (const std::string& error : result.errors) ADD_FAILURE() << error;

    std::map<std::string, Levels> levels;
    for (const BakedFile& file : result.files) levels[file.output.generic_string()] = file.levels;
    const std::vector<std::string> music = {"Music/MenuTheme.wav", "Music/RunTheme1.wav"};
    std::vector<std::string> effects = {"Ui/ButtonTap.wav",       "Ui/PanelOpen.wav",       "Ui/PanelClose.wav",
                                        "Ui/Swipe.wav",           "Ui/CountUpTick.wav",     "Ui/Purchase.wav",
                                        "Ui/NotEnough.wav",       "Ui/StarEarned.wav",      "Ui/DailyBonus.wav",
                                        "Game/GateHit.wav",       "Game/FigureExplode.wav", "Game/FigureAssemble.wav",
                                        "Game/BoosterPickUp.wav", "Game/PlasticPickUp.wav", "Game/Death.wav",
                                        "Game/Resurrect.wav",     "Game/CountdownTick.wav"};
    for (int multiplier = 1; multiplier <= 6; ++multiplier)
        effects.push_back(fmt::format("Game/Pass{}.wav", multiplier));

    double loudestMusic = -120, quietestMusic = 0, musicPeak = -120;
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
            EXPECT_LT(seam, largest / 4) << "the loop point jumps more than the music does";
            EXPECT_LT(seam, 600);  // about -35 dBFS
        }
        loudestMusic = std::max(loudestMusic, levels[name].rmsDb);
        quietestMusic = std::min(quietestMusic, levels[name].rmsDb);
        musicPeak = std::max(musicPeak, levels[name].peakDb);
    }
    EXPECT_LT(loudestMusic - quietestMusic, 2.0) << "music tracks differ in loudness";

    for (const std::string& name : effects) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(levels.count(name));
        const std::optional<Pcm> pcm = ReadWav(out / name);
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->channels, 1);
        EXPECT_LT(levels[name].seconds, 4);
        EXPECT_LT(levels[name].peakDb, std::min(-1.0, musicPeak + 1));
        EXPECT_LT(levels[name].dcOffset, 1e-3);
        EXPECT_LT(std::abs(pcm->samples.front()), 300);
        EXPECT_LT(std::abs(pcm->samples.back()), 30);
    }
    fs::remove_all(out);
}
