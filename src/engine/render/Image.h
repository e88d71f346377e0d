#pragma once
// Pixels in memory: decoding and encoding PNG and JPEG.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// An RGBA8 picture, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    bool Empty() const { return width <= 0 || height <= 0; }
    /// Decodes a PNG or JPEG file; an empty image (and a log line) when it cannot.
    static Image Load(const std::filesystem::path& file);
    static Image Decode(const uint8_t* data, size_t size);
    /// Flips the rows (GL reads from the bottom).
    void FlipVertically();
    /// The next smaller mipmap level, half as wide and high (at least 1): each pixel is the mean of the 2x2 pixels
    /// it covers; an odd last column or row is averaged into the pixels beside it.
    Image HalfSize() const;
    bool SavePng(const std::filesystem::path& file) const;
    /// Quality 1 to 100.
    bool SaveJpeg(const std::filesystem::path& file, int quality = 90) const;
    std::vector<uint8_t> EncodeJpeg(int quality = 90) const;
};
