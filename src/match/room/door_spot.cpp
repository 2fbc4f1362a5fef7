#include "match/room/door_spot.h"

namespace {

Vec2 Draw_Spread(Type_Direction facing, Type_Player type_Boss) {
    engine::Random& random = engine::random();
    if (facing != Type_Direction::Top && facing != Type_Direction::Bottom) return {0, random.range(-1.f, 1.f) * 0.2f};
    if (type_Boss != Type_Player::Boss_Minotaurus) return {static_cast<float>(random.range(-4, 4)) * 0.1f, 0};
    // The minotaur swings from one side.
    const float side = random.range(0, 99) % 2 == 1 ? -1 : 1;
    return {side * random.range(0.4f, 0.6f), 0};
}

}  // namespace

// Beside a door that faces up it may lie a hair in the wall, well within the distance at which a monster arrives.
Vec2 Door_Spot::Get_Position_Door_Attack(Type_Player type_Boss) const {
    return attack_Point + Draw_Spread(facing, type_Boss);
}
