// Three small entrances for panels, cards and selection marks.
#pragma once

#include <vector>

#include "foundation/prelude.h"

// When shown, unrolls a panel and then grows its pictures one after another.
class Anim_Pendrulo : public Component {
public:
    Anim_Pendrulo(Widget& layout, std::vector<Ref<Object>> images);

private:
    void on_enable() override;

    Routine Grow_Images();

    Ref<Widget> m_Image_Layout;
    std::vector<Ref<Object>> image_A;
};

// When shown, slides a card to a target that has the same parent.
class Anim_Pendrulo_V2 : public Component {
public:
    Anim_Pendrulo_V2(Object& card, Object& target) : m_Card(card), m_Target(target) {}

private:
    void on_enable() override;

    Ref<Object> m_Card;
    Ref<Object> m_Target;
};

namespace Pendrulo {

// Grows its object when it is selected, and shrinks it away when it no longer is. Only the very first change starts
// from a fixed scale; later ones go on from wherever the last has got to.
class AnimPendrulV3 : public Component {
public:
    explicit AnimPendrulV3(float first_Scale = 0) : scale(first_Scale) {}

    void Select() { Scale(scale, 1); }
    void UnSelect() { Scale(1, 0); }

private:
    void Scale(float first_From, float to);

    float scale;
    bool m_Has_Played = false;
    Tween m_Tween;
};

}  // namespace Pendrulo
