// The portraits and icons of the home screens and the roster.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/data/perk_types.h"

struct Data_Sprite_Home {
    using Sprites = std::vector<engine::Sprite>;

    // By character: the roster's small icon, the grid's icon (V2) and the full picture, each in both skins.
    Sprites m_All_Icon_Character_Small, m_All_Icon_Skin_2_Character_Small;
    Sprites m_All_Icon_Character_Small_V2, m_All_Icon_Skin_2_Character_Small_V2;
    Sprites m_All_Icon_Character, m_All_Icon_Skin_2_Character;
    Sprites m_All_Icon_Boss_Small, m_All_Icon_Boss;
    // By rank: the crest, the card and the tile's frame.
    Sprites m_All_Icon_Character_Small_V3_Layout, spritesCard, spriteRank;
    engine::Sprite spriteRankDefault;
    Sprites m_All_Icon_Skill_Tree, m_All_Icon_Skill_Tree_Gem, m_Icon_Item_Supports;
    // Pairs whose first entry answers true: locked for the first pair, the hard story for the others.
    Sprites m_Icon_Lock_Go, m_Icon_Lock_Bg, m_Icon_Title_Bg, m_Icon_Bg_Story_Mission;

    engine::Sprite Get_Icon_Character_Small(Type_Character character) const;
    engine::Sprite Get_Icon_Character(Type_Character character) const;
    engine::Sprite Get_Icon_Skin_Character(Type_Character character, bool is_Skin_2) const;
    engine::Sprite Get_Icon_Skin_Small_Character(Type_Character character, bool is_Skin_2) const;
    engine::Sprite Get_Icon_Skin_Character_V2(Type_Character character, bool is_Skin_2) const;
    // The small icon of the other skin.
    engine::Sprite Get_Icon_Skin_Small_Character_Reflect(Type_Character character, bool is_Skin_2) const;
    engine::Sprite Get_Icon_Boss_Small(Type_Player monster) const;
    engine::Sprite Get_Icon_Boss(Type_Player monster) const;
    engine::Sprite Get_Icon_Rank_Character(Type_Rank_Character rank) const;
    engine::Sprite Get_Icon_Card(Type_Rank_Character rank) const;
    engine::Sprite Get_Icon_Skill_Tree(Type_Icon_Skill_Tree icon) const;
    engine::Sprite Get_Icon_Skill_Tree_Gem(Type_Skill_Tree_Gem perk) const;
    engine::Sprite Get_Icon_Item_Support(Type_Item_Support booster) const;
    engine::Sprite Get_Icon_Lock_Go(bool isLock) const;
    engine::Sprite Get_Icon_Lock_Bg(bool isHard) const;
    engine::Sprite Get_Icon_Title_Bg(bool isHard) const;
    engine::Sprite Get_Story_Mission_Bg(bool isHard) const;
};

// Width over height of the full pictures (despite the names), measured from the pictures when they load.
struct Data_Ratio {
    std::vector<float> m_Ratio_H_W_Icon_Character, m_Ratio_H_W_Icon_Character_V2, m_Ratio_H_W_Icon_Boss;

    float Get_Ratio_H_W_Icon_Character(Type_Character character, bool is_Skin_2 = false) const;
    float Get_Ratio_H_W_Icon_Boss(Type_Player monster) const;
};

struct Data_Icon_Skill_Character {
    std::vector<engine::Sprite> spriteIconSkill;  // by TypeSkillIcon
    engine::Sprite spriteDefault;

    const std::vector<engine::Sprite>& Get_List_Data_Icon_Skill_Character() const { return spriteIconSkill; }
};
