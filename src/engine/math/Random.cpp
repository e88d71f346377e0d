/*
 * Draws numbers from one shared state of four words that each draw advances. A repeatable run
 * therefore needs the same seed and the same order of draws across all callers.
 */
#include "engine/math/Random.h"

namespace {

uint32_t g_state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x8AED2A6Bu};

uint32_t Rotl(uint32_t x, int k) {
    // k must lie in 1..31, as a shift by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    g_state[0] = static_cast<uint32_t>(a);
    g_state[1] = static_cast<uint32_t>(a >> 32);
    g_state[2] = static_cast<uint32_t>(b);
    // The set bit keeps the state from being all zero, from which Next would return 0 forever.
    g_state[3] = static_cast<uint32_t>(b >> 32) | 1u;
}

uint32_t Random::Next() {
    uint32_t result = Rotl(g_state[1] * 5, 7) * 9;
    uint32_t t = g_state[1] << 9;
    g_state[2] ^= g_state[0];
    g_state[3] ^= g_state[1];
    g_state[1] ^= g_state[2];
    g_state[0] ^= g_state[3];
    g_state[2] ^= t;
    g_state[3] = Rotl(g_state[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * Value();
}

float Random::Value() {
    // The top 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}
