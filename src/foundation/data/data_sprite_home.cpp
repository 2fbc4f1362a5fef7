/*
 * Picks home screen pictures from lists that are filled elsewhere; the methods only read them. A
 * method chooses a list, in some cases by the skin flag, and a lookup helper finds the entry for
 * the character, monster, rank or perk. The two character getters without a skin flag go through
 * the skin versions with false, so the choice of list is made in one place. Data_Ratio chooses its
 * numbers the same way, so that a ratio belongs to the picture asked for with the same arguments.
 */
#include "foundation/data/data_sprite_home.h"

#include "foundation/data/table_lookup.h"

using engine::Sprite;

namespace {

// True takes position 0 and false position 1, the reverse of using a bool as an index, so the
// lists must keep that order. at() throws std::out_of_range for an absent entry: a list of one
// answers true and throws for false.
Sprite Pair_Entry(const std::vector<Sprite>& pair, bool first) {
    return pair.at(first ? 0 : 1);
}

// The character whose portrait stands for a perk, or None.
Type_Character Portrayed_Character(Type_Icon_Skill_Tree icon) {
    // None sends Get_Icon_Skill_Tree to the perk's own icon. Skill_2_Eilif and Skill_1_Safeguard
    // have no case, so they take that route too.
    switch (icon) {
        case Type_Icon_Skill_Tree::Skill_2_Student:
            return Type_Character::Student;
        case Type_Icon_Skill_Tree::Skill_2_Scientist:
            return Type_Character::Scientist;
        case Type_Icon_Skill_Tree::Skill_2_Miner:
            return Type_Character::Miner;
        case Type_Icon_Skill_Tree::Skill_2_Vampire_Hunter:
            return Type_Character::Vampire_Hunter;
        case Type_Icon_Skill_Tree::Skill_2_Repairer:
            return Type_Character::Repairer;
        case Type_Icon_Skill_Tree::Skill_2_Manager:
            return Type_Character::Manager;
        default:
            return Type_Character::None;
    }
}

}  // namespace

Sprite Data_Sprite_Home::Get_Icon_Character_Small(Type_Character character) const {
    return Get_Icon_Skin_Small_Character(character, false);
}

Sprite Data_Sprite_Home::Get_Icon_Character(Type_Character character) const {
    return Get_Icon_Skin_Character(character, false);
}

Sprite Data_Sprite_Home::Get_Icon_Skin_Character(Type_Character character, bool is_Skin_2) const {
    return Wrapped_Entry(is_Skin_2 ? m_All_Icon_Skin_2_Character : m_All_Icon_Character, character);
}

Sprite Data_Sprite_Home::Get_Icon_Skin_Small_Character(Type_Character character, bool is_Skin_2) const {
    return Wrapped_Entry(is_Skin_2 ? m_All_Icon_Skin_2_Character_Small : m_All_Icon_Character_Small, character);
}

// V2 marks the grid's icon here, not the second skin: both lists carry it, and is_Skin_2 still
// chooses between them.
Sprite Data_Sprite_Home::Get_Icon_Skin_Character_V2(Type_Character character, bool is_Skin_2) const {
    return Wrapped_Entry(is_Skin_2 ? m_All_Icon_Skin_2_Character_Small_V2 : m_All_Icon_Character_Small_V2, character);
}

Sprite Data_Sprite_Home::Get_Icon_Skin_Small_Character_Reflect(Type_Character character, bool is_Skin_2) const {
    return Get_Icon_Skin_Small_Character(character, !is_Skin_2);
}

Sprite Data_Sprite_Home::Get_Icon_Boss_Small(Type_Player monster) const {
    // Monster_Index gives the list position. The small icons, the full pictures and
    // m_Ratio_H_W_Icon_Boss share it, so the three lists must keep the same order.
    return Wrapped_Entry(m_All_Icon_Boss_Small, Monster_Index(monster));
}

Sprite Data_Sprite_Home::Get_Icon_Boss(Type_Player monster) const {
    return Wrapped_Entry(m_All_Icon_Boss, Monster_Index(monster));
}

Sprite Data_Sprite_Home::Get_Icon_Rank_Character(Type_Rank_Character rank) const {
    return Wrapped_Entry(m_All_Icon_Character_Small_V3_Layout, rank);
}

Sprite Data_Sprite_Home::Get_Icon_Card(Type_Rank_Character rank) const {
    return Exact_Entry(spritesCard, rank);
}

Sprite Data_Sprite_Home::Get_Icon_Skill_Tree(Type_Icon_Skill_Tree icon) const {
    const Type_Character character = Portrayed_Character(icon);
    if (character != Type_Character::None) return Get_Icon_Character_Small(character);
    return Wrapped_Entry(m_All_Icon_Skill_Tree, icon);
}

Sprite Data_Sprite_Home::Get_Icon_Skill_Tree_Gem(Type_Skill_Tree_Gem perk) const {
    return Wrapped_Entry(m_All_Icon_Skill_Tree_Gem, perk);
}

Sprite Data_Sprite_Home::Get_Icon_Item_Support(Type_Item_Support booster) const {
    return Exact_Entry(m_Icon_Item_Supports, booster);
}

Sprite Data_Sprite_Home::Get_Icon_Lock_Go(bool isLock) const {
    return Pair_Entry(m_Icon_Lock_Go, isLock);
}

Sprite Data_Sprite_Home::Get_Icon_Lock_Bg(bool isHard) const {
    return Pair_Entry(m_Icon_Lock_Bg, isHard);
}

Sprite Data_Sprite_Home::Get_Icon_Title_Bg(bool isHard) const {
    return Pair_Entry(m_Icon_Title_Bg, isHard);
}

Sprite Data_Sprite_Home::Get_Story_Mission_Bg(bool isHard) const {
    return Pair_Entry(m_Icon_Bg_Story_Mission, isHard);
}

float Data_Ratio::Get_Ratio_H_W_Icon_Character(Type_Character character, bool is_Skin_2) const {
    // Here _V2 does mark the second skin. Multiply a height by the ratio to get the width: 300
    // high at 0.5 is 150 wide.
    return Wrapped_Entry(is_Skin_2 ? m_Ratio_H_W_Icon_Character_V2 : m_Ratio_H_W_Icon_Character, character);
}

float Data_Ratio::Get_Ratio_H_W_Icon_Boss(Type_Player monster) const {
    return Wrapped_Entry(m_Ratio_H_W_Icon_Boss, Monster_Index(monster));
}
