#include "screens/match/room_clearance.h"

#include <algorithm>
#include <optional>

#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/widget.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/room/room_controller.h"
#include "screens/match/alerts/ui_alert_boss.h"

namespace {

// From the lower edge of the screen: the tops of the boosters, and of the round repair button at the right, which is
// as wide as the panels reach.
constexpr float kBoostersRoom = 218;
constexpr float kRepairRoom = 270;
// Between a panel and the banner, the door or the bed.
constexpr float kGap = 12;

engine::Rect Drawn_On_Screen(const Object* object) {
    std::optional<engine::Rect> drawn;
    const Ref<Camera> camera = Camera::main();
    if (!object || !camera) return {};
    object->for_each<SpriteRenderer>([&](SpriteRenderer& picture) {
        if (!picture.object().active()) return;
        const engine::Rect bounds = picture.world_bounds();
        const Vec2 a = camera->world_to_screen(bounds.min), b = camera->world_to_screen(bounds.max);
        const engine::Rect seen{glm::min(a, b), glm::max(a, b)};
        drawn = drawn ? engine::Rect{glm::min(drawn->min, seen.min), glm::max(drawn->max, seen.max)} : seen;
    });
    return drawn.value_or(engine::Rect{});
}

Ref<Room_Controller> Human_Room() {
    const Game_Controller* game = Game_Controller::Instance.get();
    if (!game || game->Get_Type_Mode_Play() != Type_Mode_Play::Player || !Level_Controller::Instance) return {};
    return Level_Controller::Instance->Find_Room_Curr_Player();
}

engine::Rect Unite(const engine::Rect& a, const engine::Rect& b) {
    if (a.is_empty()) return b;
    if (b.is_empty()) return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Covers(const engine::Rect& drawn, const engine::Rect& place) {
    return !place.is_empty() && drawn.overlaps(place);
}

engine::Rect Door_Drawn(const Ref<Room_Controller>& room) {
    const Ref<Door_Controller> door = room ? room->Get_Door_Of_Room() : nullptr;
    return Drawn_On_Screen(door ? &door->object() : nullptr);
}

engine::Rect Bed_Drawn(const Ref<Room_Controller>& room) {
    const Ref<Bed_Controller> bed = room ? room->Get_Bed_Controller() : nullptr;
    return Drawn_On_Screen(bed ? &bed->object() : nullptr);
}

}  // namespace

Room_Clearance& Room_Clearance::Add(Object& panel) {
    return panel.add<Room_Clearance>();
}

engine::Rect Room_Clearance::Get_Door_On_Screen() {
    return Door_Drawn(Human_Room());
}

engine::Rect Room_Clearance::Get_Bed_On_Screen() {
    return Bed_Drawn(Human_Room());
}

// The layout keeps the panel's top where it was laid out as its height changes, so the shift is carried as a move of
// its own. A place once taken is kept while it is as good as any, or the panel would follow the sleeper's breath.
void Room_Clearance::on_update() {
    const Placing placing = Measure();
    const float best = placing.Best();
    if (!placing.Fits(m_Shift) || placing.Worth(m_Shift) < placing.Worth(best)) Move_By(best - m_Shift);
}

void Room_Clearance::on_disable() {
    Move_By(-m_Shift);
}

void Room_Clearance::Move_By(float rise) {
    if (rise == 0) return;
    object().set_local_position(object().local_position() + Vec2{0, rise});
    m_Shift += rise;
}

Room_Clearance::Placing Room_Clearance::Measure() const {
    // Everything is measured with the panel at its own place.
    const Vec2 home{0, -m_Shift};
    const engine::Rect seen = Widget::of(object()).canvas_rect();
    Placing placing;
    placing.own = {seen.min + home, seen.max + home};
    placing.drawn = placing.own;
    for (const Object* part : object().children()) {
        if (!part->active() || !part->get<Widget>()) continue;
        const engine::Rect rect = part->get<Widget>()->canvas_rect();
        placing.drawn = Unite(placing.drawn, {rect.min + home, rect.max + home});
    }
    const float bottom_Edge = -engine::canvas_size().y / 2;
    const Ref<Object> banner = UI_Alert_Boss::Instance ? UI_Alert_Boss::Instance->Get_Banner() : nullptr;
    placing.highest = banner ? Widget::of(*banner).canvas_rect().min.y - kGap : -bottom_Edge;
    placing.lowest = bottom_Edge + kBoostersRoom;
    placing.lowest_Panel = bottom_Edge + kRepairRoom;
    const Ref<Room_Controller> room = Human_Room();
    placing.door = Door_Drawn(room);
    placing.bed = Bed_Drawn(room);
    return placing;
}

engine::Rect Room_Clearance::Placing::Moved(float shift) const {
    return {drawn.min + Vec2{0, shift}, drawn.max + Vec2{0, shift}};
}

bool Room_Clearance::Placing::Fits(float shift) const {
    return drawn.max.y + shift <= highest && drawn.min.y + shift >= lowest && own.min.y + shift >= lowest_Panel;
}

int Room_Clearance::Placing::Worth(float shift) const {
    const engine::Rect moved = Moved(shift);
    if (Covers(moved, door)) return 0;
    return Covers(moved, bed) ? 1 : 2;
}

float Room_Clearance::Placing::Best() const {
    // Too tall to move between the banner and the foot: it stays where it was laid out.
    const float lowest_Drawn = std::max(lowest, lowest_Panel - (own.min.y - drawn.min.y));
    if (drawn.size().y > highest - lowest_Drawn) return 0;
    const float kept = std::max(std::min(0.f, highest - drawn.max.y), lowest_Drawn - drawn.min.y);
    // Its own place kept within the band, and the places just above and just below the door, the bed and both.
    float best = kept;
    int best_Worth = Worth(kept);
    const auto consider = [&](float shift) {
        if (!Fits(shift)) return;
        const int worth = Worth(shift);
        if (worth > best_Worth || (worth == best_Worth && std::abs(shift) < std::abs(best))) {
            best = shift;
            best_Worth = worth;
        }
    };
    for (const engine::Rect& place : {Unite(door, bed), door}) {
        if (place.is_empty()) continue;
        consider(place.max.y + kGap - drawn.min.y);
        consider(place.min.y - kGap - drawn.max.y);
    }
    return best;
}
