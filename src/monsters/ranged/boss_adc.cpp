#include "monsters/ranged/boss_adc.h"

#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "defences/door/temp_door.h"
#include "defences/golems/golem_controller.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/ranged/spawn_pool_bullet_boss_controller.h"

void Boss_ADC::Fight_Bullet() {
    const Ref<Room_Controller> room = base_Boss->Get_Room_Attacking();
    if (room && room->m_Bed && !Game_Controller::Get_Is_End_Level()) Spawn_Bullet(Choose_Target(*room));
}

Object& Boss_ADC::Choose_Target(const Room_Controller& room) const {
    if (const Ref<Golem_Controller> golem = base_Boss->Get_Room_Golem()) return *golem->m_Pos_Apply_Damage;
    if (room.m_Door) return room.m_Door->object();
    return room.m_Temp_Door ? room.m_Temp_Door->object() : room.m_Bed->object();
}

void Boss_ADC::Spawn_Bullet(Object& target) {
    Base_Boss& boss = *base_Boss;
    Spawn_Pool_Bullet_Boss_Controller::Instance->Create_Bullet(boss.GetPosBulletAdc())
        .Set_Target(target, boss.Get_Base_Attack_Speed(), boss.Get_Base_Damage(), boss);
    SoundController::Play_Sounds(Type_Sound::Turret_1);
}
