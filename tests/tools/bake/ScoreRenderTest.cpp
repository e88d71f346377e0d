#include "bake/Mastering.h"
#include "bake/Renderer.h"
#include "bake/ScoreParser.h"
#include "bake/Wav.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Bake;

namespace {

float Db(float level) {
    return 20 * std::log10(level);
}

/// Zero crossings upwards per second in [from, to) seconds of a channel: a pure tone's frequency.
double MeasuredFrequency(const std::vector<float>& samples, double from, double to) {
    int crossings = 0;
    const size_t begin = static_cast<size_t>(from * kSampleRate), end = static_cast<size_t>(to * kSampleRate);
    for (size_t i = begin + 1; i < end; ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings / (to - from);
}

// Two bars that ring past their end: a pad whose release and the reverb and echo run over the loop point. No noise,
// so that the same notes sound the same wherever they fall.
const char* kLoopTracks = R"(
instrument pad wave=saw cutoff=1500 attack=0.05 sustain=0.8 release=0.8
instrument bell wave=triangle attack=0.002 decay=0.6 sustain=0 release=0.3
instrument kick drum=kick noise=0
track pad pad volume=-6 reverb=0.5
    NOTES_PAD
track bell bell pan=0.4 reverb=0.3 delay=0.5
    NOTES_BELL
track kick kick
    NOTES_KICK
)";

std::string LoopScore(const std::string& header, int repeats) {
    std::string text = header + kLoopTracks;
    const auto put = [&](const std::string& key, const std::string& notes) {
        text.replace(text.find(key), key.size(), "(" + notes + ")x" + std::to_string(repeats));
    };
    put("NOTES_PAD", "[D3 A3]:1 | [B2 F#3]:2. r:4 |");
    put("NOTES_BELL", "A4:8 D5 F#5 A5 r:2 | B4:4 D5 r:4 C#5:4 |");
    put("NOTES_KICK", "x:4 r x r | x r x x |");
    return text;
}

}  // namespace

TEST(ScoreRenderTest, LoopIsExactlyItsBarsAndJoinsWithoutAJump) {
    const Score score = ParseScore(
        LoopScore("tempo 120\noutput stereo\nloop 2\nmaster loudness=-16 threshold=-26 ratio=4", 1), "l.score");
    const Audio audio = Render(score);
    ASSERT_EQ(audio.channels.size(), 2u);
    EXPECT_EQ(audio.Frames(), 4u * kSampleRate);  // two bars of four beats at 120 a minute
    EXPECT_LT(Db(Peak(audio)), -1.0f);
    EXPECT_NEAR(Db(Rms(audio)), -16, 0.3);
    for (const std::vector<float>& channel : audio.channels) {
        float largestStep = 0;
        for (size_t i = 1; i < channel.size(); ++i)
            largestStep = std::max(largestStep, std::abs(channel[i] - channel[i - 1]));
        const float seam = std::abs(channel.front() - channel.back());
        EXPECT_LT(seam, 0.02f);
        EXPECT_LT(seam, largestStep * 0.25f);
    }
}

TEST(ScoreRenderTest, LoopSoundsAsTheSameBarsPlayedOverAndOver) {
    // With no compression and no limiting, the loop must equal the middle pass of the bars played three times.
    const std::string quiet = "tempo 120\noutput stereo\nmaster loudness=-30 ratio=1";
    const Audio loop = Render(ParseScore(LoopScore(quiet + "\nloop 2", 1), "l.score"));
    const Audio played = Render(ParseScore(LoopScore(quiet, 3), "p.score"));
    const size_t frames = loop.Frames();
    ASSERT_GT(played.Frames(), 2 * frames);
    for (size_t c = 0; c < 2; ++c) {
        // The two are normalised on their own, so compare shapes: the best gain, then what is left.
        double dot = 0, power = 0;
        for (size_t i = 0; i < frames; ++i) {
            dot += static_cast<double>(loop.channels[c][i]) * played.channels[c][frames + i];
            power += static_cast<double>(played.channels[c][frames + i]) * played.channels[c][frames + i];
        }
        const double gain = dot / power;
        double residual = 0, signal = 0;
        for (size_t i = 0; i < frames; ++i) {
            const double difference = loop.channels[c][i] - gain * played.channels[c][frames + i];
            residual += difference * difference;
            signal += static_cast<double>(loop.channels[c][i]) * loop.channels[c][i];
        }
        EXPECT_LT(residual / signal, 1e-5) << "channel " << c;
    }
}

TEST(ScoreRenderTest, EffectIsMonoAtItsPeakAndFadesToSilence) {
    const Score score = ParseScore(R"(
master peak=-6
instrument ping wave=sine attack=0.002 decay=0.3 sustain=0 release=0.1
instrument hiss wave=noise cutoff=3000 fenv=4000 fattack=0.05 fdecay=0.1 attack=0.04 decay=0.1 sustain=0
track ping ping
    E6:16 B6:8
track hiss hiss volume=-6 reverb=0.2
    x:8
)",
                                   "e.score");
    const Audio audio = Render(score);
    ASSERT_EQ(audio.channels.size(), 1u);
    EXPECT_NEAR(Db(Peak(audio)), -6, 0.05);
    const std::vector<float>& s = audio.channels[0];
    // It holds the two notes and their release (0.375 s at 120 a minute, plus 0.1 s) and ends with the reverb.
    EXPECT_GT(s.size(), static_cast<size_t>(0.47 * kSampleRate));
    EXPECT_LT(s.size(), static_cast<size_t>(3.0 * kSampleRate));
    EXPECT_LT(std::abs(s.front()), 1e-3f);
    EXPECT_LT(std::abs(s.back()), 1e-4f);
}

TEST(ScoreRenderTest, NotesSoundAtTheirPitch) {
    struct Case {
        std::string note;
        int transpose;
        double hertz;
    };
    const std::vector<Case> cases = {{"A4", 0, 440}, {"A4", 12, 880}, {"C4", 0, 261.63}, {"E2", 7, 123.47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const Score score =
            ParseScore("tempo 60\ninstrument s wave=sine sustain=1\ntrack t s\n    " + c.note + ":1", "p.score");
        const Audio audio = Render(score, Variant{"v", c.transpose});
        EXPECT_NEAR(MeasuredFrequency(audio.channels[0], 0.5, 3.5), c.hertz, 0.5);
    }
}

TEST(ScoreRenderTest, SameScoreGivesTheSameBytes) {
    const Score score = ParseScore(
        LoopScore("output stereo\nloop 2", 1) + "instrument hat drum=hat\ntrack hat hat\n    (x:8)x16", "d.score");
    const std::vector<uint8_t> first = EncodeWav(ToPcm(Render(score)));
    EXPECT_EQ(first, EncodeWav(ToPcm(Render(score))));
    const std::optional<Pcm> read = DecodeWav(first);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->Frames(), 4u * kSampleRate);
    EXPECT_EQ(first.size(), 44 + read->samples.size() * 2);
}
