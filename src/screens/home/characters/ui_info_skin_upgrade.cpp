// The upgrade view of the character details: levels, stars and skills.
#include <fmt/format.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/character_growth.h"
#include "screens/home/characters/character_stage.h"
#include "screens/home/characters/star_skill_unlocl.h"
#include "screens/home/characters/ui_info_skin.h"
#include "screens/home/chests/chest_lesson.h"
#include "screens/home/hub/noti_base_button.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/shop/wallet.h"
#include "screens/widgets/words.h"
#include "services/analytics/firebase_event.h"

namespace {

// Decides both whether the cover lies on the button and whether a tap may pay, so the two agree.
// At a star boundary the step costs cards, and holding exactly the needed number is enough; at
// other levels the wallet must cover the next price.
bool Can_Upgrade(Type_Character character, const Character_Growth& growth) {
    if (growth.Is_Max() || !DataSaved::Get_Skin_Character_Bought(character)) return false;
    if (growth.Is_Star_Boundary()) return DataSaved::Get_Sum_Card_Character(character) >= growth.Cards_Needed();
    return Wallet::Can_Pay(growth.Next_Price());
}

// Rounds down, so a gain of 6.7 is shown as 6. At the top level the text is cleared, because no
// further gain exists.
void Show_Gain(Label& label, float gain, const Character_Growth& growth) {
    label.set_text(growth.Is_Max() ? "" : fmt::format("+{}", std::floor(gain)));
}

}  // namespace

// Counterpart of _Btn_Back_On_Click: the home screen's base UI must be closed here and reopened
// there, or it would overlap the upgrade view or stay away after it. The content is refreshed on
// the way in.
void UI_Info_Skin::ButtonUpgrade() {
    SoundController::Play_Sound_Clicks();
    Canvas_Home::Instance->m_UI_Base->Close_UI();
    OnOffUINormal(false);
    Update_Content();
}

void UI_Info_Skin::_Btn_Back_On_Click() {
    SoundController::Play_Sound_Clicks();
    Canvas_Home::Instance->m_UI_Base->Open_UI();
    OnOffUINormal(true);
}

// Writes to both summaries in one pass, so the two views cannot show different levels. Level 3
// with a cap of 10 gives the text 3/10 and a fill of 0.3; without the casts integer division would
// give 0. The cap must not be zero.
void UI_Info_Skin::Update_Level(const Character_Growth& growth) {
    const Character_Growth::Stats total = growth.Config_Dame_Total();
    const std::string progress = fmt::format("{}/{}", growth.Level(), growth.Level_Cap());
    for (const Summary& summary : m_Summaries) {
        summary.stars->Update_Star(0, m_Type_Character);
        summary.level_Bar->set_fill(static_cast<float>(growth.Level()) / static_cast<float>(growth.Level_Cap()));
        kit::Set_Words(*summary.level, {"Level " + progress, "Cấp " + progress});
        summary.damage->set_text(fmt::format("{}", total.damage));
        summary.health->set_text(fmt::format("{}", total.health));
    }
    Show_Gain(*m_Txt_dame_EachLevel, growth.Next_Gain().damage, growth);
    Show_Gain(*m_Txt_Hp_EachLevel, growth.Next_Gain().health, growth);
}

// Three states, tested in this order: top level, star boundary, ordinary level. With 3 of 5 cards
// at a boundary the button reads Star up and 3/5, and the cover is on.
void UI_Info_Skin::Update_Upgrade_Button(const Character_Growth& growth) {
    m_BG_Buy_Inactive_Upgrade->set_active(!Can_Upgrade(m_Type_Character, growth));
    m_Txt_Upgrade->object().set_active(!growth.Is_Max());
    m_Icon_Upgrade_Price->object().set_active(!growth.Is_Max());
    if (growth.Is_Max()) {
        m_Txt_Level_Rank_Character->set_text("MAX");
    } else if (growth.Is_Star_Boundary()) {
        kit::Set_Words(*m_Txt_Upgrade, {"Star up", "Tăng sao"});
        m_Icon_Upgrade_Price->set_sprite(content().home_Sprites.Get_Icon_Card(Definition().m_Rank_Character));
        m_Txt_Level_Rank_Character->set_text(
            fmt::format("{}/{}", DataSaved::Get_Sum_Card_Character(m_Type_Character), growth.Cards_Needed()));
    } else {
        kit::Set_Words(*m_Txt_Upgrade, {"Level up", "Lên cấp"});
        m_Icon_Upgrade_Price->set_sprite(Wallet::Icon(Type_Money::Money));
        m_Txt_Level_Rank_Character->set_text(Wallet::Price_Text(growth.Next_Price()));
    }
}

// A skill appears as a row in the upgrade view and as a badge in the normal view, so a purchase
// has to refresh both.
void UI_Info_Skin::UpdateStatusSkill() {
    for (int index = 0; index < Character_Skill::kMost; ++index) skillsUpgrade[index].Show({m_Type_Character, index});
    SkillsActive();
}

void UI_Info_Skin::SkillsActive() {
    for (int index = 0; index < Character_Skill::kMost; ++index) skills[index].Show({m_Type_Character, index});
}

// Leaves early at the top level or for a character not yet bought, before the lesson or any
// balance is touched.
void UI_Info_Skin::_Btn_Buy_Update_Lv_On_Click() {
    SoundController::Play_Sound_Clicks();
    const Character_Growth growth(m_Type_Character);
    if (growth.Is_Max() || !DataSaved::Get_Skin_Character_Bought(m_Type_Character)) return;
    // The lesson moves on with the tap itself, ahead of the payment check, so a shortage further
    // down does not hold it back.
    if (Chest_Lesson::Is_Upgrade_Due()) {
        Chest_Lesson::Go_To(Chest_Lesson::Stage::Upgraded);
        Update_Tut_Hand();
    }

    const Model_Type_Money price = growth.Next_Price();
    // Past this line the step is known to be affordable, so the deductions below need no check of
    // their own.
    if (!Can_Upgrade(m_Type_Character, growth)) return Report_Shortage(price.m_Type_Money);
    if (growth.Is_Star_Boundary()) {
        DataSaved::Decrease_Card_Character(price.m_Price, m_Type_Character, true);
    } else {
        DataSaved::Decrease_Money(price.m_Price, true);
    }
    On_Buy_Update_Lv_Success(growth);
}

// `before` must describe the character ahead of the purchase, because it decides whether a star
// was crossed. A fresh Character_Growth supplies the new star and level for the event. Going from
// star 1 to star 2 marks star 2 and unlocks skill index 1, the second skill, since indices start
// at zero.
void UI_Info_Skin::On_Buy_Update_Lv_Success(const Character_Growth& before) {
    DataSaved::Increase_Lv_SKin_Character(1, m_Type_Character, true);
    if (before.Is_Star_Boundary()) {
        DataSaved::Set_Is_Show_Lv_Rank_SKin(m_Type_Character, 0, true);
        DataSaved::Set_Is_Show_Star_Lv_SKin(m_Type_Character, before.Star() + 1, true);
        Character_Skill{m_Type_Character, before.Star()}.Unlock();
    }
    const Character_Growth now(m_Type_Character);
    Firebase_Event::Log_Event_Update_Character(m_Type_Character, now.Star(), now.Level());
    m_Stage->Play_Upgrade();
    Update_Content();
    Canvas_Home::Instance->m_UI_Home->Update_UI_Shop_Character();
}

void UI_Info_Skin::_Btn_Buy_Skill_2_On_Click() {
    if (Buy_Skill(1)) Firebase_Event::Log_Event_Buy_Skill_2_Character(m_Type_Character);
}

void UI_Info_Skin::_Btn_Buy_Skill_3_On_Click() {
    if (Buy_Skill(2)) Firebase_Event::Log_Event_Buy_Skill_3_Character(m_Type_Character);
}

// Takes a zero-based index and returns true just when the skill was paid for and unlocked, which
// is what keeps the callers from logging a failed purchase.
bool UI_Info_Skin::Buy_Skill(int index) {
    SoundController::Play_Sound_Clicks();
    const Character_Skill skill{m_Type_Character, index};
    // Tested before paying, so another tap on an owned skill costs nothing.
    if (skill.Is_Unlocked()) return false;
    if (!Wallet::Try_Pay(skill.Price())) {
        Report_Shortage(Type_Money::Coin);
        return false;
    }
    skill.Unlock();
    UpdateStatusSkill();
    return true;
}

void UI_Info_Skin::CheckNoti() {
    const Character_Growth growth(m_Type_Character);
    // At a star boundary the next step costs cards, so there is no money price to wait for.
    if (growth.Is_Max() || growth.Is_Star_Boundary()) return;
    // The red dot is meant to wait for the price of the level after next.
    Database::instance->SetMonneySkinNext(growth.Level_Price(growth.Level() + 2));
    NotiBaseButton::Instance->CheckNotiCharacter();
}
