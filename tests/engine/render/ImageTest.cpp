// Mipmap levels made on the processor: sizes and the mean of the pixels each one covers.

#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace {

/// A one-channel picture from rows of values (the same in red, green, blue and alpha).
Image Grey(int width, int height, const std::vector<int>& values) {
    Image image;
    image.width = width;
    image.height = height;
    for (int v : values)
        for (int c = 0; c < 4; ++c) image.pixels.push_back(static_cast<uint8_t>(v));
    return image;
}

std::vector<int> Reds(const Image& image) {
    std::vector<int> reds;
    for (size_t i = 0; i < image.pixels.size(); i += 4) reds.push_back(image.pixels[i]);
    return reds;
}

TEST(ImageTest, HalfSizeAveragesTheBlockEachPixelCovers) {
    struct Case {
        const char* what;
        Image source;
        int width, height;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"even", Grey(4, 2, {0, 100, 10, 20, 200, 100, 30, 40}), 2, 1, {100, 25}},
        // The odd last column joins the pixel beside it: all six pixels make the one.
        {"odd width", Grey(3, 2, {0, 30, 90, 60, 90, 120}), 1, 1, {65}},
        {"a column", Grey(1, 4, {0, 10, 20, 31}), 1, 2, {5, 26}},
        {"a pixel", Grey(1, 1, {77}), 1, 1, {77}},
    };
    for (const Case& c : cases) {
        Image half = c.source.HalfSize();
        EXPECT_EQ(half.width, c.width) << c.what;
        EXPECT_EQ(half.height, c.height) << c.what;
        EXPECT_EQ(Reds(half), c.expected) << c.what;
        EXPECT_EQ(half.pixels[3], c.expected.front()) << c.what << ": alpha is averaged too";
    }
}

}  // namespace
