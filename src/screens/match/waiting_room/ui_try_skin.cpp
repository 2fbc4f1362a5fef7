/*
 * Fills the trial popup for one character and carries out its Try button. Opening it stores the
 * request, stops the game clock, writes the price, stats and skill rows, and starts a loop that
 * keeps the button's background up to date. A click either spends the free trial or shows a video;
 * both ways meet in Try_Skin_Success, which tells the lobby and then closes the popup. Closing
 * sets the clock going again.
 */
#include "screens/match/waiting_room/ui_try_skin.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/home/characters/skill_views.h"
#include "screens/home/characters/star_skill_unlocl.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/match/waiting_room/ui_waiting_room.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

using My_Utils::Get_Content_By_Language;

// The request has to be stored before the plain Open_UI runs, because OnReadyOpenUI reads the
// character and the skin from these fields. The two unnamed parameters are ignored.
void UI_Try_Skin::Open_UI(bool is_From_UI_Waiting_Room, bool, Type_Player, Type_Character type_Character,
                          bool is_Trying_Skin_2) {
    m_Is_From_UI_Waiting_Room = is_From_UI_Waiting_Room;
    m_Type_Character = type_Character;
    m_Is_Trying_Skin_2 = is_Trying_Skin_2;
    Open_UI();
}

void UI_Try_Skin::OnReadyOpenUI() {
    engine::clock().set_time_scale(0);
    // Read once for each opening; the price, the backgrounds and the click all go by this copy. It
    // must be set before the loop starts, since the first pass already uses it.
    m_Is_Free = DataSaved::Get_Is_Free_First_Try_Skin();
    m_Icon_Video_Ads->set_active(!m_Is_Free);
    m_Txt_Price->set_text(m_Is_Free ? Get_Content_By_Language("Free", "Miễn phí")
                                    : Get_Content_By_Language("Try", "Thử"));
    start_routine(Loop_Check_Button_Bg());

    Show_Character(content().characters.Get_Data_Info_Character(m_Type_Character));
    // The first skill takes the active colour without a check; only the second and third can be
    // dimmed.
    m_Layout_Skill_1.Show({m_Type_Character, 0}, m_Color_Active_Skill_2);
    Update_Layout_Skill_2();
    Update_Layout_Skill_3();
}

Routine UI_Try_Skin::Loop_Check_Button_Bg() {
    while (true) {
        Update_Button_Bg();
        // Real seconds, since the game clock stands at 0 while the popup is open and a wait in
        // game time would not end.
        co_await engine::wait::real_seconds(Ads_Controller::kVideoCheckSeconds);
    }
}

// A free trial needs no video, yet without one the grey background is out as well; the lively one is drawn over it.
void UI_Try_Skin::Update_Button_Bg() const {
    // A paid trial with a video has both backgrounds on, one without a video only the grey. A free
    // trial with a video has only the lively one.
    const bool has_Video = Ads_Controller::Is_Avable_Video();
    m_Obj_Bg_Btn_Active->set_active(m_Is_Free || has_Video);
    m_Obj_Bg_Btn_Inactive->set_active(!m_Is_Free || !has_Video);
}

void UI_Try_Skin::Show_Character(const Data_Info_Character& character) const {
    // Star 0, as in Update_Star below: the growth figures are those of a character that has just
    // been acquired.
    const Info_Type_Rank& first_Star = content().ranks.Data_Info_Type_CharacteR(0, character.m_Rank_Character);
    m_Icon->set_sprite(content().home_Sprites.Get_Icon_Skin_Character(m_Type_Character, m_Is_Trying_Skin_2));
    m_Txt_Name_Character->set_text(Get_Content_By_Language(character.name_Character));
    MyExtensions::Set_Text(m_Txt_Hp, character.m_Hp);
    MyExtensions::Set_Text(m_Txt_dame, character.m_Atk);
    m_Txt_Hp_EachLevel->set_text(fmt::format("+ {}", first_Star.m_Health_Increase_With_Each_Level_Star));
    m_Txt_dame_EachLevel->set_text(fmt::format("+ {}", first_Star.m_Dame_Increase_With_Each_Level_Star));
    _starSkillUnlocl->Update_Star(0, m_Type_Character);
}

void UI_Try_Skin::Update_Layout_Skill_2() const {
    m_Layout_Skill_2.Show({m_Type_Character, 1}, Get_Color_Status_Skill_2(Check_Color_Status_Skill_2()));
}

void UI_Try_Skin::Update_Layout_Skill_3() const {
    m_Layout_Skill_3.Show({m_Type_Character, 2}, Get_Color_Status_Skill_3(Check_Color_Status_Skill_3()));
}

// Owning the character counts as having the skill, so either flag is enough for the active colour.
bool UI_Try_Skin::Check_Color_Status_Skill_2() const {
    return DataSaved::Get_Is_Unlock_Skill_2(m_Type_Character) || DataSaved::Get_Skin_Character_Bought(m_Type_Character);
}

bool UI_Try_Skin::Check_Color_Status_Skill_3() const {
    return DataSaved::Get_Is_Unlock_Skill_3(m_Type_Character) || DataSaved::Get_Skin_Character_Bought(m_Type_Character);
}

// The lock follows the skill itself, while the text colour is the caller's choice. A skill that
// does not exist switches the whole row off and returns before its icon or description is asked
// for.
void UI_Try_Skin::Skill_Row::Show(const Character_Skill& skill, Color color) const {
    m_Layout->set_active(skill.Exists());
    if (!skill.Exists()) return;
    m_Icon->set_sprite(skill.Icon());
    m_Obj_Lock->set_active(!skill.Is_Unlocked());
    m_Txt_Label->set_color(color);
    m_Txt_Description->set_color(color);
    m_Txt_Description->set_text(Get_Content_By_Language(skill.Description()));
}

void UI_Try_Skin::_Btn_Try_Skin_On_Click() {
    SoundController::Play_Sound_Clicks();
    if (m_Is_Free) {
        // The free offer is used up here, before the reward, so the next opening reads false and
        // asks for a video.
        DataSaved::Set_Is_Free_First_Try_Skin(false);
        Try_Skin_Success();
    } else if (!Ads_Controller::Is_Avable_Video()) {
        UI_Notice::Play_Anim_Not_Connects();
    } else {
        Ads_Controller::Show_Video_Reward(While_Alive(*this, [this](bool is_Watched) {
            // A video broken off early earns nothing and leaves the popup open for another go.
            if (!is_Watched) return;
            Try_Skin_Success();
            Firebase_Event::Log_Event_ADS_Try_Skin();
        }));
    }
}

void UI_Try_Skin::Try_Skin_Success() {
    // The lobby swaps the character while the popup is still up and the clock still stopped. When
    // opened from elsewhere, the popup just closes.
    if (m_Is_From_UI_Waiting_Room) m_UI_Waiting_Room->Watch_Ads_Try_Skin_Success();
    Close_UI();
}

void UI_Try_Skin::Play_Anim_Close_UI() {
    Animations::Play_Animation_Close(m_Anim_Popup);
}

void UI_Try_Skin::Perpare_Before_Close_UI() {
    // Without this the lobby's check-in waits, which run on game time, would stand still after the
    // popup is gone.
    engine::clock().set_time_scale(1);
}
