// The avatars and titles of the profile. A row's position is its index in the saved unlock lists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "foundation/data/actor_types.h"
#include "foundation/data/home_types.h"

struct Data_Info_User_Icon_Unlock {
    Type_Condition_Unlock_User_Info typeCondition{};
    Type_Player type_Boss = Type_Player::None;
    std::string name_Des_EN, name_Des_VI;  // how to unlock it
    engine::Sprite sprite;
    Type_Character type_Character = Type_Character::None;
    int levelCondition = 0;
};

struct Data_Info_User_Icon {
    std::vector<Data_Info_User_Icon_Unlock> data_Info_User_Icons;

    const std::vector<Data_Info_User_Icon_Unlock>& GetListDataInfoUserIconUnlock() const {
        return data_Info_User_Icons;
    }
};

struct Data_Info_User_Title_Unlock {
    Type_Condition_Unlock_User_Info typeCondition{};
    engine::Sprite sprite;
    std::string name_Des_EN, name_Des_VI;  // how to unlock it
    std::string title_EN, title_VI;
    engine::Color Color;
    int countWork = 0;
    Type_Condition_Title_User_Info type_Condition_Title{};
};

struct Data_Info_User_Title {
    std::vector<Data_Info_User_Title_Unlock> data_Info_User_Title_Unlocks;

    const std::vector<Data_Info_User_Title_Unlock>& GetListDataInfoUserTitleUnlock() const {
        return data_Info_User_Title_Unlocks;
    }
};
