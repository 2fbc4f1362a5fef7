// One reader for each file of assets/data/. A reader fills its part of the content and states the rules that the
// game's code relies on. content.cpp gives their order and which of them lean on earlier ones.
#pragma once

#include <span>

#include "foundation/data/content.h"
#include "foundation/data/reading/table_node.h"

struct Table_File {
    std::string_view name;
    void (*read)(const Table_Node&, Content&);
    std::string_view after = {};  // an earlier file that its rules consult
};

std::span<const Table_File> Get_Table_Files();

// read_devices.cpp
void Read_Devices(const Table_Node& file, Content& content);
void Read_Build_Tabs(const Table_Node& file, Content& content);
void Read_Gifts(const Table_Node& file, Content& content);
void Read_Computer_Players(const Table_Node& file, Content& content);
void Read_Player_Names(const Table_Node& file, Content& content);

// read_figures.cpp
void Read_Ranks(const Table_Node& file, Content& content);
void Read_Characters(const Table_Node& file, Content& content);
void Read_Monster_Skills(const Table_Node& file, Content& content);
void Read_Monsters(const Table_Node& file, Content& content);

// read_nights.cpp
void Read_Main_Levels(const Table_Node& file, Content& content);
void Read_Challenge_Levels(const Table_Node& file, Content& content);
void Read_Story_Levels(const Table_Node& file, Content& content);
void Read_Story_Missions(const Table_Node& file, Content& content);
void Read_Story_Dialogue(const Table_Node& file, Content& content);
void Read_Match_Texts(const Table_Node& file, Content& content);

// read_progress.cpp
void Read_Quests(const Table_Node& file, Content& content);
void Read_Perks(const Table_Node& file, Content& content);
void Read_Avatars(const Table_Node& file, Content& content);
void Read_Titles(const Table_Node& file, Content& content);

// read_shop.cpp
void Read_Chests(const Table_Node& file, Content& content);
void Read_Shop(const Table_Node& file, Content& content);
void Read_Free_Rewards(const Table_Node& file, Content& content);

// read_looks.cpp
void Read_Home_Sprites(const Table_Node& file, Content& content);
void Read_Match_Sprites(const Table_Node& file, Content& content);
void Read_Effects(const Table_Node& file, Content& content);

// Whether a device of this kind can be put on an empty tile. A bed or door there would take over the room's own.
constexpr bool Is_Placeable(Type_Turret type) {
    return type >= Type_Turret::Turret && type <= Type_Turret::Turret_Pierce && type != Type_Turret::Temp_Door;
}
