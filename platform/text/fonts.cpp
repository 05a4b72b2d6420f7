/*
 * Chooses a typeface for a character, shapes text into glyphs with HarfBuzz, and draws glyphs with
 * FreeType or, for emoji, from the PNG pictures in the font. Fonts are reached through load, which
 * opens a file at first use and keeps it. A glyph id from shape means something only together with
 * the face that it was shaped in, so both must go into the request for rasterise. The shaping
 * buffer, the result list and the FreeType library are shared between calls without a lock, so one
 * object must not be used from two threads at once.
 */
#include "platform/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include "platform/content/assets.h"

namespace mg {
namespace {

// Makes a deleter type out of a C release function. It has no state, and unique_ptr does not call
// it for null.
template <class T, auto destroy>
struct Destroy {
    void operator()(T* object) const { destroy(object); }
};
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroy<T, destroy>>;

// Indexed by Face, so the order must match the enum.
constexpr const char* kFiles[] = {"NotoSans-Regular.ttf",
                                  "NotoSans-Bold.ttf",
                                  "NotoSansDevanagari-Regular.ttf",
                                  "NotoSansDevanagari-Bold.ttf",
                                  "NotoSansSymbols2-Regular.ttf",
                                  "NotoSansMath-Regular.ttf",
                                  "NotoColorEmoji.ttf"};

// Emoji are drawn smaller than their font has them, so that they stay within a line.
constexpr float kEmojiScale = 0.92f;
// Unicode variation selectors. They follow a character and ask for its text or its emoji form.
constexpr char32_t kAsText = 0xFE0E;
constexpr char32_t kAsEmoji = 0xFE0F;

// The Devanagari block and its extension.
bool isDevanagari(char32_t code) {
    return (code >= 0x900 && code <= 0x97F) || (code >= 0xA8E0 && code <= 0xA8FF);
}

// Whether it is a colour picture even with no selector after it.
bool isEmojiByDefault(char32_t code) {
    // Holds only characters below 0x1F000. The first, U+231A, is also the lowest, so the
    // comparison below spares ordinary letters the search.
    constexpr std::u32string_view kOlder = U"⌚⌛⏩⏪⏫⏬⏰⏳☔☕♿⚓⚡⚪⚫⚽⚾⛄⛅⛔⛪⛲⛳⛵⛺⛽✅✊✋✨❌❎❓❔❕❗❤➕➖➗⬛⬜⭐⭕";
    return code >= 0x1F000 || (code >= 0x231A && kOlder.find(code) != kOlder.npos);
}

// Besides the emoji selector, an enclosing keycap or a skin tone after a character makes it an
// emoji.
bool makesEmoji(char32_t next) {
    return next == kAsEmoji || next == 0x20E3 || (next >= 0x1F3FB && next <= 0x1F3FF);
}

// With a clear pixel all round, so that the edge stays smooth when the glyph is scaled or turned.
Bitmap framed(int width, int height, auto pixelAt) {
    // A glyph without ink, such as a space, gives an empty bitmap and not a bare frame.
    if (width == 0 || height == 0) return {};
    Bitmap bitmap(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.at(x + 1, y + 1) = pixelAt(x, y);
    }
    return bitmap;
}

// HarfBuzz gives extents in the font's grid units with y up, so a glyph's height is negative and
// is negated for the picture. When there are no extents, the result is empty and corner is left
// untouched.
Bitmap rasteriseEmoji(hb_font_t* font, hb_codepoint_t id, float pixelsPerUnit, Vec2& corner) {
    hb_glyph_extents_t extents;
    if (!hb_font_get_glyph_extents(font, id, &extents)) return {};
    // The call hands over a reference, released on return. The bytes below point into this blob,
    // so it must outlive the decoding.
    const Owned<hb_blob_t, hb_blob_destroy> png(hb_ot_color_glyph_reference_png(font, id));
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(png.get(), &size);

    const auto pixels = [&](hb_position_t units) { return std::round(static_cast<float>(units) * pixelsPerUnit); };
    const Bitmap picture =
        Bitmap::decode({bytes, size})
            .resized(static_cast<int>(pixels(extents.width)), static_cast<int>(pixels(-extents.height)));
    // The extra 1 makes room for the clear frame. With a top 95 pixels above the baseline, y is
    // -96.
    corner = {pixels(extents.x_bearing) - 1, -pixels(extents.y_bearing) - 1};
    return framed(picture.width, picture.height, [&](int x, int y) { return picture.at(x, y); });
}

}  // namespace

struct Fonts::Libraries {
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

// Members are destroyed last to first, so the FreeType face closes before the file bytes that it
// reads from are released.
struct Fonts::Typeface {
    Owned<hb_blob_t, hb_blob_destroy> file;
    Owned<hb_font_t, hb_font_destroy> font;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;  // opened when the first glyph is drawn
    float unit = 0;                             // of the font's own grid, as a fraction of the font size
};

Fonts::Fonts(std::string folder) : folder_(std::move(folder)) {}

// Defined here, where Typeface and Libraries are complete. faces_ is declared after libraries_ and
// so goes first, which closes each FreeType face before its library ends.
Fonts::~Fonts() = default;

// The typefaces are held by pointer, so the reference stays good as long as this object lives.
// Because libraries_ is made here too, shape and rasterise may use it once they have called this.
Fonts::Typeface& Fonts::load(Face face) {
    auto& slot = faces_[static_cast<size_t>(face)];
    if (slot) return *slot;
    if (!libraries_) libraries_ = std::make_unique<Libraries>();

    const std::string path = folder_ + "/" + kFiles[static_cast<size_t>(face)];
    auto typeface = std::make_unique<Typeface>();
    typeface->file.reset(hb_blob_create_from_file(path.c_str()));
    // The font takes its own reference to these tables, so they may be released on return.
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(typeface->file.get(), 0));
    // HarfBuzz gives an empty blob for a file that it cannot open, which shows up as a face
    // without glyphs. The slot is still empty at the throw, so a later call tries again.
    if (hb_face_get_glyph_count(tables.get()) == 0) throw ContentError("Cannot read the font " + path);
    typeface->font.reset(hb_font_create(tables.get()));
    // With 1000 units to the em this is 0.001, or 0.00092 for emoji. Shaping and drawing both use
    // it, so emoji advances shrink along with the pictures.
    typeface->unit = (face == Face::Emoji ? kEmojiScale : 1) / static_cast<float>(hb_face_get_upem(tables.get()));
    slot = std::move(typeface);
    return *slot;
}

bool Fonts::covers(Face face, char32_t code) {
    hb_codepoint_t id = 0;
    return hb_font_get_nominal_glyph(load(face).font.get(), code, &id);
}

// The text must not be empty. Only its first two code points count, the second being a possible
// selector or modifier.
Face Fonts::faceFor(std::span<const char32_t> text, bool bold) {
    const char32_t code = text[0];
    const char32_t next = text.size() > 1 ? text[1] : 0;
    const Face plain = bold ? Face::Bold : Face::Regular;
    // Coverage is tested last, so the emoji file is not opened for a character that does not ask
    // for it.
    if ((makesEmoji(next) || (next != kAsText && isEmojiByDefault(code))) && covers(Face::Emoji, code)) {
        return Face::Emoji;
    }
    if (code < 0x80) return plain;
    if (isDevanagari(code)) return bold ? Face::DevanagariBold : Face::Devanagari;
    // The order is the preference. Emoji comes last, so even a character marked as text may end up
    // there if no other face has it.
    for (const Face face : {plain, Face::Symbols, Face::Math, Face::Emoji}) {
        if (covers(face, code)) return face;
    }
    return plain;
}

std::span<const ShapedGlyph> Fonts::shape(Face face, std::span<const char32_t> text) {
    const Typeface& typeface = load(face);
    hb_buffer_t* buffer = libraries_->buffer.get();
    const int length = static_cast<int>(text.size());
    const bool devanagari = face == Face::Devanagari || face == Face::DevanagariBold;
    hb_buffer_clear_contents(buffer);
    // Clusters are numbered by index into text, which is what becomes ShapedGlyph::source.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    // Clearing the buffer also dropped its direction and script, so they are set for every call.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, devanagari ? HB_SCRIPT_DEVANAGARI : HB_SCRIPT_LATIN);
    // Without Latin ligatures the caret can stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // The last argument is the number of features: the ligature switch applies to the two Latin
    // faces, and the others shape with their defaults.
    hb_shape(typeface.font.get(), buffer, &noLigatures, face == Face::Regular || face == Face::Bold ? 1 : 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto scaled = [&](hb_position_t units) { return static_cast<float>(units) * typeface.unit; };
    shaped_.clear();
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph id, which fits 16 bits in these fonts. An advance
        // of 600 units in a grid of 1000 becomes 0.6, or 12 pixels at size 20.
        shaped_.push_back({static_cast<uint16_t>(glyphs[i].codepoint),
                           static_cast<int>(glyphs[i].cluster),
                           scaled(places[i].x_advance),
                           {scaled(places[i].x_offset), scaled(places[i].y_offset)}});
    }
    return shaped_;
}

// Any failure of FreeType gives an empty bitmap and leaves corner as it was.
Bitmap Fonts::rasterise(const GlyphRequest& request, Vec2& corner) {
    Typeface& typeface = load(request.face);
    if (request.face == Face::Emoji) {
        // Emoji ignore the request's shift, outline and hinting.
        return rasteriseEmoji(typeface.font.get(), request.id, request.size * typeface.unit, corner);
    }

    if (!libraries_->freeType) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) return {};
        libraries_->freeType.reset(library);
    }
    if (!typeface.outlines) {
        unsigned size = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(typeface.file.get(), &size));
        FT_Face opened = nullptr;
        // FreeType reads from these bytes without copying them, so the blob has to stay alive as
        // long as the face.
        if (FT_New_Memory_Face(libraries_->freeType.get(), bytes, size, 0, &opened) != 0) return {};
        typeface.outlines.reset(opened);
    }

    // FreeType's 26.6 fixed point: a shift of 0.25 pixels becomes 16.
    const auto sixtyFourths = [](float pixels) { return std::lround(pixels * 64); };
    FT_Face face = typeface.outlines.get();
    // Light hinting moves points only up and down, which leaves the spacing as it was measured.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (request.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    // At 72 dots per inch a point is a pixel, and a width of 0 means the same as the height.
    if (FT_Set_Char_Size(face, 0, sixtyFourths(request.size), 72, 72) != 0) return {};
    if (FT_Load_Glyph(face, request.id, flags) != 0) return {};
    // Shifted after loading, so hinting does not undo it, and before FT_Get_Glyph copies the
    // outline.
    FT_Outline_Translate(&face->glyph->outline, sixtyFourths(request.shift), 0);

    // Each step replaces the glyph when it succeeds and leaves it when it fails.
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (FT_Stroker pen = nullptr; request.outline > 0 && FT_Stroker_New(libraries_->freeType.get(), &pen) == 0) {
        FT_Stroker_Set(pen, sixtyFourths(request.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph stroked = glyph;
        // The first flag takes the outer border, which gives a grown solid shape and not a ring.
        // The second frees the glyph that is replaced. If stroking fails, the plain shape is
        // drawn.
        if (FT_Glyph_StrokeBorder(&stroked, pen, false, true) == 0) glyph = stroked;
        FT_Stroker_Done(pen);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes ownership only now, because the steps above may swap the pointer, and before the
    // check, so that a failed glyph is freed too.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
    if (!rendered) return {};

    const FT_BitmapGlyphRec& image = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    corner = {static_cast<float>(image.left - 1), static_cast<float>(-image.top - 1)};
    return framed(static_cast<int>(image.bitmap.width), static_cast<int>(image.bitmap.rows), [&](int x, int y) {
        // Rows may be padded, so they are pitch bytes apart and not width. Coverage fills all four
        // channels, which is white premultiplied by its alpha.
        const uint8_t coverage = image.bitmap.buffer[y * image.bitmap.pitch + x];
        return Pixel{coverage, coverage, coverage, coverage};
    });
}

}  // namespace mg
