#include "screens/match/devices/item_packback.h"

#include "engine/animation/animator.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "screens/match/devices/ui_packback.h"

void Item_Packback::Set_Data(Type_Player type_Player, UI_Packback& uI_Packback, Type_Turret kind) {
    object().set_name("Item_" + Enum_Name(kind));
    m_Type_Player = type_Player;
    m_UI_Packback = uI_Packback;
    m_Type_Turret = kind;

    const Data_Tab_Buy_Turret_Manager& tabs = content().build_Tabs;
    m_Face.Show(content().devices.Get_Data_Info_Turret(kind, 0),
                Stat_Bonus::Of_Rank(Player_Manager::Instance->Get_Type_Character(Type_Player::Player_1)), false);
    m_Limit.Set_Data(type_Player, kind, tabs.Get_Type_Buy_Turret(kind), tabs.Get_Number_Limit(kind));
    m_BG_InActive_Btn->set_active(m_Limit.Is_Reached());
    MyExtensions::Set_Text(m_Txt_Amount, DataSaved::Get_Sum_Item_Shop_Turret(kind));
    Check_Tut();
}

void Item_Packback::Check_Tut() const {
    const bool is_Due = m_Type_Turret == Type_Turret::Repair_Station && UI_Packback::Is_Lesson_Due(m_Type_Player);
    m_Pos_Tut_Hand->set_active(is_Due);
    m_Anim_Btn_Build->set_enabled(is_Due);
}

// Unlike the build menu, the backpack keeps to the limit on turrets in a challenge too.
void Item_Packback::_Btn_Item_OnClick() {
    if (m_Limit.Is_Reached()) return;
    // A tile that has gone, or a night that is over, would use up a bought device that is never built.
    if (!m_UI_Packback->Can_Build()) return m_UI_Packback->Close_UI();

    DataSaved::Set_Complete_Tut_Use_Packback_Item(true);
    My_Utils::Increase_Number_Turret(Data_Player::Of_Slot(m_Type_Player), m_Type_Turret);
    DataSaved::Decrease_Sum_Item_Shop_Turret(m_Type_Turret, 1);
    m_UI_Packback->On_Buy_Turret_Success(m_Type_Turret);
}
