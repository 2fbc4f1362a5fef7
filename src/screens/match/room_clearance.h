// Keeps a popup that the night runs on behind off the human's own door and bed. While it is open, its panel stands at
// its own place when that covers neither, or else at the nearest place above or below that does; failing that, at the
// nearest that leaves the door in view. Every place lies under the monsters' banner and above the buttons at the foot
// of the screen.
#pragma once

#include "foundation/prelude.h"

class Room_Clearance final : public Component {
public:
    // `panel` is the popup's panel; its title and buttons are the children that stand out of it.
    static Room_Clearance& Add(Object& panel);

    // What the human's door and bed draw, in canvas pixels; empty without a room of the human's own.
    static engine::Rect Get_Door_On_Screen();
    static engine::Rect Get_Bed_On_Screen();

private:
    // Where the panel and the human's room are drawn, with the panel at its own place, and the band that it keeps to.
    struct Placing {
        engine::Rect own, drawn;  // the panel, and it with its title and buttons
        float highest = 0, lowest = 0, lowest_Panel = 0;
        engine::Rect door, bed;

        engine::Rect Moved(float shift) const;
        bool Fits(float shift) const;
        // 2 when it leaves both the door and the bed in view, 1 the door alone, else 0.
        int Worth(float shift) const;
        float Best() const;
    };

    void on_update() override;
    void on_disable() override;
    Placing Measure() const;
    void Move_By(float rise);

    float m_Shift = 0;
};
