/*
 * Shows the current mission on the tutorial's card, and answers whether the last mission can be
 * carried out.
 */
#include "screens/match/tutorial/ui_notice_tutorials.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"

void UI_Notice_Tutorials::Open_UI(Type_Mission_Tut type_Mission) {
    // Stored before opening, because OnReadyOpenUI reads the text and the number from it.
    m_Mission_Tut = type_Mission;
    Open_UI();
}

void UI_Notice_Tutorials::OnReadyOpenUI() {
    const int step = To_Int(m_Mission_Tut);
    m_Txt_Mission->set_text(My_Utils::Get_Content_By_Language(content().tutorial_Missions.Get_Des_Mission(step)));
    // Steps count from 0, so the first mission shows as 1.
    m_Txt_Step->set_text(fmt::format("{}/{}", step + 1, kEnumMembers<Type_Mission_Tut>.size()));
    Animations::Play_Animation_Play(m_Anim);
}

bool My_Utils::Check_Tut_Mission_7(Type_Player type_Player) {
    constexpr int kCrossPower = 64;
    if (!Game_Controller::Is_Tutorial_Night()) return false;
    if (DataSaved::Get_Index_Claimed_Mission_Tutorial() != To_Int(Type_Mission_Tut::Mission_7)) return false;
    const Ref<Data_Player> player = Player_Manager::Instance->Get_Data_Player(type_Player);
    // Exactly 64 is enough and 63 is not; a player without data gives false.
    return player && player->Get_Sum_Energy() >= kCrossPower;
}
