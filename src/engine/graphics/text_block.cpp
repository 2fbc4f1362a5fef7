#include "engine/graphics/text_block.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/application.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/painter.h"

namespace engine {
namespace {

using Character = TextLayout::Character;

/// In ems, from the top of a line. It centres the capitals, which is what reads as centred on a button.
constexpr float kBaseline = (TextLayout::kLineHeight + Font::kCapHeight) / 2;
/// In ems. How far outlines and stacked accents reach beyond the lines.
constexpr float kOverhang = 0.25f;
constexpr float kSmallestLegiblePixels = 2;
/// A text drawn at another size this recently is taken to be in the middle of a tween.
constexpr double kScalingSeconds = 0.1;

/// How far along its box a text stands: 0, a half or 1.
template <typename Placement>
float share_of(Placement placement) {
    return static_cast<float>(placement) / 2;
}

/// Puts glyphs on the screen. A text at rest is rasterised at its exact size and sits on the pixel grid. One that is
/// being scaled borrows the next larger of a few fixed sizes, rather than filling the atlas with all it passes through.
class Pen {
public:
    Pen(Painter& painter, float pixel_size, bool is_being_scaled) : painter_(painter), font_(app().state<Font>()) {
        const float at_rest = std::round(pixel_size / GlyphAtlas::kSizeStep) * GlyphAtlas::kSizeStep;
        const float in_motion = std::round(std::exp2(std::ceil(2 * std::log2(std::max(pixel_size, 8.0f))) / 2));
        raster_size_ = std::min(is_being_scaled ? in_motion : at_rest, GlyphAtlas::kLargestSize);

        const Affine& to_pixels = painter.to_pixels();
        const Vec2 right = to_pixels.x;
        const Vec2 up = to_pixels.y;
        const bool is_upright =
            right.x > 0 && std::abs(right.x + up.y) + std::abs(right.y) + std::abs(up.x) < right.x * 1e-3f;
        is_on_grid_ = is_upright && !is_being_scaled && raster_size_ == at_rest;
    }

    void draw(const Character& character, Vec2 at, float font_size, bool ink, Color top, Color bottom) {
        GlyphRequest request{character.glyph, raster_size_, 0, character.rich.bold, ink};
        Affine placement;
        if (is_on_grid_) {
            const Vec2 pixel = painter_.to_pixels() * at;
            const float x = std::round(pixel.x * GlyphAtlas::kShiftSteps) / GlyphAtlas::kShiftSteps;
            request.shift = x - std::floor(x);
            placement = Affine::from({std::floor(x), std::round(pixel.y)});
        } else {
            const float scale = font_size / raster_size_;
            placement = painter_.to_pixels() * Affine::from(at, 0, {scale, -scale});
        }
        painter_.draw_glyph(painter_.glyphs().image(font_, request), placement, top, bottom);
    }

private:
    Painter& painter_;
    Font& font_;
    float raster_size_;
    bool is_on_grid_;
};

void draw_icon(Painter& painter, int number, Vec2 at, float font_size, float alpha) {
    const Sprite icon = find_sprite("inline/" + std::to_string(number));
    if (!icon) return;
    const float side = TextLayout::kIconSize * font_size;
    const Vec2 center = at + Vec2{side / 2, Font::kCapHeight / 2 * font_size};
    const Vec2 half = icon.size() * (side / 2 / std::max(icon.size().x, icon.size().y));
    painter.draw(icon, {center - half, center + half}, {.color = {1, 1, 1, alpha}});
}

Color color_of(const Character& character, Color base) {
    return character.rich.color ? to_color(*character.rich.color) * Color{}.with_alpha(base.a) : base;
}

}  // namespace

void TextBlock::set_text(std::string_view utf8) {
    if (utf8 == text_) return;
    text_ = utf8;
    layout_is_stale_ = true;
}

void TextBlock::set_style(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    layout_is_stale_ = true;
}

void TextBlock::set_box(Vec2 size) {
    if (size == box_) return;
    box_ = size;
    layout_is_stale_ = true;
}

Vec2 TextBlock::caret(const Rect& box, int index) const {
    const TextLayout& text = layout();
    if (text.lines.empty()) {
        const float half_line = TextLayout::kLineHeight * text.font_size / 2;
        return {std::lerp(box.min.x, box.max.x, share_of(style_.align)),
                std::lerp(box.max.y - half_line, box.min.y + half_line, share_of(style_.anchor))};
    }
    const int nearest = std::clamp(index, 0, character_count() - 1);
    const Character& character = text.characters[nearest];
    const auto line = std::ranges::upper_bound(text.lines, nearest, {}, &TextLayout::Line::end);
    const Vec2 on_line{character.x + (index > nearest ? character.advance : 0), Font::kCapHeight / 2};
    return line_origin(box, static_cast<int>(line - text.lines.begin())) + on_line * text.font_size;
}

Rect TextBlock::bounds(const Rect& box) const {
    const Vec2 share{share_of(style_.align), 1 - share_of(style_.anchor)};
    const Vec2 corner = box.min + (box.size() - size()) * share;
    const Vec2 overhang = Vec2{kOverhang, kOverhang} * font_size();
    return {corner - overhang, corner + size() + overhang};
}

void TextBlock::draw(Painter& painter, const Rect& box, Color color) const {
    if (text_.empty() || color.a <= 0 || !painter.is_visible(bounds(box))) return;
    const TextLayout& text = layout();
    const float pixel_size = text.font_size * painter.to_pixels().stretch().y;
    if (pixel_size < kSmallestLegiblePixels) return;

    const auto for_each_visible = [&](auto&& action) {
        for (int line = 0; line < line_count(); ++line) {
            const Vec2 origin = line_origin(box, line);
            for (int i = text.lines[line].begin; i < std::min(text.lines[line].end, visible_characters_); ++i) {
                action(text.characters[i], origin + Vec2{text.characters[i].x * text.font_size, 0});
            }
        }
    };
    const auto is_icon = [](const Character& character) { return character.rich.icon != RichCharacter::kNoIcon; };

    // All the ink goes first, or each letter's outline would bite into the letter before.
    Pen pen(painter, pixel_size, is_being_scaled(pixel_size / text.font_size, painter.now()));
    if (style_.outline) {
        for_each_visible([&](const Character& character, Vec2 at) {
            // The ink shows through a fading letter, so it fades the faster.
            const float alpha = color_of(character, color).a;
            const Color ink = style_.outline_color * Color{1, 1, 1, alpha * alpha};
            if (!is_icon(character)) pen.draw(character, at, text.font_size, true, ink, ink);
        });
    }
    for_each_visible([&](const Character& character, Vec2 at) {
        const Color face = color_of(character, color);
        if (!is_icon(character)) pen.draw(character, at, text.font_size, false, face, face * style_.lower_tint);
    });
    for_each_visible([&](const Character& character, Vec2 at) {
        if (is_icon(character)) draw_icon(painter, character.rich.icon, at, text.font_size, color.a);
    });
}

const TextLayout& TextBlock::layout() const {
    if (layout_is_stale_) layout_.set(app().state<Font>(), text_, style_, box_);
    layout_is_stale_ = false;
    return layout_;
}

/// Where the pen starts on a line's baseline.
Vec2 TextBlock::line_origin(const Rect& box, int line) const {
    const TextLayout& text = layout();
    const float spare_width = box.size().x - text.lines[line].width * text.font_size;
    const float top = box.max.y - (box.size().y - text.size.y) * share_of(style_.anchor);
    return {box.min.x + spare_width * share_of(style_.align),
            top - (kBaseline + static_cast<float>(line) * style_.line_spacing) * text.font_size};
}

bool TextBlock::is_being_scaled(float scale, double now) const {
    const bool has_changed = std::abs(scale - drawn_scale_) > scale * 1e-4f;
    if (has_changed && now - drawn_at_ < kScalingSeconds) scaled_at_ = now;
    drawn_scale_ = scale;
    drawn_at_ = now;
    return now - scaled_at_ < kScalingSeconds;
}

}  // namespace engine
