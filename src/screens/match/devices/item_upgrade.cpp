/*
 * Fills a card with a device's next level or its removal, and keeps the price button in step with
 * the player's purse. The setters store what the card is about and end in On_Ready_Update_UI,
 * which leads to Fill_Upgrade or Fill_Remove. Both lay the button out afresh through Show_Button;
 * an upgrade then has On_Data_Coin_Energy_Change judge whether it can be bought. The purse's
 * signals come in at that last step, so they recolour the card without refilling it. A tap is
 * passed on to the popup.
 */
#include "screens/match/devices/item_upgrade.h"

#include "engine/animation/animator.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "screens/match/devices/ui_upgrade.h"
#include "screens/widgets/pieces.h"

using My_Utils::Get_Content_By_Language;

namespace {

constexpr Type_Player kHuman = Type_Player::Player_1;

Data_Player& Human() {
    return Data_Player::Of_Slot(kHuman);
}

const std::vector<Info_Type_Rank>& Stars_Of(Type_Character character) {
    return content().ranks.Get_Data_Info_Character(content().characters.Get_Type_Rank(character)).m_Info_Type_Rank;
}

// Halves go to even.
float To_Hundredths(float value) {
    // In the default rounding mode, 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375
    // becomes 37.5, then 38, and gives 0.38.
    return std::nearbyint(value * 100) / 100;
}

std::string Price_Text(int amount) {
    return amount > 0 ? std::to_string(amount) : Get_Content_By_Language("Free", "Miễn phí");
}

}  // namespace

// Coins and energy share a handler that re-judges the button, while the third signal redraws the
// whole card. A connection added here needs its Stop_Listening in on_disable.
void Item_Upgrade::on_enable() {
    Human().live_Data_Coin_Change.OnValueChanged.connect(*this, &Item_Upgrade::On_Data_Coin_Energy_Change);
    Human().live_Data_Energy_Change.OnValueChanged.connect(*this, &Item_Upgrade::On_Data_Coin_Energy_Change);
    saved_channels().m_Live_Data_Other_Player_Die.OnValueChanged.connect(*this, &Item_Upgrade::On_Ready_Update_UI);
}

void Item_Upgrade::on_disable() {
    Human().live_Data_Coin_Change.Stop_Listening(*this);
    Human().live_Data_Energy_Change.Stop_Listening(*this);
    saved_channels().m_Live_Data_Other_Player_Die.Stop_Listening(*this);
}

void Item_Upgrade::Set_Data(UI_Upgrade& uI_Upgrade, const Model_Info_Turret& info, Type_Character character) {
    Set_Data_Upgrade(Type_Item_Upgrade::Upgrade_Normal, uI_Upgrade, info, character);
}

void Item_Upgrade::Set_Data_Upgrade_By_Ads(UI_Upgrade& uI_Upgrade, const Model_Info_Turret& info,
                                           Type_Character character) {
    Set_Data_Upgrade(Type_Item_Upgrade::Upgrade_By_Ads, uI_Upgrade, info, character);
}

void Item_Upgrade::Set_Data_Upgrade(Type_Item_Upgrade type, UI_Upgrade& uI_Upgrade, const Model_Info_Turret& info,
                                    Type_Character character) {
    type_Item_Upgrade = type;
    m_UI_Upgrade = uI_Upgrade;
    m_Model_Info_Turret = info;
    m_Type_Character = character;
    // Needs the character stored above, and must come before the drawing, which reads the totals
    // through Config_Dame_HP_Bonus.
    Config_Dame_Bonus_Total();
    On_Ready_Update_UI();
}

// The device's data stay as they were, perhaps from an earlier upgrade, so drawing a removal must
// not rely on them. The refund kept here is for display; the popup works it out again when it
// pays.
void Item_Upgrade::Set_Data_Remove(UI_Upgrade& uI_Upgrade, Model_Price price) {
    type_Item_Upgrade = Type_Item_Upgrade::Remove_Item;
    m_UI_Upgrade = uI_Upgrade;
    m_Reward_After_Remove = Get_Refund(price);
    On_Ready_Update_UI();
}

void Item_Upgrade::_Btn_Upgrade_Item_OnClick() {
    m_UI_Upgrade->Btn_Upgrade_Item_OnClick(type_Item_Upgrade);
}

// Rules

bool Item_Upgrade::Check_Condition_Tut() const {
    return My_Utils::Is_Tutorial_Upgrade(m_Model_Info_Turret.type_Turret);
}

Model_Price Item_Upgrade::Get_Price() const {
    return My_Utils::Get_Price(m_Type_Character, m_Model_Info_Turret.type_Turret, m_Model_Info_Turret.price_Upgrades);
}

Model_Price Item_Upgrade::Get_Price_To_Pay() const {
    return Check_Condition_Tut() || My_Utils::Has_Free_Upgrade() ? Model_Price{} : Get_Price();
}

bool Item_Upgrade::Is_Requirement_Met(Type_Player owner, const Model_Info_Turret& info) {
    return info.type_Turret != Type_Turret::Bed || My_Utils::Check_Requirement(owner, info.requirement_Upgrades);
}

// A waived price does not waive the requirement: a bed that fails it cannot be bought even for
// nothing.
bool Item_Upgrade::Check_Can_Buy_Or_Upgrade_Item() const {
    return Is_Requirement_Met(kHuman, m_Model_Info_Turret) && Human().Can_Pay(Get_Price_To_Pay());
}

// Only the second and the third star carry anything over.
void Item_Upgrade::Config_Dame_Bonus_Total() {
    // With 2 per level on the first star, and 3 per level plus 4 on the second, star 2 carries
    // over 5 * 2 = 10, and star 3 carries over 10 + 10 * 3 + 4 = 44.
    constexpr float kFirstStarLevels = 5;
    constexpr float kSecondStarLevels = 10;
    const std::vector<Info_Type_Rank>& stars = Stars_Of(m_Type_Character);
    const int star = DataSaved::Get_Is_Show_Star_Lv_SKin(m_Type_Character);
    const auto total = [&](float Info_Type_Rank::*each_Level, float Info_Type_Rank::*each_Star) {
        // Worked out whatever the star is, so the list needs an entry even at star 1; at() throws
        // on an empty one.
        const float first = kFirstStarLevels * stars.at(0).*each_Level;
        if (star == 3) return first + kSecondStarLevels * stars.at(1).*each_Level + stars.at(1).*each_Star;
        return star == 2 ? first : 0;
    };
    m_Dame_Total =
        total(&Info_Type_Rank::m_Dame_Increase_With_Each_Level_Star, &Info_Type_Rank::m_Dame_Increase_With_Each_Star);
    m_Hp_Total = total(&Info_Type_Rank::m_Health_Increase_With_Each_Level_Star,
                       &Info_Type_Rank::m_Health_Increase_With_Each_Star);
}

// Sums the present star's gains, the earlier stars' total and the character's base value, then
// doubles the sum once per device level. With a base of 10, 0.5 for each of 4 levels, 3 for the
// star and nothing carried over, the sum is 15, and a device of level 2 shows 15 * 4 = 60. Stars
// count from 1, the list from 0.
Stat_Bonus Item_Upgrade::Config_Dame_HP_Bonus() const {
    const Data_Info_Character& character = content().characters.Get_Data_Info_Character(m_Type_Character);
    const Info_Type_Rank& star =
        Stars_Of(m_Type_Character).at(DataSaved::Get_Is_Show_Star_Lv_SKin(m_Type_Character) - 1);
    const auto levels = static_cast<float>(DataSaved::Get_Is_Show_Lv_Rank_SKin(m_Type_Character));
    const auto bonus = [&](float each_Level, float each_Star, float total, int base) {
        return To_Hundredths(std::ldexp(each_Level * levels + each_Star + total + base, m_Model_Info_Turret.level));
    };
    return {bonus(star.m_Dame_Increase_With_Each_Level_Star, star.m_Dame_Increase_With_Each_Star, m_Dame_Total,
                  character.m_Atk),
            bonus(star.m_Health_Increase_With_Each_Level_Star, star.m_Health_Increase_With_Each_Star, m_Hp_Total,
                  character.m_Hp)};
}

// Drawing

void Item_Upgrade::On_Ready_Update_UI() {
    // Tested first because a removal may still hold an earlier device's data. An upgrade card
    // whose device is None is left undrawn.
    if (type_Item_Upgrade == Type_Item_Upgrade::Remove_Item) {
        Fill_Remove();
    } else if (m_Model_Info_Turret.type_Turret != Type_Turret::None) {
        Fill_Upgrade();
    }
}

// A video card lists no price, so neither currency gets a row. The purse is judged last because
// Show_Button has just whitened the prices and hidden the inactive face.
void Item_Upgrade::Fill_Upgrade() {
    const bool is_Paid = type_Item_Upgrade == Type_Item_Upgrade::Upgrade_Normal;
    m_Face.Show(m_Model_Info_Turret, Config_Dame_HP_Bonus(), true);
    m_Txt_Level->set_text(Device_Face::Get_Level_Text(m_Model_Info_Turret.level + 1));
    m_Obj_Anim_Tut_Hand->set_active(is_Paid && Check_Condition_Tut());
    Show_Button(is_Paid ? Get_Price() : Model_Price{}, Get_Price_To_Pay());
    Show_Ornaments();
    On_Data_Coin_Energy_Change();
}

void Item_Upgrade::Fill_Remove() {
    const std::array lines{Get_Content_By_Language("Remove and return certain resources",
                                                   "Phá huỷ và trả lại một số tài nguyên nhất định")};
    m_Face.Show(content().match_Sprites.Get_Sprite_Remove_Item(), Get_Content_By_Language("Remove", "Phá huỷ"), lines);
    m_Obj_Anim_Tut_Hand->set_active(false);
    Show_Button(m_Reward_After_Remove, m_Reward_After_Remove);
    Show_Ornaments();
}

// A currency has its row when it is in `listed`.
void Item_Upgrade::Show_Button(Model_Price listed, Model_Price shown) const {
    // Two prices come in so that a waived one keeps its row: with 200 coins listed and 0 shown,
    // the coin row stays and reads as free.
    const bool is_Video = type_Item_Upgrade == Type_Item_Upgrade::Upgrade_By_Ads;
    const bool is_Remove = type_Item_Upgrade == Type_Item_Upgrade::Remove_Item;
    m_Obj_In_Active_Btn->set_active(false);
    m_Bg_Ads_Btn->set_active(is_Video);
    m_Bg_Remove_Btn->set_active(is_Remove);
    if (!is_Video) m_Anim_Btn_Ads->set_enabled(false);

    m_Obj_Price_Ads->set_active(is_Video);
    m_Obj_Price_Coin->set_active(listed.price_Coin > 0);
    m_Obj_Price_Energy->set_active(listed.price_Energy > 0);
    // Halving rounds down, so a device that cost 1 coin and no energy gives nothing back and gets
    // this note.
    m_Obj_No_Refund->set_active(is_Remove && listed.price_Coin <= 0 && listed.price_Energy <= 0);
    m_Txt_Price_Coin->set_text(Price_Text(shown.price_Coin));
    m_Txt_Price_Energy->set_text(Price_Text(shown.price_Energy));
    m_Txt_Price_Coin->set_color(kit::kWhite);
    m_Txt_Price_Energy->set_color(kit::kWhite);
}

// The level's chip, and the smoke from the chimneys of two energy towers.
void Item_Upgrade::Show_Ornaments() const {
    const bool is_Upgrade = type_Item_Upgrade != Type_Item_Upgrade::Remove_Item;
    const int level = m_Model_Info_Turret.level;
    m_Obj_Level->set_active(is_Upgrade && level > 0);
    m_Obj_Smoke->set_active(is_Upgrade && m_Model_Info_Turret.type_Turret == Type_Turret::Energy_Tower &&
                            (level == 8 || level == 9));
    m_Obj_Smoke->set_local_position(level == 8 ? Vec2{32, 79.2f} : Vec2{14.4f, 84});
}

void Item_Upgrade::On_Data_Coin_Energy_Change() {
    if (type_Item_Upgrade == Type_Item_Upgrade::Remove_Item) return;
    const bool can_Buy = Check_Can_Buy_Or_Upgrade_Item();
    if (type_Item_Upgrade == Type_Item_Upgrade::Upgrade_By_Ads) {
        // The video button is animated while the paid upgrade is out of reach, and stops once it
        // can be bought.
        m_Anim_Btn_Ads->set_enabled(!can_Buy);
        return;
    }
    m_Obj_In_Active_Btn->set_active(!can_Buy);
    Show_Shortfall();
}

// Whatever stands in the way of the purchase turns red.
void Item_Upgrade::Show_Shortfall() const {
    // The test is strict, so a purse of exactly the price stays white. The currencies are judged
    // apart: 100 coins and 5 energy against a price of 80 and 10 redden just the energy.
    const Model_Price price = Get_Price_To_Pay();
    m_Txt_Price_Coin->set_color(Human().Get_Sum_Coin() < price.price_Coin ? kit::kCoral : kit::kWhite);
    m_Txt_Price_Energy->set_color(Human().Get_Sum_Energy() < price.price_Energy ? kit::kCoral : kit::kWhite);
    const bool is_Met = Is_Requirement_Met(kHuman, m_Model_Info_Turret);
    for (const auto& line : m_Face.m_All_Item_Stat) line->Set_Condition_Met(is_Met);
}

void Item_Upgrade::Star_Acive(int stars) {
    kit::Light_Stars(m_Star_List, stars);
}

void Item_Upgrade::Set_Height(float height) const {
    Widget::of(object()).resize({Device_Face::kWidth, height});
}
