/*
 * Rounds points to grid cells, turns and steps directions, converts saved number lists, and
 * animates objects. The grid helpers build on each other: points go through To_Vector2Int to
 * become cells, and Get_Step turns a direction into an offset. The list parser cuts its input at
 * each bar and hands the parts to Add_String_To_ListInt, which decides what is kept.
 */
#include "foundation/my_extensions.h"

#include <fmt/format.h>

#include "engine/application.h"

namespace MyExtensions {

int Round_To_Int_Neareast(float input) {
    return engine::to_int(std::round(input));
}

glm::ivec2 To_Vector2Int(Vec2 point) {
    return {Round_To_Int_Neareast(point.x), Round_To_Int_Neareast(point.y)};
}

bool Find_Point_In_Rectangle(Vec2 point_A, Vec2 point_B, Vec2 point_Check) {
    return point_A.x < point_Check.x && point_Check.x < point_B.x && point_A.y < point_Check.y &&
           point_Check.y < point_B.y;
}

Type_Direction Get_Type_Direction(Vec2 from, Vec2 target) {
    // Both points are rounded before they are subtracted, so cells are compared and not distances:
    // x 0.4 and 0.6 fall in columns 0 and 1, which gives Right. Two points in the same cell give
    // Bottom.
    const glm::ivec2 step = To_Vector2Int(target) - To_Vector2Int(from);
    if (step.x != 0) return step.x > 0 ? Type_Direction::Right : Type_Direction::Left;
    return step.y > 0 ? Type_Direction::Top : Type_Direction::Bottom;
}

namespace {

Type_Direction Turn_Clockwise(Type_Direction from, int quarters) {
    using enum Type_Direction;
    constexpr std::array kClockwise{Top, Right, Bottom, Left};
    const auto at = std::ranges::find(kClockwise, from);
    // The index wraps around the array: Left is at 3, and one quarter makes 4 % 4 = 0, Top. Three
    // quarters amount to one counter-clockwise, which keeps the sum from going negative.
    return at == kClockwise.end() ? from : kClockwise[(at - kClockwise.begin() + quarters) % kClockwise.size()];
}

}  // namespace

Type_Direction Get_Corner_Direction_By_Clock(Type_Direction from) {
    return Turn_Clockwise(from, 1);
}

Type_Direction Get_Corner_Direction_By_Reflect_Clock(Type_Direction from) {
    return Turn_Clockwise(from, 3);
}

Vec2 Get_Step(Type_Direction direction) {
    using enum Type_Direction;
    return Vec2((direction == Right) - (direction == Left), (direction == Top) - (direction == Bottom));
}

Vec2 Get_Straight_Pos(Vec2 from, Type_Direction direction) {
    // The step is added first and the sum rounded: (2.3, 4.8) going Right becomes (3.3, 4.8), then
    // the cell (3, 5).
    return To_Vector2Int(from + Get_Step(direction));
}

namespace {

struct Shuffle_Source {
    engine::Random random{engine::app().config().seed ^ 0x5bd1e9955bd1e995};
};

}  // namespace

engine::Random& Shuffle_Random() {
    return engine::app().state<Shuffle_Source>().random;
}

int Check_Contain(std::span<const Type_Character> data, Type_Character character) {
    const auto found = std::ranges::find(data, character);
    return found == data.end() ? -1 : static_cast<int>(found - data.begin());
}

std::string Convert_ListInt_To_String(const std::vector<int>& list) {
    return fmt::to_string(fmt::join(list, "|"));
}

std::vector<int> Convert_String_To_ListInt(std::string_view input) {
    std::vector<int> list;
    while (!input.empty()) {
        const std::string_view part = input.substr(0, input.find('|'));
        Add_String_To_ListInt(list, part);
        // The last part has no bar after it, so its size plus one exceeds what is left, and the
        // minimum keeps the cut within the text. In "1||2" the empty middle part is dropped
        // without a warning.
        input.remove_prefix(std::min(input.size(), part.size() + 1));
    }
    return list;
}

void Add_String_To_ListInt(std::vector<int>& list, std::string_view value) {
    if (value.empty()) return;
    if (const std::optional<int> number = To_Number<int>(value)) {
        list.push_back(*number);
    } else {
        engine::log::warn("value = {} | not a 32-bit whole number", value);
    }
}

void Set_Active(Ref<Object> object, bool isActive) {
    if (object) object->set_active(isActive);
}

void Destroy_All_Children(Ref<Object> parent) {
    if (parent) parent->destroy_children();
}

Tween Play_Anim_Scale(Ref<Object> object, float start, float end, float duration) {
    if (!object) return {};
    return tween::value(object, start, end, duration, [object](float scale) { object->set_scale(scale); });
}

Tween Play_Anim_Collect_Dotween(Ref<Object> object, Action action_Done) {
    struct Stage {
        float seconds, scale, height;
    };
    // Each row holds the values reached at its end, starting from scale 0 at height 0. The seconds
    // add up to 1.
    constexpr Stage kStages[] = {{0.5f, 1.1f, 0.325f}, {0.25f, 1, 0.55f}, {0.25f, 0, 0.65f}};

    if (!object) return {};
    object->set_local_position({});
    object->set_scale(0);
    const Tween pop = tween::sequence(object).on_complete(std::move(action_Done));
    for (const Stage& stage : kStages) {
        // The scale waits for the stage before it, and the joined move runs alongside that scale.
        pop.append(tween::scale(object, *object, stage.scale, stage.seconds))
            .join(tween::move_local(object, *object, {0, stage.height}, stage.seconds).ease(Ease::Linear));
    }
    return pop;
}

}  // namespace MyExtensions
