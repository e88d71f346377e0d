#include "Baker.h"

#include "Renderer.h"
#include "ScoreParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace Bake {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FindScores(const fs::path& scoreDir) {
    std::vector<fs::path> scores;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scoreDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".score") scores.push_back(entry.path());
    }
    std::sort(scores.begin(), scores.end());
    return scores;
}

bool UpToDate(const fs::path& output, fs::file_time_type newestInput) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(output, error);
    return !error && written >= newestInput;  // as make does: a file as old as its input is up to date
}

/// Writes beside the target and renames, so that a bake cut short never leaves a fresh-looking broken file.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", temporary.string()));
    }
    fs::rename(temporary, path);
}

void BakeScore(const fs::path& scorePath, const fs::path& relative, const fs::path& outDir, fs::file_time_type toolTime,
               BakeResult& result) {
    const Score score = LoadScore(scorePath);
    std::vector<Variant> variants = score.variants;
    if (variants.empty()) variants.push_back(Variant{relative.stem().string()});
    const fs::file_time_type newestInput = std::max(fs::last_write_time(scorePath), toolTime);
    for (const Variant& variant : variants) {
        BakedFile file;
        file.output = relative.parent_path() / (variant.name + ".wav");
        const fs::path target = outDir / file.output;
        if (!UpToDate(target, newestInput)) {
            const Pcm pcm = ToPcm(Render(score, variant));
            WriteFile(target, EncodeWav(pcm));
            file.rendered = true;
            file.levels = Measure(pcm);
        }
        result.files.push_back(file);
    }
}

}  // namespace

BakeResult BakeFolder(const fs::path& scoreDir, const fs::path& outDir, fs::file_time_type toolTime) {
    BakeResult result;
    if (!fs::is_directory(scoreDir)) {
        result.errors.push_back(fmt::format("{}: there is no such folder of scores", scoreDir.string()));
        return result;
    }
    for (const fs::path& scorePath : FindScores(scoreDir)) {
        try {
            BakeScore(scorePath, fs::relative(scorePath, scoreDir), outDir, toolTime, result);
        } catch (const std::exception& e) {
            result.errors.push_back(e.what());
        }
    }
    return result;
}

}  // namespace Bake
