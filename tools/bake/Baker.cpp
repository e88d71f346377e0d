#include "Baker.h"

#include "Renderer.h"
#include "ScoreParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <system_error>
#include <thread>

namespace Bake {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kMaxThreads = 8;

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

/// One file to write: which score, which variant of it, where.
struct Job {
    fs::path scorePath;
    std::shared_ptr<const Score> score;
    Variant variant;
    BakedFile file;
    std::string error;
};

/// Reads a score and lists its files, marking those older than it or than the baker for rendering.
void PlanScore(const fs::path& scorePath, const fs::path& relative, const fs::path& outDir, fs::file_time_type toolTime,
               std::vector<Job>& jobs) {
    const auto score = std::make_shared<const Score>(LoadScore(scorePath));
    std::vector<Variant> variants = score->variants;
    if (variants.empty()) variants.push_back(Variant{relative.stem().string()});
    const fs::file_time_type newestInput = std::max(fs::last_write_time(scorePath), toolTime);
    for (const Variant& variant : variants) {
        Job job{scorePath, score, variant};
        job.file.output = relative.parent_path() / (variant.name + ".wav");
        job.file.rendered = !UpToDate(outDir / job.file.output, newestInput);
        jobs.push_back(std::move(job));
    }
}

/// Two scores writing one file would race each other and leave whichever finished last; neither gets it.
void DropClashes(std::vector<Job>& jobs, BakeResult& result) {
    std::map<fs::path, std::vector<const Job*>> writers;
    for (const Job& job : jobs) writers[job.file.output].push_back(&job);
    std::set<fs::path> clashes;
    for (const auto& [output, list] : writers) {
        if (list.size() < 2) continue;
        std::string scores;
        for (const Job* job : list) scores += (scores.empty() ? "" : " and ") + job->scorePath.string();
        result.errors.push_back(fmt::format("{}: {} would both write it", output.string(), scores));
        clashes.insert(output);
    }
    std::erase_if(jobs, [&](const Job& job) { return clashes.count(job.file.output) > 0; });
}

void RunJob(Job& job, const fs::path& outDir) {
    try {
        const Pcm pcm = ToPcm(Render(*job.score, job.variant));
        WriteFile(outDir / job.file.output, EncodeWav(pcm));
        job.file.levels = Measure(pcm);
    } catch (const std::exception& e) {
        job.error = fmt::format("{}: {}", job.file.output.string(), e.what());
    }
}

/// Renders the stale files on a few threads. Each file is rendered whole by one thread, so the bytes are the
/// same however many there are.
void RunJobs(std::vector<Job>& jobs, const fs::path& outDir) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (jobs[i].file.rendered) RunJob(jobs[i], outDir);
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& thread : pool) thread.join();
}

}  // namespace

BakeResult BakeFolder(const fs::path& scoreDir, const fs::path& outDir, fs::file_time_type toolTime) {
    BakeResult result;
    if (!fs::is_directory(scoreDir)) {
        result.errors.push_back(fmt::format("{}: there is no such folder of scores", scoreDir.string()));
        return result;
    }
    std::vector<Job> jobs;
    for (const fs::path& scorePath : FindScores(scoreDir)) {
        try {
            PlanScore(scorePath, fs::relative(scorePath, scoreDir), outDir, toolTime, jobs);
        } catch (const std::exception& e) {
            result.errors.push_back(e.what());
        }
    }
    DropClashes(jobs, result);
    RunJobs(jobs, outDir);
    for (Job& job : jobs) {
        if (job.error.empty()) {
            result.files.push_back(job.file);
        } else {
            result.errors.push_back(job.error);
        }
    }
    return result;
}

}  // namespace Bake
