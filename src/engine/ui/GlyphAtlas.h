#pragma once
// Glyph bitmaps packed into single-channel textures at the sizes text asks for.

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class Font;
class Texture;

/// Renders glyphs on first use and packs them on shelves in 1024-pixel pages. Needs a current GL context.
class GlyphAtlas {
public:
    /// Where a packed glyph is: its page, its texture coordinates (top row at the smaller v) and its bitmap's size
    /// and offset from the pen, pixels.
    struct Entry {
        unsigned texture = 0;
        Rect uv;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Entry& Get(const Font& font, uint32_t glyph, int pixelSize);
    /// Between frames: starts afresh when the pages have grown past their budget.
    void TrimIfFull();
    size_t GlyphCount() const { return m_entries.size(); }

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        int shelfTop = 0;
        int shelfHeight = 0;
        int cursor = 0;
    };
    struct Key {
        const Font* font;
        uint32_t glyph;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    bool Pack(Page& page, int width, int height, int& x, int& y) const;
    Page& NewPage();

    std::vector<Page> m_pages;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
};
