#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/convex_polygon.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/page_cache.h"
#include "engine/graphics/quad_batcher.h"
#include "engine/graphics/white_patch.h"

namespace engine {
namespace {

/// The texels per pixel of the full page from which the half and the quarter page serve. A little below 2 and 4, so
/// that a panel that overshoots as it opens does not load a larger page for a few frames.
constexpr float kHalfPageFrom = 1.6f;
constexpr float kQuarterPageFrom = 3.8f;

Rgba faded(Color color, float opacity) {
    return to_rgba(color.with_alpha(color.a * opacity));
}

/// The point that lies in `to` as `point` lies in `from`.
Vec2 remap(Vec2 point, const Rect& from, const Rect& to) {
    return to.min + (point - from.min) / from.size() * to.size();
}

Rect remap(const Rect& box, const Rect& from, const Rect& to) {
    return {remap(box.min, from, to), remap(box.max, from, to)};
}

/// The sprite's texels, turned so that y grows as it does in its rectangles.
Rect upright_uv(const SpriteData& data) {
    return {{data.uv.min.x, data.uv.max.y}, {data.uv.max.x, data.uv.min.y}};
}

Quad make_quad(const Affine& transform, const Rect& box, const Rect& uv, Rgba color) {
    return {{{transform * box.min, color, uv.min},
             {transform * Vec2{box.max.x, box.min.y}, color, {uv.max.x, uv.min.y}},
             {transform * box.max, color, uv.max},
             {transform * Vec2{box.min.x, box.max.y}, color, {uv.min.x, uv.max.y}}}};
}

Quad on_texture(Quad quad, const PageCache::Entry& page, Rgba color) {
    for (Vertex& corner : quad.corners) {
        corner.uv.y *= page.v_scale;
        corner.color = color;
    }
    return quad;
}

/// The four lines that cut a rectangle into nine, as pairs of x and y.
std::array<Vec2, 4> slice_lines(const Rect& box, const Borders& borders, float scale) {
    return {box.min, box.min + Vec2{borders.left, borders.bottom} * scale,
            box.max - Vec2{borders.right, borders.top} * scale, box.max};
}

}  // namespace

/// The white shape of a sprite. It waits for the next thing that is not flashing, so that the parts of a figure stay
/// in one batch and their white in another.
struct Painter::Flash {
    Quad quad;
    const Texture* texture;
    Rect clip;
};

Painter::Painter(RenderDevice& device, const Atlas& atlas)
    : device_(device),
      pages_(std::make_unique<PageCache>(device, atlas)),
      glyphs_(std::make_unique<GlyphAtlas>(device)),
      batcher_(std::make_unique<QuadBatcher>()) {}

Painter::~Painter() = default;

void Painter::begin_frame(const Rect& viewport, double now) {
    now_ = now;
    flashes_.clear();
    pages_->begin_frame(now, viewport.size());
    glyphs_->begin_frame();
    batcher_->begin(viewport);
    // The canvas is as wide as the viewport in every shape.
    const float scale = viewport.size().x / kCanvasSize.x;
    canvas_to_pixels_ = Affine::from(viewport.center(), 0, {scale, -scale});
    state_ = {.transform = {}, .view_to_pixels = canvas_to_pixels_, .to_pixels = canvas_to_pixels_, .clip = viewport};
}

Painter::Statistics Painter::end_frame() {
    flush_flashes();
    batcher_->submit(device_);
    return {batcher_->batch_count(), batcher_->quad_count()};
}

void Painter::set_view(const Affine& world_to_canvas) {
    state_.view_to_pixels = canvas_to_pixels_ * world_to_canvas;
    state_.to_pixels = state_.view_to_pixels * state_.transform;
}

void Painter::set_transform(const Affine& local_to_world) {
    state_.transform = local_to_world;
    state_.to_pixels = state_.view_to_pixels * local_to_world;
}

void Painter::clip(const Rect& box) {
    state_.clip = intersection(state_.clip, state_.to_pixels.bounds(box));
}

bool Painter::is_visible(const Rect& box) const {
    return state_.opacity > 0 && !intersection(state_.clip, state_.to_pixels.bounds(box)).is_empty();
}

void Painter::draw(Sprite sprite, const Paint& paint) {
    draw(sprite, sprite.bounds(), paint);
}

void Painter::draw(Sprite sprite, const Rect& box, const Paint& paint) {
    if (!sprite || !is_visible(box)) return;
    draw_part(sprite, sprite.bounds(), box, paint, level_for(sprite, box.size() / sprite.size()));
}

void Painter::draw_piece(Sprite sprite, const Affine& placement, const Paint& paint) {
    if (!sprite || !is_visible(placement.bounds(sprite.bounds()))) return;
    const SpriteData& data = *sprite.data();
    const Quad quad = make_quad(state_.to_pixels * placement, data.trimmed, upright_uv(data), {});
    add_sprite_quad(quad, data.page, level_for(sprite, {1, 1}), paint);
}

void Painter::draw_sliced(Sprite sprite, const Rect& box, const Paint& paint, float border_scale) {
    if (!sprite.is_sliced()) return draw(sprite, box, paint);
    if (box.is_empty() || !is_visible(box)) return;

    const Borders borders = sprite.borders();
    const Vec2 room = box.size() / Vec2{borders.left + borders.right, borders.top + borders.bottom};
    const float scale = std::min({border_scale, room.x, room.y});
    const auto from = slice_lines(sprite.bounds(), borders, 1);
    const auto to = slice_lines(box, borders, scale);
    const int level = level_for(sprite, {border_scale, border_scale});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Rect source{{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}};
            // Borders that meet in the picture leave no middle: the line where they meet is stretched instead.
            source.max = glm::max(source.max, source.min + Vec2{0.01f, 0.01f});
            draw_part(sprite, source, {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, paint, level);
        }
    }
}

void Painter::draw_tiled(Sprite sprite, const Rect& box, const Paint& paint) {
    if (!sprite || !is_visible(box)) return;

    const Rect seen = intersection(box, state_.to_pixels.inverse().bounds(state_.clip));
    const Vec2 tile = sprite.size();
    const Vec2 first = (seen.min - box.min) / tile;
    const Vec2 last = (seen.max - box.min) / tile;
    const int level = level_for(sprite, {1, 1});
    for (float y = std::floor(first.y); y < last.y; ++y) {
        for (float x = std::floor(first.x); x < last.x; ++x) {
            const Rect whole{box.min + Vec2{x, y} * tile, box.min + Vec2{x + 1, y + 1} * tile};
            const Rect part = intersection(whole, box);
            draw_part(sprite, remap(part, whole, sprite.bounds()), part, paint, level);
        }
    }
}

void Painter::draw_wedge(Sprite sprite, const Rect& box, Vec2 a, Vec2 b, Vec2 c, const Paint& paint) {
    if (!sprite || !is_visible(box)) return;

    const SpriteData& data = *sprite.data();
    const Rect picture = remap(data.trimmed, data.bounds, box);
    const auto corner = [&](Vec2 point) { return Vertex{point, {}, remap(point, picture, upright_uv(data))}; };
    ConvexPolygon wedge(Quad{{corner(a), corner(b), corner(c), corner(c)}});
    wedge.clip(picture);
    for (int i = 0; i < wedge.quad_count(); ++i) {
        Quad quad = wedge.quad(i);
        for (Vertex& vertex : quad.corners) vertex.position = state_.to_pixels * vertex.position;
        add_sprite_quad(quad, data.page, level_for(sprite, box.size() / sprite.size()), paint);
    }
}

void Painter::fill(const Rect& box, Color color) {
    const Rgba rgba = faded(color, state_.opacity);
    if (rgba.a == 0 || !is_visible(box)) return;
    flush_flashes();
    const Texture* joinable = batcher_->joinable_texture(make_quad(state_.to_pixels, box, {}, rgba));
    const Texture& texture = joinable ? *joinable : glyphs_->any_page();
    batcher_->add(make_quad(state_.to_pixels, box, white_patch_uv(texture), rgba), texture, Blend::Normal, state_.clip);
}

void Painter::draw_glyph(const GlyphImage& image, const Affine& glyph_to_pixels, Color top, Color bottom) {
    if (!image.texture) return;
    flush_flashes();
    Quad quad = make_quad(glyph_to_pixels, image.box, image.uv, faded(top, state_.opacity));
    quad.corners[2].color = quad.corners[3].color = faded(bottom, state_.opacity);
    batcher_->add(quad, *image.texture, Blend::Normal, state_.clip);
}

void Painter::draw_part(Sprite sprite, const Rect& source, const Rect& box, const Paint& paint, int level) {
    const SpriteData& data = *sprite.data();
    const Rect opaque = intersection(source, data.trimmed);
    if (opaque.is_empty() || box.size().x == 0 || box.size().y == 0) return;
    // An untrimmed part keeps its box bit for bit, so that neighbours meet without a crack.
    const Rect place = opaque == source ? box : remap(opaque, source, box);
    const Rect uv = remap(opaque, data.trimmed, upright_uv(data));
    add_sprite_quad(make_quad(state_.to_pixels, place, uv, {}), data.page, level, paint);
}

void Painter::add_sprite_quad(Quad quad, int page, int level, const Paint& paint) {
    const Rgba color = faded(paint.color, state_.opacity);
    if (color.a == 0) return;
    if (paint.flash <= 0) flush_flashes();

    const PageCache::Entry& picture = pages_->use(page, level, PageCache::Look::Colored);
    batcher_->add(on_texture(quad, picture, color), *picture.texture, paint.blend, state_.clip);
    if (paint.flash <= 0 || paint.blend != Blend::Normal) return;

    // A flash is too brief for its sharpness to be seen.
    const PageCache::Entry& shape =
        pages_->use(page, std::min(level + 1, Atlas::kLevels - 1), PageCache::Look::Silhouette);
    const Rgba white = faded({1, 1, 1, paint.color.a * paint.flash}, state_.opacity);
    flashes_.push_back({on_texture(quad, shape, white), shape.texture.get(), state_.clip});
}

int Painter::level_for(Sprite sprite, Vec2 stretch) const {
    const Vec2 scale = state_.to_pixels.stretch() * stretch;
    // A picture stretched along one axis only is a bar or a beam, with no detail to gain along it.
    const float pixels_per_art_pixel = std::min(std::abs(scale.x), std::abs(scale.y));
    const float texels_per_pixel = sprite.data()->density / pixels_per_art_pixel;
    return texels_per_pixel >= kQuarterPageFrom ? 2 : texels_per_pixel >= kHalfPageFrom ? 1 : 0;
}

void Painter::flush_flashes() {
    for (const Flash& flash : flashes_) batcher_->add(flash.quad, *flash.texture, Blend::Normal, flash.clip);
    flashes_.clear();
}

}  // namespace engine
