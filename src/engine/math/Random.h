#pragma once
// The one seedable random source of the game.

#include <cstdint>

/// A small, fast generator (xoshiro128**) behind static calls, so that a seed makes the whole game repeatable.
class Random {
public:
    static void Seed(uint64_t seed);
    /// An integer in [min, max); `min` when the range is empty.
    static int Range(int min, int max);
    /// A float in [min, max]; `min` when the range is empty.
    static float Range(float min, float max);
    /// A float in [0, 1].
    static float Value();

private:
    static uint32_t Next();
};
