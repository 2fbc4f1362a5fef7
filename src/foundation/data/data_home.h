// The home scene's registry: the tables that its screens read, and the roster that they fill for the next match.
#pragma once

#include "foundation/data/content.h"
#include "foundation/data/data_character_join_game.h"
#include "foundation/singleton.h"

// Gives the home screens one place to reach the content tables and the match roster without owning
// either. Its members are references bound while the object is constructed, so the application and
// the content must be available before the first instance is made, and must outlive it. A binding
// cannot be changed afterwards, and the class cannot be assigned. The tables are read-only through
// it, while the roster can be written. Only the level lookup depends on saved state; the other
// getters hand back a fixed binding or an entry of one.
class Data_Home : public Singleton<Data_Home> {
public:
    // Returns the colour by value, so the caller can alter its copy without touching the table.
    engine::Color Get_Color_By_Level(Type_Level level) const { return Exact_Entry(m_Color_By_Levels, level); }
    // The levels of the saved gameplay mode.
    const Data_Info_Level_Manager& Get_Data_Info_Level_Manager() const;
    // Const here covers the binding, not the roster behind it: callers get a writable reference
    // and their changes reach the next match.
    Data_Character_Join_Game& Get_Data_Character_Join_Game() const { return m_Data_Character_Join_Game; }

    // The return types of these getters are deduced from the members below, so changing a member's
    // type changes what callers receive without any edit here.
    const auto& Get_All_Sprite() const { return m_Data_Sprite_Home; }
    const auto& Get_Data_Ratio() const { return m_Data_Ratio; }
    const auto& Get_Data_Shop() const { return m_Data_Shop; }
    const auto& Get_All_Data_Character() const { return m_Data_Info_Character_Manager; }
    const auto& Get_All_Data_Boss() const { return m_Data_Info_Home_Boss_Manager; }
    const auto& Get_Data_Skeleton_Asset() const { return m_Data_Skeleton_Asset; }
    const auto& Get_Data_Skill_Tree_Manager() const { return m_Data_Skill_Tree_Manager; }
    const auto& Get_Data_Skill_Tree_Gem_Manager() const { return m_Data_Skill_Tree_Gem_Manager; }
    const auto& Get_Data_Item_Support_Manager() const { return m_Data_Item_Support_Manager; }
    const auto& Get_Data_Item_Shop_Turret_Manager() const { return m_Data_Item_Shop_Turret_Manager; }
    // Returns the story levels whatever mode is saved. Get_Data_Info_Level_Manager is the one that
    // follows the mode.
    const auto& Get_All_Data_Info_Level_Manager() const { return m_Data_Info_Level_Manager; }
    const auto& Get_Data_Type_Rank_Character() const { return m_Data_Type_Rank_Character; }
    const auto& Get_All_Data_Info_Chest_Manager() const { return m_Data_Info_Chest_Manager; }
    const auto& Get_All_Data_Info_Key_Chest_Manager() const { return m_Data_Info_Key_Chest_Manager; }
    const auto& Get_All_Data_Level_Mission() const { return m_Data_Level_Mission; }
    const auto& Get_All_Data_Skill_Icon() const { return m_Data_Skill_Icon; }

    // The same object that match_roster() returns elsewhere, so writes by either route are seen by
    // both.
    Data_Character_Join_Game& m_Data_Character_Join_Game = match_roster();
    // Looked up by Type_Level, so the order of the colours has to follow that enum.
    const std::vector<engine::Color>& m_Color_By_Levels = content().difficulty_Colors;
    const Data_Sprite_Home& m_Data_Sprite_Home = content().home_Sprites;
    const Data_Ratio& m_Data_Ratio = content().ratios;
    const Data_Shop& m_Data_Shop = content().shop;
    const Data_Info_Character_Manager& m_Data_Info_Character_Manager = content().characters;
    const Data_Info_Home_Boss_Manager& m_Data_Info_Home_Boss_Manager = content().home_Monsters;
    const Data_Skeleton_Asset& m_Data_Skeleton_Asset = content().skeletons;
    const Data_Skill_Tree_Manager& m_Data_Skill_Tree_Manager = content().perks;
    const Data_Skill_Tree_Gem_Manager& m_Data_Skill_Tree_Gem_Manager = content().gem_Perks;
    const Data_Item_Support_Manager& m_Data_Item_Support_Manager = content().boosters;
    const Data_Item_Shop_Turret_Manager& m_Data_Item_Shop_Turret_Manager = content().shop_Devices;
    const Data_Info_Level_Manager& m_Data_Info_Level_Normal_Manager = content().main_Levels;
    // The very-hard variant plays the same nights against the monsters' very-hard stats.
    const Data_Info_Level_Manager& m_Data_Info_Level_Very_Hard_Manager = content().main_Levels;
    const Data_Info_Level_Manager& m_Data_Info_Level_Challenge_Manager = content().challenge_Levels;
    const Data_Info_Level_Manager& m_Data_Info_Level_Manager = content().story_Levels;
    const Data_Type_Rank_Character_Manager& m_Data_Type_Rank_Character = content().ranks;
    const Data_Info_Chest_Manager& m_Data_Info_Chest_Manager = content().chests;
    const Data_Info_Key_Chest_Manager& m_Data_Info_Key_Chest_Manager = content().keys;
    const Data_Level_Mission& m_Data_Level_Mission = content().level_Missions;
    const Data_Icon_Skill_Character& m_Data_Skill_Icon = content().skill_Icons;
};
