// Which rig draws each figure. A value names a file of assets/rigs/, and that name is also the address to load it by.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/table_lookup.h"

struct Data_Skeleton_Asset {
    std::vector<std::string> m_All_Asset_Anim_Character, m_All_Asset_Anim_Character_V2;  // first and second skin
    std::vector<std::string> m_All_Asset_Anim_Boss;
    std::vector<std::string> m_All_Asset_Anim_Golem_Skeleton_Data;

    // In the skin that the save has chosen for the character.
    const std::string& Get_Skeleton_Asset_Character(Type_Character character) const;
    const std::string& Get_Skeleton_Asset_Character_Asset_Reference(bool is_Using_Skin_2, Type_Character type) const {
        return Wrapped_Entry(is_Using_Skin_2 ? m_All_Asset_Anim_Character_V2 : m_All_Asset_Anim_Character, type);
    }
    const std::string& Get_Skeleton_Asset_Boss(Type_Player monster) const {
        return Wrapped_Entry(m_All_Asset_Anim_Boss, Monster_Index(monster));
    }
    const std::string& Get_Skeleton_Asset_Reference_Asset_Boss(Type_Player monster) const {
        return Get_Skeleton_Asset_Boss(monster);
    }
    const std::string& Get_GameObject_Reference_Asset_Boss_Anim(Type_Player monster) const {
        return Get_Skeleton_Asset_Boss(monster);
    }
    const std::string& Get_Skeleton_Asset_Reference_Asset_Golem(Type_Golem golem) const {
        return m_All_Asset_Anim_Golem_Skeleton_Data.at(golem == Type_Golem::Golem_Fire ? 0 : 1);
    }
};

struct Data_Anim_Spine {
    std::vector<std::string> m_Anim_Energy_Tower;  // by level

    const std::string& Get_Anim_Energy_Tower(int level) const { return Clamped_Entry(m_Anim_Energy_Tower, level); }
};
