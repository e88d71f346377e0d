/*
 * Keeps a registry of named fonts and reads their glyph data through FreeType. Find loads a font
 * file on first use and remembers a failure; Register replaces an entry and sets the old font
 * aside, so pointers to it stay valid until the program ends. A Font owns its FreeType face, and
 * that face needs the shared library object for as long as it lives. Metrics and advances are kept
 * in ems, while Render makes bitmaps at a pixel size.
 */
#include "engine/ui/Font.h"

#include "engine/system/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <map>

namespace {

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

// One name in the registry. The font stays null until Find asks for it, and failed stops further
// attempts after the first.
struct Entry {
    std::string file;
    int faceIndex = 0;
    std::unique_ptr<Font> font;
    bool failed = false;
};

/// FreeType and the fonts made with it, in one place so that the fonts go first when the program ends.
struct Fonts {
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library;
    std::map<std::string, Entry, std::less<>> registry;
    /// Fonts replaced by Register that text laid out earlier may still point at.
    std::vector<std::unique_ptr<Font>> retired;

    Fonts() {
        FT_Library raw = nullptr;
        if (FT_Init_FreeType(&raw) != 0) Log::Error("fonts: FreeType cannot start");
        // After a failed start this holds null, and Load then refuses every font.
        library.reset(raw);
        const std::string manrope = "/usr/share/fonts/truetype/manrope/Manrope-";
        for (const char* weight : {"ExtraLight", "Light", "Regular", "Medium", "SemiBold", "Bold", "ExtraBold"})
            registry[weight].file = manrope + weight + ".ttf";
        registry["Chinese"].file = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
        registry["Icons"].file =
            "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";
    }
    ~Fonts() {
        // FT_Done_Face has to run while the library still exists; this body finishes before the
        // library member is destroyed.
        retired.clear();
        registry.clear();
    }
};

Fonts& TheFonts() {
    static Fonts fonts;
    return fonts;
}

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font* Font::Find(std::string_view name) {
    auto& registry = TheFonts().registry;
    auto it = registry.find(name);
    if (it == registry.end()) {
        Log::Error("fonts: no font is named '{}'", name);
        // Leaves a failed entry under the unknown name, so later lookups return null without
        // logging again. Register can still fill it in.
        registry[std::string(name)].failed = true;
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.font && !entry.failed) {
        entry.font = Load(it->first, entry.file, entry.faceIndex);
        entry.failed = !entry.font;
    }
    return entry.font.get();
}

void Font::Register(std::string name, std::string file, int faceIndex) {
    Fonts& fonts = TheFonts();
    Entry& entry = fonts.registry[std::move(name)];
    if (entry.font) fonts.retired.push_back(std::move(entry.font));
    // Nothing is read here. Clearing failed lets the next Find try the new file, even if the name
    // failed before.
    entry = Entry{std::move(file), faceIndex, nullptr, false};
}

std::unique_ptr<Font> Font::Load(const std::string& name, const std::string& file, int faceIndex) {
    auto face = std::make_unique<Face>();
    FT_Library library = TheFonts().library.get();
    // On failure the face pointer stays null, and the Face destructor skips it.
    if (!library || FT_New_Face(library, file.c_str(), faceIndex, &face->face) != 0) {
        Log::Error("fonts: cannot read '{}' for the font '{}'", file, name);
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(name, std::move(face)));
}

Font::Font(std::string name, std::unique_ptr<Face> face) : m_name(std::move(name)), m_face(std::move(face)) {
    FT_Face f = m_face->face;
    // Bitmap-only faces may report no em size, so 1000 stands in to avoid dividing by zero. They
    // also keep the default metrics from the header.
    float em = static_cast<float>(f->units_per_EM > 0 ? f->units_per_EM : 1000);
    if (FT_IS_SCALABLE(f)) {
        // Font units over the em size: an ascender of 1900 in a 2000-unit em becomes 0.95.
        m_ascender = static_cast<float>(f->ascender) / em;
        m_descender = static_cast<float>(f->descender) / em;
        m_lineHeight = static_cast<float>(f->height) / em;
    }
    FT_Select_Charmap(f, FT_ENCODING_UNICODE);
}

Font::~Font() = default;

uint32_t Font::GlyphIndex(char32_t codepoint) const {
    if (auto it = m_indices.find(codepoint); it != m_indices.end()) return it->second;
    uint32_t index = FT_Get_Char_Index(m_face->face, codepoint);
    // A missing glyph's 0 is cached too, so FreeType is asked once for each code point.
    m_indices[codepoint] = index;
    return index;
}

float Font::Advance(uint32_t glyph) const {
    if (auto it = m_advances.find(glyph); it != m_advances.end()) return it->second;
    FT_Face f = m_face->face;
    FT_Fixed advance = 0;
    // Unscaled advances come in font units, free of pixel rounding: 600 in a 1000-unit em is 0.6
    // ems, or 12 pixels at size 20.
    FT_Get_Advance(f, glyph, FT_LOAD_NO_SCALE, &advance);
    float ems = static_cast<float>(advance) / static_cast<float>(f->units_per_EM > 0 ? f->units_per_EM : 1000);
    m_advances[glyph] = ems;
    return ems;
}

// Any FreeType failure returns an empty bitmap. The face's size and glyph slot are overwritten by
// each call, so the pixels are copied out before returning.
Font::Bitmap Font::Render(uint32_t glyph, int pixelSize) const {
    Bitmap out;
    FT_Face f = m_face->face;
    if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    // Light hinting sharpens horizontal stems without moving glyphs off their unhinted advances.
    if (FT_Load_Glyph(f, glyph, FT_LOAD_TARGET_LIGHT) != 0) return out;
    if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_LIGHT) != 0) return out;
    const FT_Bitmap& bitmap = f->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = f->glyph->bitmap_left;
    out.top = f->glyph->bitmap_top;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // FreeType's rows may be padded, so the source steps by pitch while the output is packed
        // at exactly the width.
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + out.width, out.pixels.begin() + static_cast<ptrdiff_t>(row) * out.width);
    }
    return out;
}
