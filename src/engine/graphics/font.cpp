/*
 * Wraps a FreeType face: characters become glyph indices with size-independent metrics, and glyph
 * requests become white rasters with coverage in alpha. Rasterising loads the glyph into the
 * face's single slot, alters that outline in place, sizes a raster around it and then renders into
 * it. Each request therefore overwrites the slot that the one before used. Ink requests also go
 * through the stroker, which grows the letter's edge.
 */
#include "engine/graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

#include "engine/application.h"

namespace engine {
namespace {

// Makes a FreeType release function part of the pointer's type, so the handles can live in a
// unique_ptr.
template <typename Handle, auto Release>
struct Releaser {
    void operator()(Handle handle) const { Release(handle); }
};
template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Handle, Release>>;

/// FreeType measures in 64ths of a pixel.
FT_Pos to_fixed(float pixels) {
    return std::lround(pixels * 64);
}
// The shift rounds down for negatives too: -1 gives -1, where dividing by 64 would give 0.
int floor_to_pixels(FT_Pos fixed) {
    return static_cast<int>(fixed >> 6);
}
// Exact pixels stay as they are: 64 gives 1, while 65 gives 2.
int ceil_to_pixels(FT_Pos fixed) {
    return static_cast<int>((fixed + 63) >> 6);
}

/// Adds the shape, moved down by `drop`, to the coverage that the raster already has.
void cover(FT_Library library, FT_Outline& shape, FT_Pos drop, GlyphRaster& raster) {
    FT_Raster_Params params{};
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    // Clipping keeps the spans inside the bitmap, whose `at` does not check its arguments.
    params.clip_box = {raster.left, raster.top - raster.bitmap.height, raster.left + raster.bitmap.width, raster.top};
    params.user = &raster;
    params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        GlyphRaster& target = *static_cast<GlyphRaster*>(user);
        for (const FT_Span* span = spans; span != spans + count; ++span) {
            // FreeType's rows count upwards and the bitmap's downwards: with top at 10, row 9
            // lands in bitmap row 0 and row 0 in bitmap row 9.
            Rgba* texel = &target.bitmap.at(span->x - target.left, target.top - 1 - y);
            // Taking the larger coverage lets overlapping shapes merge without adding up or
            // overflowing.
            for (int i = 0; i < span->len; ++i) texel[i].a = std::max(texel[i].a, span->coverage);
        }
    };
    FT_Outline_Translate(&shape, 0, -drop);
    FT_Outline_Render(library, &shape, &params);
    // Moved back, because cover_grown renders the same outline again at another offset.
    FT_Outline_Translate(&shape, 0, drop);
}

/// A clear raster that holds `shape` grown by `reach` and dropped by `drop`, with a blank texel all round for
/// filtering.
GlyphRaster make_raster(const FT_Outline& shape, FT_Pos reach, FT_Pos drop) {
    FT_BBox box;
    FT_Outline_Get_CBox(&shape, &box);
    const int left = floor_to_pixels(box.xMin - reach) - 1;
    const int right = ceil_to_pixels(box.xMax + reach) + 1;
    const int top = ceil_to_pixels(box.yMax + reach) + 1;
    // With y up, the drop extends the bottom alone.
    const int bottom = floor_to_pixels(box.yMin - reach - drop) - 1;
    // The texels start white with zero alpha because `cover` writes nothing but alpha.
    return {Bitmap(right - left, top - bottom, {255, 255, 255, 0}), left, top};
}

}  // namespace

// Members are destroyed in reverse order, so the stroker and the face go before the library they
// were made from. Keep the library first.
struct Font::Face {
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;

    float to_ems(FT_Pos font_units) const { return static_cast<float>(font_units) / face->units_per_EM; }

    /// Covers the raster with the loaded glyph, grown by `reach` with round corners.
    void cover_grown(FT_Pos reach, FT_Pos drop, GlyphRaster& raster) const {
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) return;
        FT_Stroker_Set(stroker.get(), reach, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker.get(), true);
        // Owned only now, since stroking replaces the glyph and frees the one passed in.
        const Owned<FT_Glyph, FT_Done_Glyph> stroked(glyph);
        for (const FT_Pos offset : {FT_Pos{0}, drop}) {
            cover(library.get(), reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, offset, raster);
            // The stroke is a band along the edge, which can leave the middle of a thick stem
            // empty; the letter itself fills it.
            cover(library.get(), face->glyph->outline, offset, raster);
        }
    }
};

Font::Font() : Font(app().asset_path("fonts/Lato-Black.ttf")) {}

Font::Font(const std::filesystem::path& path) : face_(std::make_unique<Face>()) {
    const auto check = [&](FT_Error error) {
        if (error != 0) throw FatalError("cannot read the font " + path.string());
    };
    // Each handle is owned as soon as it exists, so a later failure releases the earlier ones.
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    face_->library.reset(library);
    FT_Face face = nullptr;
    check(FT_New_Face(library, path.c_str(), 0, &face));
    face_->face.reset(face);
    FT_Stroker stroker = nullptr;
    check(FT_Stroker_New(library, &stroker));
    face_->stroker.reset(stroker);
}

// Defined here because destroying the unique_ptr needs the complete Face.
Font::~Font() = default;

Font::Metrics Font::metrics(char32_t code) {
    // Each character is measured once. One that the font lacks gets glyph 0, FreeType's missing
    // glyph, and is cached likewise.
    const auto [entry, is_new] = metrics_.try_emplace(code);
    if (is_new) {
        const FT_UInt glyph = FT_Get_Char_Index(face_->face.get(), code);
        FT_Fixed advance = 0;
        FT_Get_Advance(face_->face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
        entry->second = {glyph, face_->to_ems(advance)};
    }
    return entry->second;
}

float Font::kerning(std::uint32_t left_glyph, std::uint32_t right_glyph) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face_->face.get(), left_glyph, right_glyph, FT_KERNING_UNSCALED, &kerning);
    return face_->to_ems(kerning.x);
}

GlyphRaster Font::rasterise(const GlyphRequest& request) {
    FT_Face face = face_->face.get();
    constexpr FT_UInt kPointsPerInch = 72;  // Makes a point one pixel.
    if (FT_Set_Char_Size(face, 0, to_fixed(request.pixel_size), kPointsPerInch, kPointsPerInch) != 0) return {};
    if (FT_Load_Glyph(face, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& shape = face->glyph->outline;
    // A blank glyph such as a space has no outline and yields an empty raster, as do the failures
    // above.
    if (shape.n_points == 0) return {};

    // Widened and shifted before the raster is sized, so that it fits the final shape. At 20
    // pixels bold adds 0.4 of a pixel, or 26 units, to the width and nothing to the height.
    if (request.bold) FT_Outline_EmboldenXY(&shape, to_fixed(request.pixel_size * kBoldGain), 0);
    FT_Outline_Translate(&shape, to_fixed(request.shift), 0);

    // At 20 pixels the ink reaches 2 pixels out, or 128 units, and drops a further 1.4, or 90.
    const FT_Pos reach = request.ink ? to_fixed(request.pixel_size * kOutlineWidth) : 0;
    const FT_Pos drop = request.ink ? to_fixed(request.pixel_size * kDrop) : 0;
    GlyphRaster raster = make_raster(shape, reach, drop);
    if (request.ink) {
        face_->cover_grown(reach, drop, raster);
    } else {
        cover(face_->library.get(), shape, 0, raster);
    }
    return raster;
}

}  // namespace engine
