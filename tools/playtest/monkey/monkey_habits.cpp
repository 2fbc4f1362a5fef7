// What the monkey does, and how often.
#include <numeric>

#include "defences/bed/bed_controller.h"
#include "defences/devices/base_turret.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "foundation/save/data_saved.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "match/room/room_controller.h"
#include "playtest/monkey/monkey.h"
#include "screens/match/canvas_in_game.h"

namespace {

using namespace std::chrono_literals;

// Use_The_Room waits this long between its touch on the map and its first tap in the menu.
constexpr float kMenuDeafSeconds = 0.3f;

// An index, each as likely as its weight. Not every weight may be 0.
std::size_t Draw_By_Weight(engine::Random& random, std::span<const float> weights) {
    // left falls in the span of the weights laid end to end, and the loop walks along them until
    // it is used up. With weights 2, 0 and 3 a draw of 1 stops at index 0, and a draw of 2.5
    // leaves 0.5 after the first, passes the 0 and ends at index 2.
    float left = random.range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < weights.size() && left >= 0; left -= weights[i++]) {
        // A weight of 0 is walked over but never drawn. Should rounding leave a remainder after
        // the last weight, the result is still the last index that had one.
        if (weights[i] > 0) drawn = i;
    }
    return drawn;
}

Ref<Room_Controller> Find_Own_Room() {
    // The result is empty outside a level, and also while Player_1 owns no room, so callers must
    // test it.
    if (!Level_Controller::Instance) return {};
    for (const Ref<Room_Controller>& room : Level_Controller::Instance->Get_All_Room_Has_Player()) {
        if (room && room->Get_Player_Owner() == Type_Player::Player_1) return room;
    }
    return {};
}

std::string Describe_Point(Vec2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

}  // namespace

// clang-format off
const Monkey::Habit Monkey::kHabits[]{
    {&Monkey::Tap_Something, 560, 130},
    {&Monkey::Tap_Hastily,    90,  30},
    {&Monkey::Tap_Anywhere,   60,  50},
    {&Monkey::Use_The_Room,    0, 460},
    {&Monkey::Come_Into_Money, 0,  10},
    {&Monkey::Run_For_A_Bed,   0, 150},
    {&Monkey::Hold,           20,  15},
    {&Monkey::Drag,           70,  20},
    {&Monkey::Turn_Wheel,     60,   5},
    {&Monkey::Type,           20,   2},
    {&Monkey::Wait,           90, 120},
    {&Monkey::Move_Clock,     15,   3},
    {&Monkey::Minimise,        5,   3},
    {&Monkey::Restart,         4,   6},
};
// clang-format on

void Monkey::Act() {
    // Changing sides uses up the whole turn. Otherwise a waiting text field gets its text seven
    // times in ten, and the draw by weight takes the rest.
    if (Return_To_Own_Side()) return;
    if (engine::input().wants_text() && Chance(0.7f)) return Type();
    std::vector<float> weights;
    for (const Habit& habit : kHabits) {
        // The match canvas decides which column of kHabits counts. The weights are relative and
        // need not reach a round sum: at night they come to 1004, so Use_The_Room has about 46
        // turns in 100.
        weights.push_back(static_cast<float>(Canvas_In_Game::Instance ? habit.weight_At_Night : habit.weight_At_Home));
    }
    (this->*kHabits[Draw_By_Weight(m_Random, weights)].act)();
}

bool Monkey::Return_To_Own_Side() {
    // The saved mode is compared with the side asked for. When they differ but the button cannot
    // be tapped just now, the answer is false and Act goes on with a common habit, to try again
    // next turn.
    if (DataSaved::Is_Player_Mode() == (m_Options.side == Monkey_Side::player)) return false;
    const std::optional<Vec2> point = Find_Tap_Point("UI_Home/Btn_Mode_Play_*");
    if (!point) return false;
    Note("change sides");
    m_Game.Tap_At(*point);
    return true;
}

Vec2 Monkey::Any_Point() {
    // Canvas points are measured from the centre, so on a canvas 1000 wide x lies between -500 and
    // 500.
    const float x = m_Random.range(-0.5f, 0.5f), y = m_Random.range(-0.5f, 0.5f);
    return engine::canvas_size() * Vec2{x, y};
}

// What has seldom been tapped is likelier, which is how the far corners are reached.
std::optional<Tappable> Monkey::Choose_Tappable() {
    std::vector<Tappable> tappables = Find_Tappables();
    // While the night is to be seen out, the button that leaves it is taken out before the draw,
    // which covers every habit that chooses its target here.
    if (m_Sees_Night_Out)
        std::erase_if(tappables, [](const Tappable& one) { return one.object->name() == "Btn_Home"; });
    // Draw_By_Weight returns 0 even for an empty list, so an empty screen has to be caught before
    // the indexing below.
    if (tappables.empty()) return {};
    std::vector<float> weights;
    // A path never chosen weighs 1, one chosen 3 times 0.5, and one chosen 8 times a third.
    // Objects with the same path share a count.
    for (const Tappable& one : tappables) weights.push_back(1 / std::sqrt(1.f + m_Taps[Path_Of(*one.object)]));
    const Tappable& chosen = tappables[Draw_By_Weight(m_Random, weights)];
    // Counted when chosen, whether or not the tap then has any effect. Taps made through
    // Tap_One_Of are not counted.
    ++m_Taps[Path_Of(*chosen.object)];
    return chosen;
}

// The quickest tap there is: a frame for the press and one for the release.
void Monkey::Touch(Vec2 point) {
    engine::input().pointer_down(point, Chance(0.5f) ? engine::PointerKind::Mouse : engine::PointerKind::Touch);
    engine::input().pointer_up(point);
    m_Game.Step(2);
}

void Monkey::Tap_Something() {
    if (const std::optional<Tappable> target = Choose_Tappable()) {
        Note("tap " + Path_Of(*target->object));
        Touch(target->point);
    }
    // Stands outside the condition so that time passes even when there is nothing to tap, and the
    // screen can move on.
    m_Game.Wait(m_Random.range(0.02f, 0.7f));
}

bool Monkey::Tap_One_Of(std::string_view targets) {
    std::vector<Ref<Object>> objects = Find_Targets(targets);
    // Without the shuffle the first match that can be tapped would win every time. Matches with no
    // point to tap are passed over, and false tells the caller to try something else.
    m_Random.shuffle(objects);
    for (const Ref<Object>& object : objects) {
        if (const std::optional<Vec2> point = Find_Tap_Point(*object)) {
            Note("tap " + Path_Of(*object));
            m_Game.Tap_At(*point);
            return true;
        }
    }
    return false;
}

void Monkey::Tap_A_Way_Out() {
    // The targets are tried in this order and the first success ends the search, so Btn_Claim is
    // reached only when neither of the others can be tapped.
    if (!Tap_One_Of("Btn_Close") && !Tap_One_Of("Btn_Back") && !Tap_One_Of("Btn_Claim")) Tap_Something();
}

// Taps again before the screen has answered: on the same spot, or on whatever is there by then.
void Monkey::Tap_Hastily() {
    // Settled once for the whole burst. The first round has no point yet, so it chooses a target
    // in either case.
    const bool is_Same_Spot = Chance(0.6f);
    std::optional<Vec2> point;
    for (int taps = m_Random.range(2, 5); taps > 0; --taps) {
        if (is_Same_Spot && point) {
            Note("tap there again");
        } else if (const std::optional<Tappable> target = Choose_Tappable()) {
            Note("tap in haste " + Path_Of(*target->object));
            point = target->point;
        }
        // If a later choice finds nothing, the last point is tapped again. If there has been no
        // point at all, a frame passes instead, so that a target may still appear.
        point ? Touch(*point) : m_Game.Step();
    }
}

void Monkey::Tap_Anywhere() {
    const Vec2 point = Any_Point();
    Note("tap " + Describe_Point(point));
    Touch(point);
    m_Game.Wait(m_Random.range(0.f, 0.3f));
}

bool Monkey::Is_Night_Covered() {
    // An empty point is the centre of the canvas. Nothing there, or only the joystick, means that
    // a touch can reach the map.
    const Ref<Widget> cover = Canvas::hit_test({});
    return cover && cover->object().name() != "Joystick";
}

// Taps a tile or a device of its room, and mostly tries to buy something there.
void Monkey::Use_The_Room() {
    const Ref<Room_Controller> room = Find_Own_Room();
    // Comes before the test for a room, so that a panel over the map is dealt with even by a lazy
    // monkey or one without a room.
    if (Is_Night_Covered()) return Chance(0.5f) ? Tap_Something() : Tap_A_Way_Out();
    if (!room || m_Is_Lazy) return Wait();
    // Coverage takes in all devices standing in the room, including those that are inactive or out
    // of reach, which the choice below leaves out.
    for (const Object* object : room->object().children()) {
        if (const Ref<Base_Turret> device = object->get<Base_Turret>())
            m_Coverage.devices.insert(Enum_Name(device->type_Turret));
    }
    const bool wants_Tile = Chance(0.35f);
    std::vector<Tappable> places;
    for (Object* object : room->object().children()) {
        const Ref<Base_Turret> device = object->get<Base_Turret>();
        // Ground counts as a device type too. The comparison keeps only Ground when a tile is
        // wanted, and only the other types when it is not.
        if (!device || !object->active() || (device->type_Turret == Type_Turret::Ground) != wants_Tile) continue;
        if (const std::optional<Vec2> point = Find_Tap_Point(*object)) places.push_back({object, *point});
    }
    if (places.empty()) {
        Note("drag the map towards the bed");
        // The point aimed at is the room's door. The drag starts at the centre and goes the
        // opposite way, by 400 at most, to bring the room into view: a door at (1000, 0) gives a
        // drag to (-400, 0), one at (100, 0) a drag to (-100, 0).
        const Vec2 bed = Camera::main()->world_to_screen(room->Get_Pos_Door_Of_Room());
        return m_Game.Drag({}, -engine::move_towards({}, bed, 400));
    }

    const Tappable& place = m_Random.pick(places);
    Note("tap on the map " + place.object->name());
    Touch(place.point);
    m_Game.Wait(kMenuDeafSeconds);
    if (wants_Tile && Chance(0.7f)) Tap_One_Of("UI_Build/Tab_*");
    // One time in four the purchase is not even tried. When it is tried but no such button can be
    // tapped, the turn still ends in some tap.
    if (Chance(0.25f) || !Tap_One_Of(wants_Tile ? "UI_Build/Item_*" : "First_Card/Btn_Upgrade")) Tap_Something();
}

// On a rich save only. Its own play would never pay for the dearer devices and levels.
void Monkey::Come_Into_Money() {
    // The weight of 0 at home matters here, because Player_Manager::Instance is used at once.
    const Ref<Data_Player> purse = Player_Manager::Instance->Get_Data_Player_Current();
    if (m_Options.save != Monkey_Save::rich || !purse) return;
    // Drawing the exponent makes small gifts as likely as large ones: 6 gives 64 and 10 gives
    // 1,024.
    const int amount = 1 << m_Random.range(6, 17);
    Note(fmt::format("receive {} gold and power", amount));
    purse->Increase_Coin(amount, true);
    purse->Increase_Energy(amount, true);
    m_Game.Step();
}

// Random drags would never find a bed, and so would leave most of a night untried.
void Monkey::Run_For_A_Bed() {
    constexpr Vec2 kThumb{0, -450};
    constexpr float kPull = 200, kNearEnough = 0.15f;
    // With no joystick to pull there is nobody to steer, so the turn goes to the room instead.
    if (!Game_Controller::Instance || !m_Game.Can_Tap("Joystick")) return Use_The_Room();
    const Ref<Character_Controller> runner = Game_Controller::Instance->Get_Curr_Character_Controller();
    if (!runner) return Drag();
    // A bed reported as empty comes first. Failing that, the bed of an empty room will do, and
    // without either the turn becomes a plain drag.
    Ref<Object> bed = Level_Controller::Instance->Get_Bed_Empty();
    if (!bed) {
        const Ref<Room_Controller> room = Level_Controller::Instance->Get_Room_Empty(runner->position(), true);
        if (!room || !room->Get_Bed_Controller()) return Drag();
        bed = room->Get_Bed_Controller()->object();
    }

    Note("run for a bed");
    engine::input().pointer_down(kThumb);
    m_Game.Step();
    std::vector<Vec2> way;
    // Each turn is 4 frames, so a short draw lets go of the stick before the bed is reached. The
    // runner and the bed are tested every time because the night goes on during those frames.
    for (int turns = m_Random.range(10, 90); turns > 0 && runner && bed; --turns) {
        const Vec2 here = runner->position();
        app().state<engine::Navigation>().mesh().find_path(here, bed->position(), way);
        // The path may begin where the runner stands, and normalising a vector of length 0 gives
        // no direction. Finding no corner farther off means that the runner has arrived or has no
        // way there.
        const auto corner = std::ranges::find_if(way, [&](Vec2 at) { return glm::distance(at, here) > kNearEnough; });
        if (corner == way.end()) break;
        // The thumb is pulled 200 from its resting point towards the corner. A corner 3 right and
        // 4 up gives (120, 160), so the thumb moves to (120, -290).
        engine::input().pointer_move(kThumb + kPull * glm::normalize(*corner - here));
        m_Game.Step(4);
    }
    // Reached however the loop ends, so the finger is never left down for the next habit.
    engine::input().pointer_up(kThumb);
    m_Game.Step();
}

// The screen may change under the finger, and the window may lose the focus before it lifts.
void Monkey::Hold() {
    const std::optional<Tappable> target = Choose_Tappable();
    const Vec2 point = target ? target->point : Any_Point();
    // The path is read before the press, since the object may be gone by the end of the hold.
    Note("hold " + (target ? Path_Of(*target->object) : Describe_Point(point)));
    engine::input().pointer_down(point);
    m_Game.Wait(m_Random.range(0.2f, 3.f));
    Chance(0.3f) ? engine::input().pointer_cancel() : engine::input().pointer_up(point);
    m_Game.Step();
}

void Monkey::Drag() {
    const Vec2 from = Any_Point(), to = Any_Point();
    Note(fmt::format("drag {} {}", Describe_Point(from), Describe_Point(to)));
    m_Game.Drag(from, to, m_Random.range(0.f, 0.6f));
}

void Monkey::Turn_Wheel() {
    // Keeps the wheel within 35% of the canvas size from the centre, each way.
    const Vec2 point = Any_Point() * 0.7f;
    const float notches = m_Random.range(-12.f, 8.f);
    Note(fmt::format("wheel {} {:.1f}", Describe_Point(point), notches));
    m_Game.Wheel(point, notches);
    m_Game.Wait(m_Random.range(0.f, 0.5f));
}

// Also with no field to receive it.
void Monkey::Type() {
    // Includes blanks, letters beyond ASCII, markup tags, format placeholders, quotes, control
    // characters and a run of wide letters.
    static constexpr std::array<std::string_view, 10> kTexts{
        "a",        " ",    "Nguyễn Đức", "<color=red>", "<sprite=99>",
        "{0} %s {", "\"\\", "\n\t",       "🦇夜",     "WWWWWWWWWWWWWWWWWWWW"};
    if (Chance(0.5f)) {
        const std::string_view text = m_Random.pick(kTexts);
        // The debug format escapes line breaks and quotes, so the note stays on one line.
        Note(fmt::format("type {:?}", text));
        engine::input().type(std::string(text));
    } else {
        // Keys are drawn by number, so the order of engine::Key decides which can come up. Four
        // draws in five end at Paste instead of Z.
        const int key = m_Random.range(0, static_cast<int>(Chance(0.8f) ? engine::Key::Paste : engine::Key::Z) + 1);
        Note(fmt::format("press key {}", key));
        engine::input().key_down(static_cast<engine::Key>(key));
    }
    m_Game.Step(2);
}

void Monkey::Wait() {
    const float seconds = m_Random.range(0.5f, Chance(0.2f) ? 7.f : 2.f);
    Note(fmt::format("wait {:.1f}", seconds));
    m_Game.Wait(seconds);
}

void Monkey::Move_Clock() {
    // 30 hours is listed twice to double its odds. The longest jump, 800 days, is 69,120,000
    // seconds and still fits an int; a much longer one might not.
    static constexpr std::array<std::chrono::seconds, 6> kLongestJumps{2min, 1h, 30h, 30h, 9 * 24h, 800 * 24h};
    const int longest = static_cast<int>(m_Random.pick(kLongestJumps).count());
    const int direction = Chance(0.3f) ? -1 : 1;
    const int seconds = direction * m_Random.range(1, longest);
    Note(fmt::format("clock {}", seconds));
    m_Game.Move_Clock(std::chrono::seconds(seconds));
    m_Game.Step();
}

void Monkey::Minimise() {
    const int seconds = m_Random.range(0, 7200);
    Note(fmt::format("minimise for {} s", seconds));
    // Focus goes before the pause and comes back after it. No frame is stepped in between, so the
    // game meets the whole absence at once.
    app().set_focused(false);
    app().set_paused(true);
    m_Game.Move_Clock(std::chrono::seconds(seconds));
    app().set_paused(false);
    app().set_focused(true);
    m_Game.Step();
}

// Mostly just after a tap, while what that began is still under way.
void Monkey::Restart() {
    // A night to be seen out would be cut short by a restart, so the turn is spent waiting.
    if (m_Sees_Night_Out) return Wait();
    if (Chance(0.7f)) Tap_Something();
    Note("restart");
    m_Game.Restart();
}
