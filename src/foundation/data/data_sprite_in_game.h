// The pictures of what stands in a room, most of them by level.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/data/table_lookup.h"

// A list shorter than the levels shows its last picture for the rest.
struct Data_Sprite_By_Levels {
    std::vector<engine::Sprite> m_All_Sprite_By_Level;

    engine::Sprite Get_Icon(int level) const { return Clamped_Entry(m_All_Sprite_By_Level, level); }
};

struct Model_Sprite_Bed {
    engine::Sprite sprite_Bed;
    engine::Sprite sprite_Blanket;
};

struct Data_Sprite_In_Game {
    engine::Sprite m_Icon_Remove_Item;
    std::vector<engine::Sprite> m_All_Sprite_Character_Sleep, m_All_Sprite_Character_Sleep_V2;
    std::vector<Model_Sprite_Bed> m_All_Sprite_Bed_By_Levels;
    Data_Sprite_By_Levels m_All_Sprite_Bullet_Player, m_All_Sprite_Bullet_Witch, m_All_Sprite_Bullet_Onslaught,
        m_All_Sprite_Bullet_Pierce, m_All_Sprite_Bullet_Boss;
    // The icons on cards: by level for the kinds that upgrade, by kind for the rest.
    Data_Sprite_By_Levels m_All_Icon_Bed, m_All_Icon_Door, m_All_Icon_Turret, m_All_Icon_Energy_Tower,
        m_All_Data_Spite_Turret_Onslaught, m_All_Icon_Turret_Penetation;
    std::vector<engine::Sprite> m_All_Icon_Turrets;
    // "Chan de" is a turret's base: four by level, then the bed turret's.
    std::vector<engine::Sprite> m_All_Chan_De_Turrets, m_All_Chan_De_Turret_Penatation;
    Data_Sprite_By_Levels m_Data_Turret_By_Levels, m_Data_Turret_Witch_By_Levels, m_Data_Turret_Onslaught_By_Levels,
        m_Data_Turret_Penetation_By_Levels, m_Data_Energy_Tower_By_Levels;
    // A door in a horizontal wall, and the same door seen in a vertical one.
    Data_Sprite_By_Levels m_Data_Door_By_Levels, m_Data_Door_Side_By_Levels;
    std::vector<engine::Sprite> m_Data_Icon_Item_Support;

    engine::Sprite Get_Sprite_Remove_Item() const { return m_Icon_Remove_Item; }
    engine::Sprite Get_Sprite_Character_Sleep(Type_Character character, bool is_Use_Skin_2) const;
    const Model_Sprite_Bed& Get_Sprite_Bed_By_Level(int level) const;
    engine::Sprite Get_Sprite_Bullet_Player(Type_Character character, int level, Type_Turret type_Turret) const;
    engine::Sprite Get_Sprite_Bullel_Pierce(int level) const { return m_All_Sprite_Bullet_Pierce.Get_Icon(level); }
    engine::Sprite Get_Sprite_Bullet_Onslaught(int level) const {
        return m_All_Sprite_Bullet_Onslaught.Get_Icon(level);
    }
    engine::Sprite Get_Sprite_Bullet_Boss(int level) const { return m_All_Sprite_Bullet_Boss.Get_Icon(level); }
    // A device's icon on a card.
    engine::Sprite Get_Sprite_Turret(Type_Turret type_Turret, int level) const;
    engine::Sprite Get_Sprite_Chan_De_Turret(int level) const;
    engine::Sprite Get_Sprite_Chan_De_Turret_Onslaught() const;
    engine::Sprite Get_Sprite_Chan_De_Turret_Pierce() const { return m_All_Chan_De_Turret_Penatation.at(0); }
    engine::Sprite Get_Sprite_Turret_By_Level(Type_Character character, int level) const;
    engine::Sprite Get_Sprite_Turret_Penetation_By_Level(int level) const;
    engine::Sprite Get_Sprite_Turret_Bed_By_Level(int level) const;
    engine::Sprite Get_Sprite_Energy_Tower_By_Level(int level) const;
    engine::Sprite Get_Sprite_Door_By_Level(int level, bool is_Side_On = false) const;
    engine::Sprite Get_Icon_Item_Support(Type_Item_Support booster) const;
};
