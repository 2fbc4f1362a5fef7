#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/paint.h"
#include "engine/graphics/sprite.h"

namespace engine {

class Atlas;
class GlyphAtlas;
class PageCache;
class QuadBatcher;
class RenderDevice;
struct GlyphImage;
struct Quad;

/// The canvas that the screens are laid out on, and that a window of its shape shows whole. Its origin is at the centre
/// and y points up.
inline constexpr Vec2 kCanvasSize{1080, 1920};
/// The tallest that the canvas grows in a tall window; a taller one is letterboxed above and below.
inline constexpr Vec2 kTallestCanvas{1080, 2700};

/// The canvas that a target of that size shows: as wide as `kCanvasSize`, and in a target of a taller shape as tall as
/// fills it, up to `kTallestCanvas`. A wider target shows `kCanvasSize`, with bands at its sides.
Vec2 canvas_for(Vec2 target_size);
/// The canvas as the window shapes it now; `kCanvasSize` until the window is known.
Vec2 canvas_size();
/// Only for the screen canvases, which must follow it (`Canvas::fit_to`).
void set_canvas_size(Vec2 size);

/// Turns sprites, glyphs and fills into as few draw calls as their order allows. A point that is drawn goes through
/// the transform (local to world), the view (world to canvas) and the viewport (canvas to pixels).
class Painter {
    struct State {
        Affine transform;
        Affine view_to_pixels;
        Affine to_pixels;
        Rect clip;  ///< In pixels.
        float opacity = 1;
    };

public:
    /// Puts the transform, the view, the opacity and the clip back as they were when it was made.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { painter_.state_ = saved_; }

    private:
        Painter& painter_;
        State saved_;
    };

    struct Statistics {
        int draw_calls = 0;
        int quads = 0;
    };

    Painter(RenderDevice& device, const Atlas& atlas);
    ~Painter();

    /// `viewport` is where the canvas goes on the target, in pixels with y down; `now` is real time in seconds.
    void begin_frame(const Rect& viewport, double now);
    Statistics end_frame();

    void set_view(const Affine& world_to_canvas);
    void set_transform(const Affine& local_to_world);
    const Affine& transform() const { return state_.transform; }
    /// Multiplies the opacity of all that follows.
    void fade(float opacity) { state_.opacity *= opacity; }
    /// Confines all that follows to the upright bounds of `box`, within the current clip.
    void clip(const Rect& box);
    /// False when nothing drawn inside `box` could be seen.
    bool is_visible(const Rect& box) const;

    /// At its native size, with its pivot on the origin.
    void draw(Sprite sprite, const Paint& paint = {});
    /// One piece of a figure or an effect. Its page level follows the whole and ignores `placement`, so that pieces
    /// which swell and shrink stay on one texture.
    void draw_piece(Sprite sprite, const Affine& placement, const Paint& paint);
    /// Stretched over `box`.
    void draw(Sprite sprite, const Rect& box, const Paint& paint = {});
    /// Nine-sliced over `box`. Borders are `border_scale` times their native size, or smaller where they would meet.
    void draw_sliced(Sprite sprite, const Rect& box, const Paint& paint = {}, float border_scale = 1);
    /// Repeated at its native size from the lower left corner of `box`.
    void draw_tiled(Sprite sprite, const Rect& box, const Paint& paint = {});
    /// Stretched over `box`, but only the part inside a triangle, which may reach beyond the box.
    void draw_wedge(Sprite sprite, const Rect& box, Vec2 a, Vec2 b, Vec2 c, const Paint& paint = {});
    /// A plain rectangle. It joins a batch of any texture.
    void fill(const Rect& box, Color color);

    // What text needs in order to be drawn pixel for pixel.
    const Affine& to_pixels() const { return state_.to_pixels; }
    double now() const { return now_; }
    GlyphAtlas& glyphs() { return *glyphs_; }
    void draw_glyph(const GlyphImage& image, const Affine& glyph_to_pixels, Color top, Color bottom);

private:
    struct Flash;

    void draw_part(Sprite sprite, const Rect& source, const Rect& box, const Paint& paint, int level);
    void add_sprite_quad(Quad quad, int page, int level, const Paint& paint);
    int level_for(Sprite sprite, Vec2 stretch) const;
    void flush_flashes();

    RenderDevice& device_;
    std::unique_ptr<PageCache> pages_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<QuadBatcher> batcher_;
    std::vector<Flash> flashes_;
    State state_;
    Affine canvas_to_pixels_;
    double now_ = 0;
};

}  // namespace engine
