/*
 * Keeps the marked patterns in one list, created on first use so that registration order cannot
 * matter.
 */
#include "engine/assets/ResourcePatterns.h"

namespace {

std::vector<ResourcePattern>& Patterns() {
    static std::vector<ResourcePattern> patterns;
    return patterns;
}

}  // namespace

void ResourcePatterns::Add(ResourcePattern pattern) {
    Patterns().push_back(std::move(pattern));
}

const std::vector<ResourcePattern>& ResourcePatterns::All() {
    return Patterns();
}
