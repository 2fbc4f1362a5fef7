// What a match tells the player: alerts, banners and the tutorial's steps.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/data/match_types.h"
#include "foundation/data/model_name.h"
#include "foundation/data/table_lookup.h"

struct Data_Alert {
    std::vector<Model_Name> m_All_Des_Alert;  // a monster's alert follows its name
    // The banners, by Type_Alert_Boss.
    std::vector<Model_Name> m_Data_Alerts;
    std::vector<engine::Sprite> m_Data_Icon_Alert;

    const Model_Name& Get_Des_Alert(Type_Alert alert) const { return Wrapped_Entry(m_All_Des_Alert, alert); }
};

struct Data_Mission_Tut {
    std::vector<Model_Name> m_All_Des_Missions;

    const Model_Name& Get_Des_Mission(int step_mission) const {
        return Wrapped_Entry(m_All_Des_Missions, step_mission);
    }
};
