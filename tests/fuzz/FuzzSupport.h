#pragma once
// What the fuzz targets share: a scratch data folder per process, whole-file reads and writes, and a check that
// ends the process (libFuzzer then keeps the input that broke it).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Fuzz {

/// A folder of this process's own under the temporary folder, emptied on each call.
inline std::filesystem::path FreshFolder(const char* name) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("tg-fuzz-") + name + "-" + std::to_string(::getpid()));
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Ends the process with `what` when `holds` is false.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

/// True when `text` is well-formed UTF-8 (the saved records' writer replaces anything else by U+FFFD).
inline bool ValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

/// The game's content folder in the source tree.
inline std::filesystem::path Assets() {
    return std::filesystem::path(TG_SOURCE_ROOT) / "assets";
}

}  // namespace Fuzz
