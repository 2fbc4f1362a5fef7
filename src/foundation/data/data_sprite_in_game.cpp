/*
 * Picks the pictures of a match by device kind, level and character. A method first settles which
 * list applies, then takes the entry for the level, mostly through Get_Icon, which copes with
 * lists shorter than the levels. Witch and Onslaught are the characters with turret or bullet
 * pictures of their own. Turret bases are the exception: several levels share one, and the bed
 * turret's base sits in the same list at a fixed position.
 */
#include "foundation/data/data_sprite_in_game.h"

using engine::Sprite;

Sprite Data_Sprite_In_Game::Get_Sprite_Character_Sleep(Type_Character character, bool is_Use_Skin_2) const {
    return Wrapped_Entry(is_Use_Skin_2 ? m_All_Sprite_Character_Sleep_V2 : m_All_Sprite_Character_Sleep, character);
}

const Model_Sprite_Bed& Data_Sprite_In_Game::Get_Sprite_Bed_By_Level(int level) const {
    return Clamped_Entry(m_All_Sprite_Bed_By_Levels, level);
}

Sprite Data_Sprite_In_Game::Get_Sprite_Bullet_Player(Type_Character character, int level,
                                                     Type_Turret type_Turret) const {
    // Both conditions count: Onslaught's other turrets fire the ordinary bullet. Witch's bullets
    // below depend on the character alone, whatever the turret.
    if (character == Type_Character::Onslaught && type_Turret == Type_Turret::Turret_Bed) {
        return Get_Sprite_Bullet_Onslaught(level);
    }
    return (character == Type_Character::Witch ? m_All_Sprite_Bullet_Witch : m_All_Sprite_Bullet_Player)
        .Get_Icon(level);
}

Sprite Data_Sprite_In_Game::Get_Sprite_Turret(Type_Turret type_Turret, int level) const {
    switch (type_Turret) {
        case Type_Turret::Bed:
            return m_All_Icon_Bed.Get_Icon(level);
        case Type_Turret::Door:
            return m_All_Icon_Door.Get_Icon(level);
        case Type_Turret::Turret:
            return m_All_Icon_Turret.Get_Icon(level);
        case Type_Turret::Energy_Tower:
            return m_All_Icon_Energy_Tower.Get_Icon(level);
        case Type_Turret::Turret_Bed:
            return m_All_Data_Spite_Turret_Onslaught.Get_Icon(level);
        case Type_Turret::Turret_Pierce:
            return m_All_Icon_Turret_Penetation.Get_Icon(level);
        default:
            // These kinds have one icon, so the level is ignored. Read_Devices fills this list for
            // Bed to Wall in enum order, including kinds that are answered above.
            return Wrapped_Entry(m_All_Icon_Turrets, type_Turret);
    }
}

Sprite Data_Sprite_In_Game::Get_Sprite_Chan_De_Turret(int level) const {
    // Levels 0 and 1 have their own base, 2 to 4 share base 2, and 5 upwards use base 3. Level 9
    // is clamped to position 5 and gives 3; a negative level gives 0. The explicit int keeps
    // negative levels signed in the comparison.
    constexpr int kBaseByLevel[] = {0, 1, 2, 2, 2, 3};
    return Exact_Entry(m_All_Chan_De_Turrets, kBaseByLevel[std::clamp<int>(level, 0, std::size(kBaseByLevel) - 1)]);
}

Sprite Data_Sprite_In_Game::Get_Sprite_Chan_De_Turret_Onslaught() const {
    // Follows the four bases by level at 0 to 3, so adding another one there means moving this
    // number.
    constexpr int kBedTurretBase = 4;
    return m_All_Chan_De_Turrets.at(kBedTurretBase);
}

Sprite Data_Sprite_In_Game::Get_Sprite_Turret_By_Level(Type_Character character, int level) const {
    return (character == Type_Character::Witch ? m_Data_Turret_Witch_By_Levels : m_Data_Turret_By_Levels)
        .Get_Icon(level);
}

Sprite Data_Sprite_In_Game::Get_Sprite_Turret_Penetation_By_Level(int level) const {
    return m_Data_Turret_Penetation_By_Levels.Get_Icon(level);
}

Sprite Data_Sprite_In_Game::Get_Sprite_Turret_Bed_By_Level(int level) const {
    return m_Data_Turret_Onslaught_By_Levels.Get_Icon(level);
}

Sprite Data_Sprite_In_Game::Get_Sprite_Energy_Tower_By_Level(int level) const {
    return m_Data_Energy_Tower_By_Levels.Get_Icon(level);
}

Sprite Data_Sprite_In_Game::Get_Sprite_Door_By_Level(int level, bool is_Side_On) const {
    return (is_Side_On ? m_Data_Door_Side_By_Levels : m_Data_Door_By_Levels).Get_Icon(level);
}

Sprite Data_Sprite_In_Game::Get_Icon_Item_Support(Type_Item_Support booster) const {
    return Wrapped_Entry(m_Data_Icon_Item_Support, booster);
}
