/*
 * Runs the character details page: it remembers which character and skin are on show and refills
 * the widgets from the save and the content tables. Turning the page or coming back from the shop
 * goes through OnReadyOpenUI, which drops a previewed skin; a change of gems or a swap goes
 * straight to Update_Content, which keeps it. Purchases and picks write the save first and refresh
 * afterwards, since the refresh reads the new state from there.
 */
#include "screens/home/characters/ui_info_skin.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/components/test_click_anim_bottom.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/character_growth.h"
#include "screens/home/characters/character_stage.h"
#include "screens/home/characters/layout_shop_character.h"
#include "screens/home/characters/layout_skin.h"
#include "screens/home/chests/chest_lesson.h"
#include "screens/home/home_channels.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/shop/ui_not_enough_gem.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/home/shop/wallet.h"
#include "screens/widgets/words.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

namespace {

using Status = Status_Item_Shop_Character;

constexpr int m_Max_Item_Boss = 4;  // the monsters that Next and Previous go through
constexpr float kButtonGroupX = 200;
constexpr float kBubbleSeconds = 5;

constexpr float kBounceHeight = 20;
constexpr float kBounceSeconds = 0.4f;  // each way
constexpr float kBouncePeriod = 3;

// The rank's number is the index into the Vietnamese names, so these must stay in the order of the
// enum. A rank past the fifth makes at throw.
Model_Name Rank_Name(Type_Rank_Character rank) {
    constexpr std::array kVietnamese{"Thường", "Khá", "Hiếm", "Sử Thi", "Huyền Thoại"};
    return {Enum_Name(rank), kVietnamese.at(To_Int(rank))};
}

UI_Home& Hub() {
    return *Canvas_Home::Instance->m_UI_Home;
}

}  // namespace

void UI_Info_Skin::Open_UI(bool is_Character, Type_Player type_Boss, Type_Character type_Character, bool isHome) {
    m_Is_Character = is_Character;
    m_Type_Boss = type_Boss;
    // Monsters have no page of their own.
    m_Type_Character = is_Character ? type_Character : Type_Character::Zues;
    // Looks up the worn skin by m_Type_Character, so it has to come after that is set and before
    // the stage draws the figure.
    Init_Check_Using_Skill_2();
    m_Stage->Update_Animation(m_Type_Character, m_Is_Using_Skill_2, isHome);
    OnOffUINormal(true);
    Open_UI();
}

void UI_Info_Skin::on_enable() {
    saved_channels().m_Live_Data_Coin_Change.OnValueChanged.connect(*this, &UI_Info_Skin::Update_Content);
    home_channels().m_Live_Data_Update_Skin_Character.OnValueChanged.connect(
        *this, &UI_Info_Skin::Listener_Live_Data_Update_Skin_Character);
    LoopAnimUpgrade();
}

// Undoes on_enable, so that enabling the page again does not add a second bounce to one still
// running.
void UI_Info_Skin::on_disable() {
    Remove_Listener();
    repeatingTween.kill();
}

void UI_Info_Skin::Remove_Listener() {
    saved_channels().m_Live_Data_Coin_Change.Stop_Listening(*this);
    home_channels().m_Live_Data_Update_Skin_Character.Stop_Listening(*this);
}

void UI_Info_Skin::OnReadyOpenUI() {
    Init_Check_Using_Skill_2();
    m_Stage->Hide_Upgrade();
    Update_Content();
}

void UI_Info_Skin::Return_From_Shop() {
    OnReadyOpenUI();
    Test_Click_AnimBottom::Instance->TabClick(Test_Click_AnimBottom::kCharactersTab);
    // OnReadyOpenUI does not switch views, so this still finds the upgrade view active if the
    // player left for the shop from there.
    if (m_Upgrade_View->active_self()) Canvas_Home::Instance->m_UI_Base->Close_UI();
}

void UI_Info_Skin::_Btn_Close_OnClick() {
    Test_Click_AnimBottom::Instance->TabClick(Test_Click_AnimBottom::kHomeTab);
    if (!Hub().object().active()) Hub().Open_UI();
    Base_UI::_Btn_Close_OnClick();
}

// The tab bar closes the page too, and asks every page to close whether it is open or not.
void UI_Info_Skin::Perpare_Before_Close_UI() {
    if (!object().active()) return;
    if (Chest_Lesson::Advance(Chest_Lesson::Stage::Upgraded, Chest_Lesson::Stage::Over)) Hub().Obj_Btn_Set_Active(true);
    // The tiles are dealt afresh only as the page closes, so a character bought here keeps its
    // tile until then.
    Hub().m_Layout_Shop_Character->OnReadyOpenUI();
    m_Stage->Hide_Upgrade();
}

const Data_Info_Character& UI_Info_Skin::Definition() const {
    return content().characters.Get_Data_Info_Character(m_Type_Character);
}

bool UI_Info_Skin::Is_Owned() const {
    return m_Is_Character ? DataSaved::Get_Skin_Character_Bought(m_Type_Character)
                          : DataSaved::Get_Skin_Boss_Bought(m_Type_Boss);
}

void UI_Info_Skin::Init_Check_Using_Skill_2() {
    m_Is_Using_Skill_2 = DataSaved::Get_Is_Using_Skin_2(m_Type_Character);
}

// Calls Update_Content and not OnReadyOpenUI, which would reread the saved skin and undo the flip.
void UI_Info_Skin::Swap_Skin() {
    m_Is_Using_Skill_2 = !m_Is_Using_Skill_2;
    Update_Content();
}

void UI_Info_Skin::Update_Content() {
    SetSkillDesStatus(false);
    Update_Content_Character();
    Update_Tut_Hand();
    m_Layout_Skin->Set_Data(m_Type_Character, m_Is_Using_Skill_2, Definition().price_Skin_2);
}

void UI_Info_Skin::Update_Content_Character() {
    m_Stage->Update_Animation(m_Type_Character, m_Is_Using_Skill_2, false);
    Update_UI_Name_Des();
    Update_UI_Layout_Price(DataSaved::Get_Status_Try_Skin_Character(m_Type_Character),
                           {Definition().price, Definition().type_Money});
    const Character_Growth growth(m_Type_Character);
    Update_Level(growth);
    Update_Upgrade_Button(growth);
    UpdateStatusSkill();
}

// Update_Content writes the character's name, description and price into these same widgets, so a
// refresh after this call replaces the monster's.
void UI_Info_Skin::Update_Content_Boss() {
    const Data_Info_Boss_Home& monster = content().home_Monsters.Get_Data_Info_Boss(m_Type_Boss);
    m_Stage->Show_Picture(content().home_Sprites.Get_Icon_Boss(m_Type_Boss),
                          content().ratios.Get_Ratio_H_W_Icon_Boss(m_Type_Boss));
    for (const Summary& summary : m_Summaries) kit::Set_Words(*summary.name, monster.name_Boss);
    kit::Set_Words(*m_Txt_Description, monster.descriptions);
    Update_UI_Layout_Price(Status::Normal, {monster.price, monster.type_Money});
}

void UI_Info_Skin::Update_UI_Name_Des() {
    const Data_Info_Character& definition = Definition();
    for (const Summary& summary : m_Summaries) kit::Set_Words(*summary.name, definition.name_Character);
    kit::Set_Words(*m_Txt_Description, definition.descriptions);
    kit::Set_Words(*m_Txt_Des_Skill_1, definition.descriptions_Skill_1);
    kit::Set_Words(*m_Txt_Label_Rank_Character, Rank_Name(definition.m_Rank_Character));
    m_Icon_Rank->set_sprite(content().home_Sprites.Get_Icon_Rank_Character(definition.m_Rank_Character));
    m_Icon_Skill_1->set_sprite(Character_Skill{m_Type_Character, 0}.Icon());
}

// Something owned and equipped shows the picked mark, the level and the upgrade layout; something
// not owned shows buy and unlock instead. The price is kept in m_Price because the taps on those
// two buttons read it later.
void UI_Info_Skin::Update_UI_Layout_Price(Status trial, Model_Type_Money price) {
    m_Price = price;
    const bool is_Owned = Is_Owned();
    const Status status = m_Is_Character ? My_Utils::Get_Status_Skin_Character(m_Type_Character)
                                         : My_Utils::Get_Status_Skin_Boss(m_Type_Boss);
    m_Obj_Btn_Btn_Pick->set_active(is_Owned && status != Status::Selected);
    m_Obj_Btn_Btn_Picked->set_active(is_Owned && status == Status::Selected);
    m_Layout_Upgrade->set_active(is_Owned);
    m_Layout_Level->set_active(is_Owned);

    m_Obj_Btn_Btn_Unlock->set_active(!is_Owned);
    m_Obj_Btn_Btn_Buy->set_active(!is_Owned);
    m_BG_Buy_Inactive->set_active(!Wallet::Can_Pay(m_Price));
    m_Icon_Price->set_sprite(Wallet::Icon(m_Price.m_Type_Money));
    m_Txt_Price->set_text(Wallet::Price_Text(m_Price));

    m_Obj_Btn_Btn_Buy_Ads->set_active(trial == Status::Normal);
    m_Obj_Btn_Btn_Pick_Ads->set_active(trial == Status::Bought);
    m_Obj_Btn_Btn_Picked_Ads->set_active(trial == Status::Selected);
    State_Item_Button(!is_Owned);
}

// While there is something to sell, the two groups stand at x -200 and 200. Otherwise the first
// moves to 0 and the second is hidden. Both take their height from the first.
void UI_Info_Skin::State_Item_Button(bool is_For_Sale) {
    const float y = m_Layout_Button->local_position().y;
    m_Layout_Button->set_local_position({is_For_Sale ? -kButtonGroupX : 0, y});
    m_Layout_Button_ADS->set_local_position({kButtonGroupX, y});
    m_Layout_Button_ADS->set_active(is_For_Sale);
}

void UI_Info_Skin::Update_Tut_Hand() {
    const bool is_Due = m_Type_Character == Type_Character::Student && Chest_Lesson::Is_Upgrade_Due();
    m_Obj_Tut_Hand->set_active(is_Due);
    m_Obj_Tut_Hand2->set_active(is_Due);
}

void UI_Info_Skin::OnOffUINormal(bool isActive) {
    m_Normal_View->set_active(isActive);
    m_Upgrade_View->set_active(!isActive);
    m_Stage->Set_Raised(!isActive);
}

// A bounce lasts 2 * 0.4 = 0.8 seconds, so a pause of 3 - 0.8 = 2.2 seconds makes one start every
// 3 seconds.
void UI_Info_Skin::LoopAnimUpgrade() {
    repeatingTween = AnimUpgrade().interval(kBouncePeriod - 2 * kBounceSeconds).loops(engine::kForever).real_time();
}

// One bounce.
Tween UI_Info_Skin::AnimUpgrade() {
    // A bounce that on_disable cut short can leave the button off its place, so a new one starts
    // from the origin.
    buttonUpgradeAnim->set_local_position({});
    const auto move_to = [this](float y) {
        return tween::move_local_y(*this, *buttonUpgradeAnim, y, kBounceSeconds).ease(Ease::InOutSine);
    };
    return tween::sequence(*this).append(move_to(kBounceHeight)).append(move_to(0));
}

void UI_Info_Skin::Turn_Page(bool is_Next) {
    SoundController::Play_Sound_Clicks();
    Update_Type(is_Next);
    // Rereads the saved skin, so that a preview of the second skin does not carry over to the next
    // character.
    OnReadyOpenUI();
}

void UI_Info_Skin::Update_Type(bool is_Next) {
    if (m_Is_Character) {
        m_Type_Character = is_Next ? Layout_Shop_Character::Get_Next_Character(m_Type_Character)
                                   : Layout_Shop_Character::Get_Prev_Character(m_Type_Character);
    } else {
        // Going back adds 3 instead of subtracting 1, because % would leave -1 for the first
        // monster. Id 0 gives 3 % 4 = 3, and id 2 gives 5 % 4 = 1.
        const int step = is_Next ? 1 : m_Max_Item_Boss - 1;
        m_Type_Boss = kAllMonsters[(My_Utils::Get_Id_Boss(m_Type_Boss) + step) % m_Max_Item_Boss];
    }
}

void UI_Info_Skin::_Btn_Buy_On_Click() {
    SoundController::Play_Sound_Clicks();
    // A further tap after the purchase must not pay again, and a price in Daily_Gift is not paid
    // on this page.
    if (Is_Owned() || m_Price.m_Type_Money == Type_Money::Daily_Gift) return;
    if (Wallet::Try_Pay(m_Price)) {
        On_Buy_Item_Success();
    } else {
        Report_Shortage(m_Price.m_Type_Money);
    }
}

void UI_Info_Skin::Report_Shortage(Type_Money currency) {
    Canvas_Home::Instance->m_UI_Not_Enough_Gem->Open_UI(From_UI::UI_Home, currency);
}

void UI_Info_Skin::On_Buy_Item_Success() {
    if (m_Is_Character) {
        DataSaved::Set_Skin_Character_Bought(m_Type_Character, true);
        DataSaved::Set_Skin_Character_Equipped(m_Type_Character);
        DataSaved::Add_Try_Skin_Character_Array(m_Type_Character, 0);
        DataSaved::Set_Try_Skin_Character_Equipped_Home(Type_Character::None);
        DataSaved::Set_Is_Show_Star_Lv_SKin(m_Type_Character, 1, true);
        DataSaved::Set_Is_Show_Lv_Rank_SKin(m_Type_Character, 0, true);
        Firebase_Event::Log_Event_BUY_CHARACTER(m_Type_Character);
    } else {
        DataSaved::Set_Skin_Boss_Bought(m_Type_Boss, true);
        DataSaved::Set_Skin_Boss_Equipped(m_Type_Boss);
        Firebase_Event::Log_Event_BUY_Vampire(m_Type_Boss);
    }
    // Has to follow the writes above, whose results it reads back. The upgrade effect comes after
    // it, because the refresh updates the figure on the stage as well.
    Update_Content();
    m_Stage->Play_Upgrade();
    Hub().Update_UI_Shop_Character();
}

void UI_Info_Skin::Watch_Ads_Use_Once_Time_Character() {
    if (!Ads_Controller::Is_Avable_Video()) return UI_Notice::Play_Anim_Not_Connects();
    // The character is copied into the callback, since m_Type_Character may have changed by the
    // time the video ends: the reward goes to the one whose button was tapped. Without a reward
    // nothing is saved.
    Ads_Controller::Show_Video_Reward(While_Alive(*this, [this, m_Skin_To_Try = m_Type_Character](bool is_Rewarded) {
        if (!is_Rewarded) return;
        DataSaved::Add_Try_Skin_Character_Array(m_Skin_To_Try, 1);
        DataSaved::Set_Try_Skin_Character_Equipped_Home(m_Skin_To_Try);
        Update_Content();
        Hub().Update_UI_Shop_Character_Ads();
    }));
}

void UI_Info_Skin::_Btn_Pick_On_Click() {
    SoundController::Play_Sound_Clicks();
    if (m_Is_Character) {
        DataSaved::Set_Skin_Character_Equipped(m_Type_Character);
    } else {
        DataSaved::Set_Skin_Boss_Equipped(m_Type_Boss);
    }
    // A trial choice survives only if it is the character on show; otherwise it is cleared to
    // None.
    const bool is_On_Trial = DataSaved::Get_Status_Try_Skin_Character(m_Type_Character) == Status::Selected;
    DataSaved::Set_Try_Skin_Character_Equipped_Home(is_On_Trial ? m_Type_Character : Type_Character::None);
    DataSaved::Set_Skin_Trying(Type_Character::None);
    Update_Content();
    Hub().Update_UI_Shop_Character();
    CheckNoti();
}

void UI_Info_Skin::_Btn_Unlock_On_Click() {
    SoundController::Play_Sound_Clicks();
    Canvas_Home::Instance->m_UI_Shop->Open_UI(From_UI::None, From_UI::UI_Home, Type_Tab_Shop_Update_V070::NONE,
                                              m_Price.m_Type_Money, false);
}

// A second tap on the same skill closes its bubble. The comparison must come before
// SetSkillDesStatus(false), which sets skillCur to 0. With skill 2 described, a tap on 3 closes
// the bubble, sets skillCur to 3 and reopens it at the height of the badge with index 2.
void UI_Info_Skin::SelectSkill(int indexSkill) {
    const bool is_Shown = skillCur == indexSkill;
    SetSkillDesStatus(false);
    if (is_Shown) return;
    skillCur = indexSkill;
    const Character_Skill skill{m_Type_Character, indexSkill - 1};
    kit::Set_Words(*txtDesSkill, skill.Description());
    skillDes->set_local_position({skillDes->local_position().x, skills.at(skill.index).root->local_position().y});
    SetSkillDesStatus(true);
}

void UI_Info_Skin::SetSkillDesStatus(bool status) {
    skillDes->set_active(status);
    // The old timer has to go before a new one starts. With a bubble opened at 0 seconds and
    // another at 3, the first timer would close the second bubble at 5 seconds instead of 8.
    _tweenDes.kill();
    if (status) {
        _tweenDes = after(kBubbleSeconds, [this] { SetSkillDesStatus(false); }).real_time();
    } else {
        skillCur = 0;
    }
}

void UI_Info_Skin::ButtonComingSoon() {
    SoundController::Play_Sound_Clicks();
    SetSkillDesStatus(false);
    UI_Notice::Instance->Play_Anim_ComingSOON();
}
