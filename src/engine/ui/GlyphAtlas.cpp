/*
 * Caches rendered glyphs by font, glyph and pixel size. Get renders a missing one, packs it into
 * the last page and uploads it, opening a new page when that one is full. TrimIfFull drops pages
 * and entries together.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/system/Log.h"
#include "engine/ui/Font.h"

#include <functional>

namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // empty pixels around each glyph, so that linear filtering never bleeds
constexpr int kPageBudget = 4;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.font);
    h ^= std::hash<uint64_t>()((static_cast<uint64_t>(k.glyph) << 16) ^ static_cast<uint64_t>(k.size)) +
         0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Page& GlyphAtlas::NewPage() {
    std::vector<uint8_t> zeros(static_cast<size_t>(kPageSize) * kPageSize, 0);
    m_pages.push_back(Page{Texture::Alpha(kPageSize, kPageSize, zeros.data())});
    return m_pages.back();
}

// Fills a shelf from left to right, then opens the next above the tallest glyph so far. On a new
// page a 20 by 30 glyph lands at (1, 1) and moves the cursor to 21, so its neighbour starts at x
// 22; the next shelf's glyphs start at y 33.
bool GlyphAtlas::Pack(Page& page, int width, int height, int& x, int& y) const {
    if (page.cursor + width + kPadding > kPageSize) {
        page.shelfTop += page.shelfHeight + kPadding;
        page.shelfHeight = 0;
        page.cursor = 0;
    }
    if (page.shelfTop + height + kPadding > kPageSize) return false;
    x = page.cursor + kPadding;
    y = page.shelfTop + kPadding;
    page.cursor += width + kPadding;
    page.shelfHeight = std::max(page.shelfHeight, height + kPadding);
    return true;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, uint32_t glyph, int pixelSize) {
    // The font's address is its identity, so a font must outlive its entries here.
    Key key{&font, glyph, pixelSize};
    if (auto it = m_entries.find(key); it != m_entries.end()) return it->second;
    Font::Bitmap bitmap = font.Render(glyph, pixelSize);
    Entry entry{0, {}, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    // Empty glyphs such as spaces, and those too large for a page, are cached with texture 0.
    if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width < kPageSize && bitmap.height < kPageSize) {
        int x = 0, y = 0;
        if (m_pages.empty() || !Pack(m_pages.back(), bitmap.width, bitmap.height, x, y)) {
            Pack(NewPage(), bitmap.width, bitmap.height, x, y);
        }
        Page& page = m_pages.back();
        page.texture->Update(x, y, bitmap.width, bitmap.height, bitmap.pixels.data());
        float size = static_cast<float>(kPageSize);
        entry.texture = page.texture->Handle();
        entry.uv = {static_cast<float>(x) / size, static_cast<float>(y) / size, static_cast<float>(bitmap.width) / size,
                    static_cast<float>(bitmap.height) / size};
    }
    return m_entries.emplace(key, entry).first->second;
}

void GlyphAtlas::TrimIfFull() {
    if (static_cast<int>(m_pages.size()) <= kPageBudget) return;
    Log::Info("glyph atlas: {} pages in use, starting afresh", m_pages.size());
    m_pages.clear();
    // Entries hold texture handles and coordinates of the pages just freed, so they go too.
    // References returned by Get end here.
    m_entries.clear();
}
