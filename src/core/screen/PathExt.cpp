/*
 * Folds the parts into one path with the standard library's operator, which adds separators only
 * where they are needed.
 */
#include "core/screen/PathExt.h"

#include <filesystem>
#include <stdexcept>

namespace PathExt {

std::string Combine(std::initializer_list<std::string> args) {
    if (args.size() == 0) throw std::invalid_argument("PathExt::Combine needs at least one part");
    std::filesystem::path result;
    for (const std::string& part : args) result /= part;
    return result.string();
}

}  // namespace PathExt
