/*
 * Samples the random ranges and gradients used by particle settings, and converts ranges to and
 * from scene data. Reading accepts a short constant form as well as explicit ends, and writing
 * picks the constant form when both ends are equal.
 */
#include "engine/particles/ParticleValues.h"

#include "engine/math/Random.h"
#include "engine/scene/Type.h"

float FloatRange::Sample() const {
    // Equal ends draw no random number, so a constant setting does not advance the random
    // sequence.
    return min == max ? min : Random::Range(min, max);
}

Color ColorRange::Sample() const {
    // One random number serves all channels, so the result lies on the straight blend: black to
    // white gives only greys.
    return min == max ? min : Color::Lerp(min, max, Random::Value());
}

void GradientKey::Describe(Type<GradientKey>& type) {
    type.Field("time", &GradientKey::time).Field("color", &GradientKey::color);
}

void Gradient::Describe(Type<Gradient>& type) {
    type.Field("keys", &Gradient::keys);
}

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return {1, 1, 1, 1};
    if (t <= keys.front().time) return keys.front().color;
    // The first key at or after t ends the segment. With keys at 0.2 and 0.6, t = 0.3 blends by
    // 0.1 / 0.4 = 0.25. Two keys at the same time make a hard step, and t exactly there takes the
    // first one's colour.
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const GradientKey& a = keys[i - 1];
            const GradientKey& b = keys[i];
            float span = b.time - a.time;
            return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
        }
    return keys.back().color;
}

Gradient Gradient::Between(const Color& from, const Color& to) {
    Gradient g;
    g.keys = {{0, from}, {1, to}};
    return g;
}

void FieldTraits<FloatRange>::Read(FloatRange& v, const Data& d, ReadContext& ctx) {
    if (d.IsScalar()) {
        v = FloatRange(static_cast<float>(detail::ReadFloat(d, ctx)));
    } else if (d.IsList()) {
        float pair[2];
        detail::ReadFloats(d, ctx, pair, 2, "range");
        v = FloatRange(pair[0], pair[1]);
    } else if (d.IsMap()) {
        // A missing end keeps its present value: {max: 4} read into a constant 1 gives 1 to 4.
        if (const Data* lo = d.Find("min")) v.min = static_cast<float>(detail::ReadFloat(*lo, ctx));
        if (const Data* hi = d.Find("max")) v.max = static_cast<float>(detail::ReadFloat(*hi, ctx));
    }
}

Data FieldTraits<FloatRange>::Write(const FloatRange& v, WriteContext&) {
    if (v.min == v.max) return Data::Float(v.min);
    // Reads two floats starting at min, so max must stay declared directly after it.
    return detail::WriteFloats(&v.min, 2);
}

void FieldTraits<ColorRange>::Read(ColorRange& v, const Data& d, ReadContext& ctx) {
    if (d.IsMap()) {
        if (const Data* lo = d.Find("min")) v.min = detail::ReadColor(*lo, ctx);
        if (const Data* hi = d.Find("max")) v.max = detail::ReadColor(*hi, ctx);
    } else if (!d.IsNull()) {
        // A single colour sets both ends; null leaves the value as it was.
        v = ColorRange(detail::ReadColor(d, ctx));
    }
}

Data FieldTraits<ColorRange>::Write(const ColorRange& v, WriteContext&) {
    if (v.min == v.max) return detail::WriteFloats(&v.min.r, 4);
    Data out = Data::Map();
    out["min"] = detail::WriteFloats(&v.min.r, 4);
    out["max"] = detail::WriteFloats(&v.max.r, 4);
    return out;
}
