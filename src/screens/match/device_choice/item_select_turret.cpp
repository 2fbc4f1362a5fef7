#include "screens/match/device_choice/item_select_turret.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/players/build_rules.h"
#include "match/players/player_manager.h"
#include "screens/match/device_choice/ui_select_turret.h"
#include "screens/match/devices/item_stat_upgrade.h"

namespace {

constexpr int kLevelsPerStar = 10;

bool Has_Stats(Type_Turret kind) {
    using enum Type_Turret;
    return kind == Bed || kind == Door || kind == Turret || kind == Energy_Tower || kind == Turret_Pierce;
}

std::vector<std::string> Describe(const Model_Info_Turret& device) {
    if (!Has_Stats(device.type_Turret)) return {My_Utils::Get_Content_By_Language(device.description_EN, device.description_VI)};

    const Type_Character character = Player_Manager::Instance->Get_Type_Character(Type_Player::Player_1);
    const int stars_Earned = DataSaved::Get_Is_Show_Star_Lv_SKin(character) - 1;
    const int level = DataSaved::Get_Is_Show_Lv_Rank_SKin(character);
    const Info_Type_Rank& rank =
        content().ranks.Data_Info_Type_CharacteR(stars_Earned, content().characters.Get_Type_Rank(character));
    const auto bonus = [&](float each_Level, float each_Star) {
        return each_Level * (1 + level) + (each_Star + kLevelsPerStar * each_Level) * stars_Earned;
    };

    const float damage = bonus(rank.m_Dame_Increase_With_Each_Level_Star, rank.m_Dame_Increase_With_Each_Star);
    const float health = bonus(rank.m_Health_Increase_With_Each_Level_Star, rank.m_Health_Increase_With_Each_Star);
    return My_Utils::Get_Des_Stat_Update(device.model_Skills, {}, damage, health);
}

}  // namespace

void Item_Select_Turret::Set_Data(UI_Select_Turret& panel, const Model_Item_Select_Turret& offer) {
    m_UI_Select_Turret = panel;
    m_Model_Item_Select_Turret = offer;

    const Model_Info_Turret device = content().devices.Get_Data_Info_Turret(offer.m_Type_Turret, offer.m_Level);
    m_Icon->set_sprite(content().match_Sprites.Get_Sprite_Turret(offer.m_Type_Turret, offer.m_Level));
    m_Txt_Name->set_text(My_Utils::Get_Content_By_Language(device.model_Names));
    Item_Stat_Upgrade::Show_All(m_All_Item_Stat, Describe(device));
    m_Obj_Ads->set_active(offer.m_Type_Item == Type_Item_Select_Turret::Ads);
    m_Obj_Free->set_active(offer.m_Type_Item == Type_Item_Select_Turret::Free);
}

void Item_Select_Turret::_Btn_Item_On_Click() {
    SoundController::Play_Sound_Clicks();
    m_UI_Select_Turret->On_Item_Click(m_Model_Item_Select_Turret);
}
