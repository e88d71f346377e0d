/*
 * Turns PNG and JPEG bytes into RGBA8 pixels and back through stb, and flips or halves pictures in
 * memory. Load reads a whole file and hands its bytes to Decode, which forces four channels, so
 * the other methods can count on rows of width * 4 bytes. SaveJpeg likewise writes what EncodeJpeg
 * returns. Failure shows as an empty image, an empty byte vector or false.
 */
#include "engine/render/Image.h"

#include "engine/system/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>

Image Image::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        Log::Error("cannot read the picture {}", file.string());
        return {};
    }
    Image image = Decode(bytes.data(), bytes.size());
    // stb keeps only its latest failure reason, so it is read before another decode can run.
    if (image.Empty()) Log::Error("cannot decode the picture {}: {}", file.string(), stbi_failure_reason());
    return image;
}

Image Image::Decode(const uint8_t* data, size_t size) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks stb for RGBA whatever the file holds; `channels` receives the file's own
    // count.
    stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!decoded) return {};
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(decoded, decoded + static_cast<size_t>(w) * h * 4);
    stbi_image_free(decoded);
    return image;
}

// Swaps rows from both ends towards the middle through one spare row. With height 5, rows 0 and 4,
// then 1 and 3 trade places, and row 2 stays.
void Image::FlipVertically() {
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> temp(row);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + y * row;
        uint8_t* b = pixels.data() + (height - 1 - y) * row;
        std::memcpy(temp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, temp.data(), row);
    }
}

Image Image::HalfSize() const {
    Image half;
    half.width = std::max(1, width / 2);
    half.height = std::max(1, height / 2);
    half.pixels.resize(static_cast<size_t>(half.width) * half.height * 4);
    // Source columns [x0, x1) of each target column: the last one takes the odd column left over.
    auto span = [](int i, int target, int source) {
        // Width 5 halves to 2: column 0 averages source columns [0, 2) and column 1 takes [2, 5).
        // The lower bound on the end keeps a range from being empty, which would make `count`
        // zero.
        int from = source * i / target;
        int to = i + 1 == target ? source : source * (i + 1) / target;
        return std::pair{from, std::max(to, from + 1)};
    };
    for (int y = 0; y < half.height; ++y) {
        auto [y0, y1] = span(y, half.height, height);
        for (int x = 0; x < half.width; ++x) {
            auto [x0, x1] = span(x, half.width, width);
            unsigned sum[4] = {};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += pixels[(static_cast<size_t>(sy) * width + sx) * 4 + c];
            const unsigned count = static_cast<unsigned>((x1 - x0) * (y1 - y0));
            uint8_t* out = &half.pixels[(static_cast<size_t>(y) * half.width + x) * 4];
            // Adding half the count rounds to the nearest value: a sum of 10 over 4 pixels gives
            // (10 + 2) / 4 = 3, where plain division gives 2.
            for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return half;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    if (Empty()) return false;
    return stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

namespace {
// stb delivers the JPEG in several chunks; `context` is the vector that EncodeJpeg passed in, and
// appending keeps them in order.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<uint8_t> Image::EncodeJpeg(int quality) const {
    std::vector<uint8_t> out;
    if (!Empty()) stbi_write_jpg_to_func(AppendBytes, &out, width, height, 4, pixels.data(), quality);
    return out;
}

bool Image::SaveJpeg(const std::filesystem::path& file, int quality) const {
    std::vector<uint8_t> bytes = EncodeJpeg(quality);
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that did not open also ends as false, since writing to a failed stream leaves it
    // failed.
    return static_cast<bool>(out);
}
