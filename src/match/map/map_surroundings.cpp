#include "match/map/map_surroundings.h"

#include "engine/graphics/sprite_renderer.h"
#include "match/layers.h"
#include "match/map/map_layout.h"
#include "match/map/tile_layer.h"

namespace {

// Enough for the outermost room to be dragged out from under the head-up display.
constexpr Cell kGroundMargin{3, 6};
// A camera that rides on a character, or rests on a bed, sees farther out than one that is dragged.
constexpr Cell kSeenMargin{5, 10};

// The land is dealt out in square plots. Each holds one landmark, or a thicket of some density.
constexpr int kPlotSide = 3;
constexpr int kLandmarkVariants = 3, kWildVariants = 6;
constexpr int kLandmarkPercent = 30, kMistPercent = 22;
constexpr std::array kThicketPercents{20, 45, 75};
constexpr float kMostStray = 0.2f;  // from the middle of a tile
// Dims what stands outside, so that it never competes with the rooms.
constexpr Color kMoonlit = Color::rgb(0xB8BCDA);

class Landscaper {
public:
    Landscaper(Object& object, const Map_Layout& layout)
        : m_Layout(layout),
          m_Landmarks(object.add<Tile_Layer>(Order::kOutside + 1)),
          m_Thickets(object.add<Tile_Layer>(Order::kOutside + 2)),
          m_Mist(object.add<Tile_Layer>(Order::kOutside + 3)) {}

    // Plots must come from the top down, so that nearer things are drawn over farther ones.
    void Fill_Plot(Cell middle) {
        if (Is_Open(middle - 1, middle + 1) && Chance(kLandmarkPercent)) {
            m_Landmarks.Add(Theme_Sprite(m_Layout.theme, "landmark", kLandmarkVariants, middle), middle);
        } else {
            Plant_Thicket(middle);
        }
        if (Is_Open(middle, middle) && Chance(kMistPercent))
            m_Mist.Add(Theme_Sprite(m_Layout.theme, "mist"), Vec2(middle) - Vec2{0, 1});
    }

private:
    void Plant_Thicket(Cell middle) {
        const int percent = kThicketPercents.at(Variant_At(middle, std::ssize(kThicketPercents)));
        for (int y = middle.y + 1; y >= middle.y - 1; --y) {
            for (int x = middle.x - 1; x <= middle.x + 1; ++x) {
                // What grows here reaches into the tile above.
                if (!Is_Open({x, y}, {x, y + 1}) || !Chance(percent)) continue;
                const Vec2 stray{m_Random.range(-kMostStray, kMostStray), m_Random.range(0.f, kMostStray)};
                m_Thickets.Add(Theme_Sprite(m_Layout.theme, "wild", kWildVariants, {x, y}), Vec2{x, y} + stray,
                               kMoonlit, Vec2(m_Random.range(0.85f, 1.1f)));
            }
        }
    }

    bool Is_Open(Cell low, Cell high) const {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                if (m_Layout.At({x, y}) != Map_Layout::Terrain::Outside) return false;
            }
        }
        return true;
    }

    bool Chance(int percent) { return m_Random.range(0, 100) < percent; }

    const Map_Layout& m_Layout;
    Tile_Layer &m_Landmarks, &m_Thickets, &m_Mist;
    engine::Random m_Random{1};  // its own, so that a map always looks the same
};

}  // namespace

SpriteRenderer& Build_Surroundings(Object& map, const Map_Layout& layout) {
    Landscaper landscaper(map.add_child("Surroundings"), layout);
    const Cell end = layout.size + kSeenMargin;
    for (int y = end.y; y >= -kSeenMargin.y; y -= kPlotSide) {
        for (int x = -kSeenMargin.x; x <= end.x; x += kPlotSide) landscaper.Fill_Plot({x, y});
    }

    auto& ground = map.add_child("Ground_Tile", Vec2(layout.size - 1) / 2.f)
                       .add<SpriteRenderer>(Theme_Sprite(layout.theme, "outside"), Order::kOutside);
    ground.set_fit(SpriteRenderer::Fit::Tiled);
    ground.set_size(layout.size + 2 * kGroundMargin);
    return ground;
}
