/*
 * Draws a bar as capsules laid over each other: the track, then the trail, then the fill. Set_Fill
 * only records the new fill and, on a drop, where the trail starts and when it begins to drain.
 * Drawing then derives the trail's present length from those values.
 */
#include "screens/match/bars/gauge.h"

#include "engine/graphics/painter.h"

namespace {

using engine::Rect;

constexpr Color kCream = Color::rgb(0xFFF1D6);
constexpr float kLowFill = 0.3f;
constexpr float kTrailHoldSeconds = 0.25f;
constexpr float kTrailSpeed = 0.8f;  // whole bars a second
constexpr float kRimShare = 0.18f;   // of the height

void Draw_Capsule(engine::Painter& painter, Sprite sprite, Rect box, float share, Color color) {
    if (share <= 0) return;
    const Vec2 size = box.size();
    // The width never falls below half the height, so a sliver still reads as a cap: in a box of
    // 100 by 20, a share of 0.05 gives 10, not 5.
    box.max.x = box.min.x + std::max(size.x * share, size.y / 2);
    painter.draw_sliced(sprite, box, {color}, size.y / sprite.size().y);
}

}  // namespace

Gauge& Gauge::Build(Object& object, Vec2 size, Color fill, int sorting_Order) {
    auto& self = object.add<Gauge>();
    self.set_sorting_order(sorting_Order);
    self.m_Size = size;
    self.m_Color = self.m_Low_Color = fill;
    self.m_Track_Sprite = engine::sprite("marks/bar-back");
    self.m_Fill_Sprite = engine::sprite("marks/bar-fill");
    return self;
}

void Gauge::Set_Fill(float fraction) {
    fraction = fraction > 0 ? std::min(fraction, 1.f) : 0;
    if (fraction < m_Fill) {
        // Under steady fire the trail must keep draining, so only a fresh one is held.
        const float trail = Get_Trail();
        // A drop from 1 to 0.6 holds the trail at 1 for 0.25 seconds, then drains it to 0.6 in
        // another 0.5.
        m_Time_Drains = engine::clock().time() + (trail > m_Fill ? 0 : kTrailHoldSeconds);
        m_Trail_From = trail;
    }
    // Stored last, because Get_Trail above still needs the old fill.
    m_Fill = fraction;
}

float Gauge::Get_Trail() const {
    const float draining = std::max(engine::clock().time() - m_Time_Drains, 0.f);
    return std::max(m_Trail_From - draining * kTrailSpeed, m_Fill);
}

void Gauge::draw(engine::Painter& painter) const {
    const Rect inside = Rect::around({}, m_Size - 2 * kRimShare * m_Size.y);
    Draw_Capsule(painter, m_Track_Sprite, Rect::around({}, m_Size), 1, {});
    if (m_Has_Trail) Draw_Capsule(painter, m_Fill_Sprite, inside, Get_Trail(), kCream);
    Draw_Capsule(painter, m_Fill_Sprite, inside, m_Fill, m_Fill < kLowFill ? m_Low_Color : m_Color);
}
