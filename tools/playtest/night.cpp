/*
 * Starts a match straight from a Night description. Load_Night saves the choices, writes the
 * roster into the app's shared Data_Character_Join_Game state, and only then asks for the match
 * scene, so that both are ready when it comes up. Go_To_Bed belongs after that, once the scene is
 * running, because it needs the match's controllers.
 */
#include "playtest/night.h"

#include "foundation/data/content.h"
#include "foundation/data/data_character_join_game.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/room/room_controller.h"
#include "playtest/playtest.h"

namespace {

Model_Time Time_Of(int seconds) {
    // 90 seconds become 1 minute and 30 seconds.
    return {seconds / 60, seconds % 60};
}

void Fill_Roster(const Night& night) {
    const Data_Info_Level& level = content().Get_Levels(night.mode).Get_Data_Info_Level(night.level);
    const bool is_Monster_Mode = night.side == Type_Mode_Play::Boss;
    auto& roster = app().state<Data_Character_Join_Game>();
    // The whole roster is replaced, so no players or monsters remain from a night loaded earlier.
    roster = {.type_Map = level.m_Type_Map,
              .m_Type_Player_Current = is_Monster_Mode ? Type_Player::Boss_Dracula : Type_Player::Player_1,
              .m_Type_Level = level.m_Level_Boss,
              .m_Level_Boss_Start = level.m_Level_Start,
              .max_Time_Play = night.as_authored ? level.m_Time_Complete : Time_Of(night.seconds),
              .m_Is_Player_Mode = !is_Monster_Mode};

    for (int i = 0; i < (night.as_authored ? level.Get_Count_Player() : night.players); ++i) {
        // Only the first slot can be the human, and on the monster side every slot is a guest.
        const bool is_Human = i == 0 && !is_Monster_Mode;
        // Without a fixed computer character the guests go round the list, starting from the
        // night's own. If there were 5 characters and the night's was number 3, slot 1 would get 4
        // and slot 2 would get 0.
        const Type_Character guest = night.computer != Type_Character::None
                                         ? night.computer
                                         : kAllCharacters.at((To_Int(night.character) + i) % kAllCharacters.size());
        const Type_Character character = is_Human ? night.character : guest;
        roster.m_All_Player_Join_Game.push_back(
            {.name = is_Human ? "" : "Guest", .type_Player = kAllPlayerSlots.at(i), .type_Character = character});
        DataSaved::Set_Type_Character_Playing(kAllPlayerSlots.at(i), character, false);
    }

    // Keeps two lists in step: one entry for each monster with its time, and one for each kind
    // with its amount.
    const auto add_Monster = [&](Type_Player kind, Model_Time time) {
        roster.m_All_Boss_Join_Game.push_back({false, level.m_Level_Boss, kind, time});
        auto& kinds = roster.m_All_Boss_By_Type;
        const auto known = std::ranges::find(kinds, kind, &Model_Info_Level_Boss::type_Boss);
        // A new kind enters with an amount of 0 and is raised to 1 at once; a second monster of
        // that kind makes it 2.
        ++(known != kinds.end() ? *known : kinds.emplace_back(Model_Info_Level_Boss{kind, 0})).amount;
    };
    for (const auto& [kind, second] : night.monsters) add_Monster(kind, Time_Of(second));
    if (night.as_authored) {
        // The spawn times form one list that runs on across the groups: groups of 2 and 3 take the
        // first two times and the next three. The table must hold a time for every monster.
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

}  // namespace

void Save_Choices(const Night& night) {
    DataSaved::Set_Type_Mode_Gameplay_Playing(night.mode);
    DataSaved::Set_Type_Mode_Play(night.side);
    DataSaved::Set_Is_Complete_Tutorial(!night.tutorials);
    // Written only when the lessons are over, so with tutorials on, the saved mission index stays
    // as it was.
    if (!night.tutorials) DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_7) + 1);
    DataSaved::Set_Is_Complete_Tut_Fix_Door(!night.tutorials);
    DataSaved::Set_Is_Complete_Tut_Gift_In_Game(!night.tutorials);
    DataSaved::Set_Complete_Tut_Use_Item(!night.tutorials);
    DataSaved::Set_Complete_Tut_Use_Packback_Item(!night.tutorials);
    Database::instance->AddLevelMission();
    // Each mode keeps its own current level, so only that of the chosen mode is changed.
    if (night.mode == Type_Mode_Gameplay::Story) DataSaved::Set_Current_Loading_Level(night.level);
    if (night.mode == Type_Mode_Gameplay::Challenge) DataSaved::Set_Current_Loading_Level_Mode_Challenge(night.level);
    if (night.mode == Type_Mode_Gameplay::Story_Level)
        Database::instance->Set_Current_Loading_Level_Story(night.level, Database::instance->GetHardLevel());
}

void Load_Night(const Night& night) {
    Save_Choices(night);
    Fill_Roster(night);
    // The time scale is shared by the whole app, and a night must not inherit one set earlier.
    engine::clock().set_time_scale(1);
    app().scenes().load(Enum_Name(Type_Scene::In_Game));
    // Seeded last, so that random numbers drawn by the steps above do not shift the night's
    // sequence.
    engine::random() = engine::Random(night.seed);
}

void Go_To_Bed(Playtest& game) {
    // Needs a loaded match with a human character and a room still free, as none of these is
    // tested here.
    Character_Controller& human = *Game_Controller::Instance->Get_Curr_Character_Controller();
    human.object().set_position(Level_Controller::Instance->Get_Room_Empty(human.position(), true)->Get_Position_Bed());
    game.Wait(2);
}
