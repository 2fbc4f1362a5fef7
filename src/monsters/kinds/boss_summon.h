// One of Dracula's bats. It keeps to its slot beside him, attacks his room and dies with him. Its own death counts as
// no kill.
#pragma once

#include "monsters/base_boss.h"

class Boss_Summon final : public Base_Boss {
public:
    void SetSummonBossDad(Base_Boss& parent) { summoned_Boss = parent; }
    Ref<Base_Boss> GetSummonBossDad() const { return summoned_Boss; }
    void SetBossFollow(Object& slot_Point) { bossFollow = slot_Point; }
    void Set_Slot(int slot) { index = slot; }
    int Get_Slot() const { return index; }
    void SetFollowBossParent();
    // Takes position for its parent's golem fight.
    void SetAttackGolem();

    bool Is_Summoned() const override { return true; }
    void Boss_Died(bool is_Kill) override;
    // It breaks off its attack, but never goes to heal.
    void Check_Health_To_Move_To_Health_Point() override;

private:
    void on_start() override;
    Ref<Room_Controller> Get_Random_Room_Has_Player() override;

    void Withdraw();
    void Face_As_Parent();

    Ref<Base_Boss> summoned_Boss;
    Ref<Object> bossFollow;
    int index = 0;
    Vec2 m_Velocity{};  // of its follow step
    bool m_Has_Died = false;
};
