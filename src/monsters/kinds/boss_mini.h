// The bugbears. They fight like any other monster, and note their stats in the log.
#pragma once

#include "monsters/base_boss.h"

class Boss_Mini final : public Base_Boss {
    void Update_Data_Boss(bool is_Increase_Level) override;
};
