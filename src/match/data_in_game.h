// The registry of a match: the tables, channels and maps by the names that match code knows them by. It exists for as
// long as the match scene does.
#pragma once

#include "foundation/data/content.h"
#include "foundation/singleton.h"
#include "match/data_prefap_in_game.h"
#include "match/match_channels.h"

// Naming the type is enough for the declarations below; whoever spawns a map needs its full
// header.
class Level_Controller;
struct Data_Map;

// The lookups are static and work without an instance. The instance matters for its creation,
// which resets the channels, so it has to be built before match code puts anything into them.
class Data_In_Game : public Singleton<Data_In_Game> {
public:
    static Data_In_Game& Build(Object& object);

    // From the maps of the mode being played, wrapping round.
    static engine::Template<Level_Controller> Get_Pref_Map(Type_Map type_Map);
    // The maps of the main mode.
    static const Data_Map& Get_Data_Map();
    // Marks a place in the queue at a door.
    static engine::Template<SpriteRenderer> Get_Pref_Point_Test_Line_Up();
    // Empty for whatever has no second-skill button.
    static Sprite Get_Icon_Skill_2(Type_Icon_Skill_Tree skill);
    // Translates the character into its skill and asks the overload above, so both give the same
    // icon.
    static Sprite Get_Icon_Skill_2(Type_Character character);
    // The tint table is read by position, 0 for the normal look and 1 for the skill, so its order
    // must be kept.
    static Color Get_Color_Boss_Normal() { return content().monster_Tints.at(0); }
    static Color Get_Color_Boss_Skill_C() { return content().monster_Tints.at(1); }

    // Made afresh at each call and returned by value, so a caller has nothing to keep or release.
    static Data_Prefap_In_Game Get_Data_Prefaps() { return {}; }
    // This and the getters after it return constant references into the shared content: nothing is
    // copied, and callers cannot change the tables through them. Their return types are deduced,
    // so the bodies have to stay in the header.
    static const auto& Get_Data_Type_Rank_Character() { return content().ranks; }
    static const auto& Get_Data_Skeleton_Asset() { return content().skeletons; }
    static const auto& Get_All_Data_Character() { return content().characters; }
    static const auto& Get_Data_Info_Turret_Manager() { return content().devices; }
    static const auto& Get_Data_Tab_Buy_Turret_Manager() { return content().build_Tabs; }
    static const auto& Get_Data_Sprite_In_Game() { return content().match_Sprites; }
    static const auto& Get_Data_Sprite_Character() { return content().home_Sprites; }
    static const auto& Get_Data_AI_Character_Manager() { return content().build_Plans; }
    static const auto& Get_Data_Mission_Tut() { return content().tutorial_Missions; }
    static const auto& Get_Data_Alert() { return content().alerts; }
    static const auto& Get_Data_Info_Boss_Manager() { return content().monsters; }
    static const auto& Get_Data_Skill_Boss_Manager() { return content().monster_Skills; }
    static const auto& Get_Data_Random_Turret_AI() { return content().computer_Gift; }
    static const auto& Get_Data_Anim_Spine() { return content().tower_Rigs; }
    static const auto& Get_Data_Effect() { return content().effects; }
    static const auto& Get_Data_Item_Support_Manager() { return content().boosters; }
    static const auto& Get_SODataStoryDialogue() { return content().story_Dialogue; }
    static const auto& Get_SODataStoryMission() { return content().story_Missions; }

    // The channels come back as references without const, unlike the tables, because match code
    // changes them. Everyone who asks gets the same channel.
    static auto& Get_Live_Data_Loop_Time() { return match_channels().m_Live_Data_Loop_Time; }
    static auto& Get_Live_Data_Item_SP_Stun() { return match_channels().m_Live_Data_Item_SP_Stun; }
    static auto& Get_Live_Data_Skill_2_Eilif() { return match_channels().m_Live_Data_Skill_2_Eilif; }
    static auto& Get_Live_Data_Skill_2_Safeguard() { return match_channels().m_Live_Data_Skill_2_Safeguard; }
    static auto& Get_Live_Data_Damagetation() { return match_channels().m_Live_Data_Damagetation; }
    static auto& Get_Live_Data_Index_Claimed_Mission_Tutorial() {
        return match_channels().m_Live_Data_Index_Claimed_Mission_Tutorial;
    }
    static auto& Get_Live_Data_Can_Build_Crucific_Tutorial() {
        return match_channels().m_Live_Data_Can_Build_Crucific_Tutorial;
    }

private:
    // Private, since creation is announced through the base class and is not for other code to
    // call.
    void on_create() override;
};
