// How the lobby turns a level into the roster of a match.
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"
#include "screens/match/waiting_room/ui_waiting_room.h"

namespace {

// Used in Create_Data_Player for a player whose index lies past the end of the drawn turret caps.
constexpr int kDefaultBuildCap = 3;

// Anyone but Safeguard.
Type_Character Draw_Computer_Character() {
    return static_cast<Type_Character>(engine::random().range(0, To_Int(Type_Character::Safeguard)));
}

// Only the first six characters have a second skin.
bool Draw_Skin_2(Type_Character character) {
    // The `&&` stops early for characters past Scientist, so no random number is drawn for them.
    return character <= Type_Character::Scientist && engine::random().range(0, 999) % 2 == 0;
}

}  // namespace

// Scales the whole duration by the configured factor, drops the fraction and splits it again. With
// a factor of 1.5, 1 min 15 s is 75 s, becomes 112.5, is cut to 112 and returns as 1 min 52 s.
// `level_Jump` passes through unscaled.
Model_Time UI_Waiting_Room::Convert_Model_Time(const Model_Time& input, int level_Jump) {
    const int seconds = static_cast<int>(RootManager::Get_Pencent_Config_Time() * input.Total_Seconds());
    return {seconds / 60, seconds % 60, level_Jump};
}

bool UI_Waiting_Room::Is_Played_Monster(Type_Player kind) {
    return !DataSaved::Is_Player_Mode() && kind == DataSaved::Get_Skin_Boss_Equipped();
}

// Rebuilds the list from scratch, so a second call does not double it. The level's spawn times
// form one flat list shared by all kinds, and `next_Time` walks it across the groups.
void UI_Waiting_Room::Create_Data_Boss() {
    const Data_Info_Level& level = *m_Data_Info_Level;
    m_All_Boss_Join_Game.clear();
    std::size_t next_Time = 0;
    for (const Model_Info_Level_Boss& kind : level.m_All_Boss) {
        // The kind the player controls gets one entry whatever its amount, and takes no spawn
        // time. With amounts 2, 1 and 2 and the middle kind played, the first kind uses times 0
        // and 1 and the last uses 2 and 3.
        if (Is_Played_Monster(kind.type_Boss)) {
            m_All_Boss_Join_Game.emplace_back().is_Player_Control = true;
            continue;
        }
        for (int i = 0; i < kind.amount; ++i) {
            const Model_Time& time = level.m_Time_Spawner_Boss.at(next_Time++);
            m_All_Boss_Join_Game.push_back(
                {false, level.m_Level_Boss, kind.type_Boss, Convert_Model_Time(time, time.level_Jump)});
        }
    }
}

// Shuffles a copy of the names, so the shared content keeps its order. One index runs over all
// groups and picks the slot, the name and the turret cap.
void UI_Waiting_Room::Create_Data_Player() {
    std::vector<std::string> names = content().computer_Names;
    MyExtensions::Shuffle(names);
    const std::vector<Type_Max_Turret> caps = content().turret_Caps.Get_Random_Max_Turret();

    m_All_Player_Join_Game.clear();
    for (const Model_Info_Level_Player& group : m_Data_Info_Level->m_All_Player) {
        for (int i = 0; i < group.amount; ++i) {
            const std::size_t index = m_All_Player_Join_Game.size();
            Model_Player_Join_Game& player = m_All_Player_Join_Game.emplace_back();
            // Wraps round when there are more players than slots: with 4 slots, index 5 would get
            // slot 1.
            player.type_Player = kAllPlayerSlots[index % kAllPlayerSlots.size()];
            player.type_Level = group.m_Level_Player;

            // In player mode the first seat is the human's, and its name and turret cap are not
            // set here. Otherwise the computer fills this seat too.
            if (index == 0 && DataSaved::Is_Player_Mode()) {
                const Type_Character trial = DataSaved::Get_Skin_Trying();
                // A skin on trial wins over the equipped one, and the choice is kept in the
                // member.
                m_Curr_Skin_Player_Selected =
                    trial != Type_Character::None ? trial : DataSaved::Get_Skin_Character_Equipped();
                Cast(player, m_Curr_Skin_Player_Selected, DataSaved::Get_Is_Using_Skin_2(m_Curr_Skin_Player_Selected));
            } else {
                const Type_Character character = Draw_Computer_Character();
                Cast(player, character, Draw_Skin_2(character));
                // Needs at least as many names as the highest index plus one, since `at` throws
                // past the end. In player mode the name at index 0 goes unused.
                player.name = names.at(index);
                player.max_Turret_Can_Build = index < caps.size() ? To_Int(caps[index]) : kDefaultBuildCap;
            }
        }
    }
}

// Set `type_Player` before calling: it is the key under which the character and skin are recorded
// in DataSaved.
void UI_Waiting_Room::Cast(Model_Player_Join_Game& player, Type_Character character, bool is_Using_Skin_2) {
    player.Set_Type_Character(character);
    player.Set_Type_Rank_Character(DataHomeGame::Get_Rank_Character(character));
    player.is_Using_Skin_2 = is_Using_Skin_2;
    DataSaved::Set_Type_Character_Playing(player.type_Player, character, is_Using_Skin_2);
}

// Run this after Create_Data_Boss and Create_Data_Player, because it hands over the lists they
// fill.
void UI_Waiting_Room::Set_Data_Join_Game() const {
    const Data_Info_Level& level = *m_Data_Info_Level;
    Data_Character_Join_Game& roster = match_roster();
    roster.max_Time_Play = Convert_Model_Time(level.m_Time_Complete, 0);
    roster.type_Map = level.m_Type_Map;
    roster.m_Type_Level = level.m_Level_Boss;
    roster.m_Level_Boss_Start = level.m_Level_Start;
    // Outside player mode this is the same value that Is_Played_Monster compares with, so the
    // roster and the boss list agree on who is played.
    roster.m_Type_Player_Current =
        DataSaved::Is_Player_Mode() ? Type_Player::Player_1 : DataSaved::Get_Skin_Boss_Equipped();
    roster.Set_Data_Boss_By_Type(level.m_All_Boss);
    roster.Set_Data_Boss_Join_Game(m_All_Boss_Join_Game);
    roster.Set_Data_Player_Join_Game(m_All_Player_Join_Game);
}
