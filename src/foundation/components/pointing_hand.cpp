#include "foundation/components/pointing_hand.h"

#include <algorithm>
#include <limits>

#include "engine/ui/canvas.h"

namespace {

// The hands that are out, in the order they came out.
struct Pointing_Hands {
    std::vector<Ref<Pointing_Hand>> m_All_Hand;
};

Pointing_Hands& Hands() {
    return app().state<Pointing_Hands>();
}

// Among the screen canvases, 0 for the topmost; a hand on the map lies under them all.
std::size_t Screen_Layer_Of(const Object& object) {
    const Ref<Canvas> canvas = object.get_above<Canvas>();
    const auto shown = Canvas::on_screen_canvases();
    const auto found = std::ranges::find(shown, canvas.get());
    return found == shown.end() ? std::numeric_limits<std::size_t>::max() : std::size_t(found - shown.begin());
}

int Depth_Of(const Object& object) {
    int depth = 0;
    for (const Object* above = object.parent().get(); above; above = above->parent().get()) ++depth;
    return depth;
}

// Whether `a` comes after `b` in tree order, and so is drawn over it within one canvas.
bool Is_Later(const Object& a, const Object& b) {
    const Object* x = &a;
    const Object* y = &b;
    const int depth_A = Depth_Of(a);
    const int depth_B = Depth_Of(b);
    for (int depth = depth_A; depth > depth_B; --depth) x = x->parent().get();
    for (int depth = depth_B; depth > depth_A; --depth) y = y->parent().get();
    if (x == y) return false;
    while (x->parent() != y->parent()) {
        x = x->parent().get();
        y = y->parent().get();
    }
    return x->sibling_index() > y->sibling_index();
}

}  // namespace

void Pointing_Hand::on_enable() {
    Hands().m_All_Hand.push_back(*this);
    Show_If_On_Top();
}

void Pointing_Hand::on_disable() {
    std::erase_if(Hands().m_All_Hand, [this](const Ref<Pointing_Hand>& hand) { return !hand || hand.get() == this; });
}

void Pointing_Hand::Show_If_On_Top() {
    if (!m_Look) return;
    const bool is_On_Top = std::ranges::none_of(Hands().m_All_Hand, [this](const Ref<Pointing_Hand>& other) {
        return other && other.get() != this && other->running() && other->Outranks(*this);
    });
    if (m_Look->active_self() != is_On_Top) m_Look->set_active(is_On_Top);
}

bool Pointing_Hand::Outranks(const Pointing_Hand& other) const {
    if (m_Kind != other.m_Kind) return m_Kind == Kind::Lesson;
    const std::size_t layer = Screen_Layer_Of(object());
    const std::size_t other_Layer = Screen_Layer_Of(other.object());
    if (layer != other_Layer) return layer < other_Layer;
    return Is_Later(object(), other.object());
}
