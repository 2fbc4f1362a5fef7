/*
 * Carries out a player's decisions in a night by finding widgets and map places on the screen and
 * tapping, dragging or steering there. It keeps no state of its own and asks the game's singletons
 * afresh, so a level must be running. A purchase goes from the tap on its place to the card in the
 * menu which that opens, with a pause between for the menu to appear. The night goes on during
 * drags and waits, so a place is tested again after them.
 */
#include "playtest/players/night_taps.h"

#include "defences/bed/bed_controller.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/widget.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "playtest/players/room_view.h"
#include "playtest/playtest.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/ui_build.h"
#include "screens/match/hud/cooldown_button.h"

namespace Night_Taps {
namespace {

constexpr float kSecondsToAim = 0.35f;  // from one tap to the next
constexpr Vec2 kThumb{0, -450};         // where the stick is held
constexpr float kStickPull = 200;
constexpr int kFramesPerSteer = 4;
constexpr float kLongestDrag = 420;

// The first that can be tapped is. A person reads a broken door's offer and turns it down.
constexpr const char* kPrompts[]{
    "Layout_Tut_Fix_Door/Btn_Skill_1",
    "Layout_Tut_Use_Item/Btn_Door_Protect",
    "UI_Story_Dialoge_In_Game/Btn_Continue",
    "UI_Select_Turret/Btn_Free",
    "UI_Fix_Door_Now/Btn_Close",
    "UI_Buy_Item_Support/Btn_Close",
    "UI_Gift_In_Game/Btn_Close",
    "UI_Daily_Quest_InGame/Btn_Close",
};

bool Tap_If_There(Playtest& game, std::string_view target) {
    const std::optional<Vec2> point = Find_Tap_Point(target);
    if (point) game.Tap_At(*point);
    return point.has_value();
}

std::vector<Vec2> Find_Way(Vec2 from, const Room_Controller& room) {
    std::vector<Vec2> corners;
    app().state<engine::Navigation>().mesh().find_path(from, room.Get_Position_Bed(), corners);
    return corners;
}

// Drags the map first when the place is off the screen or under a button.
bool Tap_On_Map(Playtest& game, Ref<Base_Turret> place) {
    if (!Find_Tap_Point(place->object())) {
        // The pull is cut to kLongestDrag, so a place 1000 units from the middle is approached by
        // 420 at most and may need further calls before it can be tapped.
        const Vec2 pull = engine::move_towards({}, Camera::main()->world_to_screen(place->position()), kLongestDrag);
        game.Drag({}, -pull);
    }
    // The device may have been destroyed during the drag, so the reference is tested before it is
    // used again.
    const std::optional<Vec2> point = place ? Find_Tap_Point(place->object()) : std::nullopt;
    if (!point) return false;
    game.Tap_At(*point);
    game.Wait(kSecondsToAim);
    return true;
}

// The position of the tab in the list serves as its enum value, so the list must keep the enum's
// order: a kind found in the third tab gives 2. The kind must be on some tab.
Type_Tab_Buy_Turret Tab_Of(Type_Turret kind) {
    const auto& tabs = content().build_Tabs.m_All_Tab;
    const auto tab = std::ranges::find_if(tabs, [kind](const Data_Tab_Buy_Turret& entry) {
        return std::ranges::count(entry.m_All_Data_In_Tab, kind, &Model_Tab_Buy_Turret::type_Turret) > 0;
    });
    return static_cast<Type_Tab_Buy_Turret>(tab - tabs.begin());
}

void Choose_From_Build_Menu(Playtest& game, Type_Turret kind) {
    // A lesson locks the menu onto its own device.
    if (const Type_Turret lesson = Canvas_In_Game::Instance->m_UI_Build->Get_Lesson_Device();
        lesson != Type_Turret::None) {
        kind = lesson;
    } else if (Tab_Of(kind) != Type_Tab_Buy_Turret::Tab_Basic) {
        Tap_If_There(game, "UI_Build/" + Enum_Name(Tab_Of(kind)));
        game.Wait(kSecondsToAim);
    }
    Tap_If_There(game, fmt::format("UI_Build/Item_{}/Btn_Build", Enum_Name(kind)));
}

}  // namespace

bool Answer_Prompt(Playtest& game) {
    // Whatever covers the night also covers the middle of the screen, and that is cheap to ask.
    const Ref<Widget> cover = Canvas::hit_test({});
    // With nothing over the night, the middle of the screen belongs to the joystick.
    if (!cover || &cover->object() == Canvas_In_Game::Instance->m_Obj_Joystick.get()) return false;
    // Stops at the first prompt that takes a tap, so a call answers one at a time; menus left open
    // are closed only when there is no such prompt.
    if (std::ranges::any_of(kPrompts, [&](const char* target) { return Tap_If_There(game, target); })) return true;
    return Tap_If_There(game, "UI_Upgrade/Dimmer") || Tap_If_There(game, "UI_Build/Dimmer");
}

std::vector<Ref<Room_Controller>> Free_Rooms() {
    std::vector<Ref<Room_Controller>> rooms;
    for (const Object* child : Level_Controller::Instance->Get_Parent_Room()->children()) {
        const Ref<Room_Controller> room = child->get<Room_Controller>();
        const bool is_Allowed =
            !Game_Controller::Is_Tutorial_Night() || child->name() == Room_Controller::kTutorialRoomName;
        if (room && is_Allowed && room->Get_Player_Owner() == Type_Player::None) rooms.push_back(room);
    }
    return rooms;
}

float Measure_Walk(const Room_Controller& room) {
    Vec2 here = Game_Controller::Instance->Get_Curr_Character_Controller()->position();
    float length = 0;
    // The exchange hands back the previous corner while moving on to the next: from (0, 0) by (3,
    // 0) to (3, 4) adds 3 and then 4.
    for (const Vec2& corner : Find_Way(here, room)) length += glm::distance(std::exchange(here, corner), corner);
    return length;
}

void Walk_To_Bed(Playtest& game, const Room_Controller& room) {
    constexpr float kNearEnough = 0.15f;  // to a corner, to make for the next
    const Ref<Character_Controller> character = Game_Controller::Instance->Get_Curr_Character_Controller();
    const Ref<Object> stick = Canvas_In_Game::Instance->m_Obj_Joystick;

    engine::input().pointer_down(kThumb);
    // Gives the press a frame of its own before the stick is moved.
    game.Step();
    while (character && stick->active() && room.Get_Player_Owner() == Type_Player::None &&
           !Game_Controller::Get_Is_End_Level()) {
        const Vec2 here = character->position();
        const std::vector<Vec2> way = Find_Way(here, room);
        // Corners already reached are skipped, so the direction below never has zero length. When
        // none is left, the walk ends.
        const auto corner =
            std::ranges::find_if(way, [&](Vec2 point) { return glm::distance(point, here) > kNearEnough; });
        if (corner == way.end()) break;
        engine::input().pointer_move(kThumb + kStickPull * glm::normalize(*corner - here));
        game.Step(kFramesPerSteer);
    }
    // Each way out of the loop passes here, otherwise the stick would stay held down.
    engine::input().pointer_up(kThumb);
    game.Step();
}

void Buy(Playtest& game, const Offer& offer) {
    if (Open_Menu(game, offer)) Choose(game, offer);
}

bool Open_Menu(Playtest& game, const Offer& offer) {
    return Tap_On_Map(game, offer.place);
}

void Choose(Playtest& game, const Offer& offer) {
    if (!offer.place) return;
    // An empty tile opens the build menu, and there the offer's kind says what to build; a
    // standing device opens its upgrade card.
    if (offer.place->type_Turret == Type_Turret::Ground) return Choose_From_Build_Menu(game, offer.kind);
    Tap_If_There(game, "UI_Upgrade/First_Card/Btn_Upgrade");
}

bool Mend_Door(Playtest& game) {
    const std::vector<Ref<Object>> buttons = Find_Targets("Btn_Skill_1");
    return !buttons.empty() && buttons.front()->get<Cooldown_Button>()->Is_Ready() && Tap_If_There(game, "Btn_Skill_1");
}

bool Shield_Door(Playtest& game) {
    // No second shield is spent while one is up, and the button is left alone when none is in
    // stock.
    const bool is_Up = Data_Player::Of_Slot(Type_Player::Player_1).m_Live_Data_Item_Support_Door_Protect_Change.Value();
    return !is_Up && DataSaved::Get_Sum_Item_Support(Type_Item_Support::Door_Protect) > 0 &&
           Tap_If_There(game, "Btn_Door_Protect");
}

}  // namespace Night_Taps
