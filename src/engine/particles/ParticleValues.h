#pragma once
// Values of particle settings: a number or a colour that is constant or drawn at random between two, and a
// colour gradient over a particle's life.

#include "engine/math/Math.h"
#include "engine/scene/FieldTraits.h"

#include <vector>

/// Constant when min equals max; otherwise each particle draws uniformly between them.
/// In data: `3`, `[2, 4]` or `{min: 2, max: 4}`.
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Sample() const;
    bool operator==(const FloatRange&) const = default;
};

/// A colour, or a random blend between two. In data: a colour, or `{min: colour, max: colour}`.
struct ColorRange {
    Color min{1, 1, 1, 1};
    Color max{1, 1, 1, 1};

    ColorRange() = default;
    ColorRange(const Color& constant) : min(constant), max(constant) {}
    ColorRange(const Color& lo, const Color& hi) : min(lo), max(hi) {}
    Color Sample() const;
    bool operator==(const ColorRange&) const = default;
};

struct GradientKey {
    static void Describe(Type<GradientKey>& type);
    /// 0 at birth, 1 at death.
    float time = 0;
    Color color{1, 1, 1, 1};
    bool operator==(const GradientKey&) const = default;
};

/// Colour over a span of 0..1: linear between keys sorted by time, clamped outside them, white when empty.
struct Gradient {
    static void Describe(Type<Gradient>& type);
    std::vector<GradientKey> keys;

    Color Evaluate(float t) const;
    /// From one colour to another.
    static Gradient Between(const Color& from, const Color& to);
};

template <>
struct FieldTraits<FloatRange> : ValueTraits<FloatRange> {
    static void Read(FloatRange& v, const Data& d, ReadContext& ctx);
    static Data Write(const FloatRange& v, WriteContext& ctx);
};

template <>
struct FieldTraits<ColorRange> : ValueTraits<ColorRange> {
    static void Read(ColorRange& v, const Data& d, ReadContext& ctx);
    static Data Write(const ColorRange& v, WriteContext& ctx);
};
