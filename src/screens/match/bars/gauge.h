// The picture of a bar on the map: a track, a fill, and a cream trail that lingers where the fill has just been.
#pragma once

#include "engine/graphics/drawable.h"
#include "foundation/prelude.h"

class Gauge final : public engine::Drawable {
public:
    // `size` is in art pixels.
    static Gauge& Build(Object& object, Vec2 size, Color fill, int sorting_Order);

    float Get_Fill() const { return m_Fill; }
    // Clamped to 0..1.
    void Set_Fill(float fraction);
    // Gives the fill this colour while little of it is left.
    void Set_Low_Color(Color color) { m_Low_Color = color; }
    void Set_Has_Trail(bool has_Trail) { m_Has_Trail = has_Trail; }

    void draw(engine::Painter& painter) const override;
    std::optional<engine::Rect> local_bounds() const override { return engine::Rect::around({}, m_Size); }

private:
    // It is worked out from the clock, so a gauge costs nothing while it is not drawn.
    float Get_Trail() const;

    Vec2 m_Size;
    Sprite m_Track_Sprite, m_Fill_Sprite;
    Color m_Color, m_Low_Color;
    float m_Fill = 1;
    bool m_Has_Trail = true;
    float m_Trail_From = 0;
    float m_Time_Drains = 0;  // the game time at which the trail starts to shrink
};
