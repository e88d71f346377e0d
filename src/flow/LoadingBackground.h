#pragma once
// The loading screen's background pictures, drawn from a short recipe instead of stored as images.

#include "engine/assets/ConfigAsset.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Image;
class Texture;

/// A configuration asset that paints a calm, geometric picture: a gradient sky, a low sun and rows of blocks that
/// dissolve into the haze towards the horizon. The picture is painted when first asked for and can be released.
class LoadingBackground : public ConfigAsset {
public:
    static void Describe(Type<LoadingBackground>& type);

    /// One row of blocks, nearer rows later in the list.
    struct Skyline {
        static void Describe(Type<Skyline>& type);
        Color m_color{0.5f, 0.5f, 0.6f, 1};
        /// Fractions of the picture's height from the bottom.
        float m_baseline = 0.3f;
        float m_minHeight = 0.05f;
        float m_maxHeight = 0.2f;
        /// Fractions of the picture's width.
        float m_minWidth = 0.05f;
        float m_maxWidth = 0.15f;
        /// Fraction of the blocks' width left as gaps between them.
        float m_gap = 0.2f;
        uint32_t m_seed = 1;
    };

    /// The picture; none without a graphics context.
    Texture* Picture();
    /// Frees the picture's texture; the next Picture paints it again.
    void ReleasePicture();
    /// Paints the picture into pixels (rows from the top).
    Image Paint() const;

    int m_width = 270;
    int m_height = 480;
    Color m_skyTop{0.45f, 0.62f, 0.9f, 1};
    Color m_skyBottom{0.95f, 0.85f, 0.85f, 1};
    Color m_sun{1, 0.95f, 0.85f, 1};
    /// Centre as fractions of the picture (from the bottom left), radius as a fraction of its width.
    Vec2 m_sunCenter{0.7f, 0.55f};
    float m_sunRadius = 0.12f;
    std::vector<Skyline> m_skylines;

private:
    std::unique_ptr<Texture> m_picture;
};
