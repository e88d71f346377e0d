// The test driver's ears: `record SECONDS FILE` keeps what the game mixed over that many game seconds, and
// `switchmusic` asks the run for another track, as the level does when the world changes.

#include "Script.h"

#include "effects/EffectManager.h"
#include "effects/player/AudioPlayer.h"
#include "engine/assets/Data.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "flow/MainManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

void ScriptRunner::DefineSound() {
    // Writes the mix as a WAV file, prints its level and keeps it as the state keys "loudness" and "peak".
    m_commands["record"] = [this](const ScriptLine& line, std::string& error) {
        double seconds = 0;
        char* end = nullptr;
        if (line.words.size() == 3) seconds = std::strtod(line.words[1].c_str(), &end);
        if (line.words.size() != 3 || !end || *end || !(seconds > 0)) {
            error = "record takes a number of seconds and a file name";
            return false;
        }
        AudioSystem* audio = AudioSystem::Current();
        if (!audio || !audio->StartCapture()) {
            error = "the sound is not mixed in memory";
            return false;
        }
        for (double t = 0; t < seconds - 1e-9; t += m_frame) Step();
        std::vector<float> mix = audio->TakeCapture();
        double sum = 0;
        float peak = 0;
        for (float sample : mix) {
            sum += static_cast<double>(sample) * sample;
            peak = std::max(peak, std::abs(sample));
        }
        m_loudness = mix.empty() ? 0 : std::sqrt(sum / static_cast<double>(mix.size()));
        m_peak = peak;
        std::printf("record: %.2f s, rms %.4f, peak %.4f\n", static_cast<double>(mix.size()) / 2 / audio->SampleRate(),
                    m_loudness, peak);
        std::fflush(stdout);
        std::filesystem::path file = line.words[2];
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        AudioClip::FromFloats("record", mix, 2, audio->SampleRate())->SaveWav(file);
        return true;
    };
    m_commands["switchmusic"] = [](const ScriptLine& line, std::string& error) {
        MainManager* flow = MainManager::TryInstance();
        if (line.words.size() != 1 || !flow || !flow->PlayerObject()) {
            error = "switchmusic takes nothing and needs a run in progress";
            return false;
        }
        flow->PlayerNeedChangeMusic(1);
        return true;
    };
}

void ScriptRunner::SoundState(Data& state) const {
    state["loudness"] = Data::Float(m_loudness);
    state["peak"] = Data::Float(m_peak);
    // Music tracks that the effect manager has handed out and that still sound (muted ones count: they play on),
    // by the names of their templates.
    Data names = Data::List();
    if (auto* effects = Effects::EffectManager::TryInstance())
        for (const auto& player : effects->ActiveEffects()) {
            auto* audio = dynamic_cast<Effects::Player::Audio::AudioPlayer*>(player.Get());
            if (audio && audio->SoundType() == Effects::EffectType::Music && audio->IsPlaying() && audio->Volume() > 0)
                names.Push(Data::String(audio->Owner().Name()));
        }
    state["musicTracks"] = Data::Int(static_cast<int64_t>(names.Items().size()));
    state["music"] = std::move(names);
}
