// The piercing turret, whose slow bolts strip a monster's armour for a while. Monsters' skills never reach it.
#pragma once

#include "defences/turrets/base_shooting_turret.h"

class Turret_Penetration : public Base_Shooting_Turret {
public:
    static Turret_Penetration& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;

private:
    void Check_Data_Perk_Increase_Damage() override;
    void Check_Data_Perk_Increase_Speed_Atk() override;
    void Update_Model_By_Level() override;
    void Before_Remove_Item() override;
    void Spawn_Bullet() override;
    void Data_Coin_Energy_Change() override;
    // Its upgrade ends the lesson all the same.
    bool Is_Marked_In_Lesson() const override { return false; }

    // Its own rule, apart from the last level's: at this level it shows no upgrade marker and keeps its barrel as
    // drawn.
    static constexpr int kLevel_Without_Upgrade_Marker = 3;

    Ref<Rig> m_Anim_Spine;  // the head from the second level on
};
