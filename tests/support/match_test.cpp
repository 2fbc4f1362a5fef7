#include "support/match_test.h"

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/input.h"
#include "engine/ui/widget.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "match/characters/character_controller.h"
#include "match/players/build_rules.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/loading/ui_loading.h"

namespace {

void Save_Choices(const Night& night) {
    DataSaved::Set_Type_Mode_Gameplay_Playing(night.mode);
    DataSaved::Set_Type_Mode_Play(night.side);
    DataSaved::Set_Is_Complete_Tutorial(!night.tutorials);
    DataSaved::Set_Is_Complete_Tut_Fix_Door(!night.tutorials);
    DataSaved::Set_Is_Complete_Tut_Gift_In_Game(!night.tutorials);
    DataSaved::Set_Complete_Tut_Use_Item(!night.tutorials);
    DataSaved::Set_Complete_Tut_Use_Packback_Item(!night.tutorials);
    if (night.mode == Type_Mode_Gameplay::Story) DataSaved::Set_Current_Loading_Level(night.level);
    if (night.mode == Type_Mode_Gameplay::Challenge) DataSaved::Set_Current_Loading_Level_Mode_Challenge(night.level);
    if (night.mode == Type_Mode_Gameplay::Story_Level)
        Database::instance->Set_Current_Loading_Level_Story(night.level, Database::instance->GetHardLevel());
}

Model_Time Time_Of(int seconds) {
    return {seconds / 60, seconds % 60};
}

void Fill_Roster(const Night& night) {
    const Data_Info_Level& level = content().Get_Levels(night.mode).Get_Data_Info_Level(night.level);
    const bool is_Monster_Mode = night.side == Type_Mode_Play::Boss;
    auto& roster = app().state<Data_Character_Join_Game>();
    roster = {.type_Map = level.m_Type_Map,
              .m_Type_Player_Current = is_Monster_Mode ? Type_Player::Boss_Dracula : Type_Player::Player_1,
              .m_Type_Level = level.m_Level_Boss,
              .m_Level_Boss_Start = level.m_Level_Start,
              .max_Time_Play = night.as_authored ? level.m_Time_Complete : Time_Of(night.seconds),
              .m_Is_Player_Mode = !is_Monster_Mode};

    for (int i = 0; i < (night.as_authored ? level.Get_Count_Player() : night.players); ++i) {
        const bool is_Human = i == 0 && !is_Monster_Mode;
        const Type_Character character = is_Human ? night.character : night.computer;
        roster.m_All_Player_Join_Game.push_back(
            {.name = is_Human ? "" : "Guest", .type_Player = kAllPlayerSlots.at(i), .type_Character = character});
        DataSaved::Set_Type_Character_Playing(kAllPlayerSlots.at(i), character, false);
    }

    const auto add_Monster = [&](Type_Player kind, Model_Time time) {
        roster.m_All_Boss_Join_Game.push_back({false, level.m_Level_Boss, kind, time});
        roster.m_All_Boss_By_Type.push_back({kind, 1});
    };
    for (const auto& [kind, second] : night.monsters) add_Monster(kind, Time_Of(second));
    if (night.as_authored) {
        auto time = level.m_Time_Spawner_Boss.begin();
        for (const Model_Info_Level_Boss& group : level.m_All_Boss) {
            for (int i = 0; i < group.amount; ++i) add_Monster(group.type_Boss, *time++);
        }
    }
    if (is_Monster_Mode) {
        roster.m_All_Boss_Join_Game.push_back({.is_Player_Control = true});
        roster.m_All_Boss_By_Type.push_back({Type_Player::Boss_Dracula, 1});
    }
}

Ref<Object> Find_Showing(const Object& under, std::string_view name) {
    for (Object* child : under.children()) {
        if (!child->active()) continue;
        if (const Ref<Object> found = child->name() == name ? child : Find_Showing(*child, name)) return found;
    }
    return {};
}

}  // namespace

void MatchTest::start_night(const Night& night) {
    Save_Choices(night);
    Fill_Roster(night);
    engine::clock().set_time_scale(1);
    app().scenes().load(Enum_Name(Type_Scene::In_Game));
    engine::random() = engine::Random(night.seed);
    run_frames(3);
    const auto has_Loaded = [] { return !Canvas_In_Game::Instance->m_UI_Loading->object().active(); };
    if (!run_until(has_Loaded, 20))
        throw std::runtime_error("the night did not load: " + app().logger().first_failure());
    constexpr float kOpeningSeconds = 2.1f;
    run_seconds(kOpeningSeconds);
}

Room_Controller& MatchTest::go_to_bed(Ref<Room_Controller> room) {
    Character_Controller& character = *game().Get_Curr_Character_Controller();
    if (!room) room = map().Get_Room_Empty(character.position(), true);
    character.object().set_position(room->Get_Position_Bed());
    run_seconds(1.2f);
    return human_room();
}

void MatchTest::start_clock() {
    const int in_Bed = static_cast<int>(game().Get_All_Character_Player_Join_Game().size());
    if (!run_until([&] { return map().Get_Count_All_Room_Has_Player() >= in_Bed; }))
        throw std::runtime_error("not everyone found a bed");
    game().Init_Config_Time();
    run_frames(1);
}

Base_Boss& MatchTest::send_monster(Type_Player kind, int level) {
    return *Boss_Manager::Instance->Spawn_Boss({.type_Level = game().Get_Level(), .type_Boss = kind}, level);
}

Base_Turret& MatchTest::build(Type_Turret kind, Ref<Room_Controller> room) {
    if (!room) room = human_room();
    const bool is_Turret =
        kind == Type_Turret::Turret || kind == Type_Turret::Turret_Bed || kind == Type_Turret::Turret_Pierce;
    const auto& grounds =
        is_Turret && !room->Get_Turret_Slots().empty() ? room->Get_Turret_Slots() : room->Get_Free_Grounds();
    const Ref<Base_Turret> device = grounds.at(0)->Start_Build_New_Turret(kind, 0, false);
    My_Utils::Increase_Number_Turret(room->data_Player, kind);
    run_frames(2);
    return *device;
}

bool MatchTest::run_until(const std::function<bool()>& condition, float seconds) {
    for (int frames = engine::to_int(seconds * engine::kUpdatesPerSecond); frames > 0 && !condition(); --frames)
        run_frames(1);
    return condition();
}

void MatchTest::tap(Vec2 canvas_point) {
    engine::input().pointer_down(canvas_point);
    engine::input().pointer_up(canvas_point);
    run_frames(3);
}

void MatchTest::tap_map(Vec2 place) {
    tap(Camera::main()->world_to_screen(place));
}

void MatchTest::tap(std::string_view name) {
    const Ref<Object> target = Find_Showing(Canvas_In_Game::Instance->object(), name);
    if (!target) throw std::runtime_error(std::string(name) + " is not showing");
    tap(target->get<Widget>()->canvas_rect().center());
}

bool MatchTest::is_showing(std::string_view name) {
    return static_cast<bool>(Find_Showing(Canvas_In_Game::Instance->object(), name));
}

void MatchTest::screenshot(const std::filesystem::path& png) {
    engine::save_png(engine::take_screenshot().picture, png);
}
