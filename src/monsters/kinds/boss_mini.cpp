/*
 * Logs a bugbear's level, counted from 1, and its damage after the base update.
 */
#include "monsters/kinds/boss_mini.h"

#include "engine/core/log.h"

void Boss_Mini::Update_Data_Boss(bool is_Increase_Level) {
    Base_Boss::Update_Data_Boss(is_Increase_Level);
    engine::log::info("{} is at level {} and hits for {}", object().name(), Get_Level() + 1, Get_Base_Damage());
}
