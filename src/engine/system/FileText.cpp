/*
 * Copies a file's whole stream buffer into a string.
 */
#include "engine/system/FileText.h"

#include <fstream>
#include <sstream>

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, yet still gives an empty string, not "none".
    text << in.rdbuf();
    return std::move(text).str();
}
