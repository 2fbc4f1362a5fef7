#include "screens/home/profile/ui_user_info.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/database.h"
#include "foundation/save/saved_channels.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/profile/user_info_grid.h"

namespace {

constexpr std::string_view kIdCaption = "UID: ";

void Refresh_Hub() {
    // Leaving the scene ends an edit of the name too.
    if (Canvas_Home::Instance) Canvas_Home::Instance->Get_UI_Home().Update_Data_User_Info();
}

}  // namespace

void UI_User_Info::on_enable() {
    saved_channels().m_Live_Data_XP_Change.Listen(*this, &UI_User_Info::LevelUser);
}

void UI_User_Info::on_disable() {
    saved_channels().m_Live_Data_XP_Change.Stop_Listening(*this);
}

void UI_User_Info::OnReadyOpenUI() {
    using enum Type_Condition_Title_User_Info;
    for (const auto condition : kEnumRange<FIRST, LAST>) DataHomeGame::Instance->CheckCondition(condition);
    Show_Name(Database::instance->GetNameUser());
    SetTextUserOpenGame();
    SetImageUser();
    ChangeButtonLayout(m_Is_Avatar_Tab);
}

void UI_User_Info::SetImageUser() {
    _image->set_sprite(
        content().avatars.GetListDataInfoUserIconUnlock().at(Database::instance->GetUnlockIconCur()).sprite);
    Refresh_Hub();
}

void UI_User_Info::SetTextUserOpenGame() {
    const auto& title = content().titles.GetListDataInfoUserTitleUnlock().at(Database::instance->GetUnlockTitleCur());
    mTitle->set_sprite(title.sprite);
    curTxtUser->set_text(My_Utils::Get_Content_By_Language(title.title_EN, title.title_VI));
    curTxtUser->set_color(title.Color);
}

void UI_User_Info::SetTextMission(std::string_view text) {
    curTxtMission->set_text(text);
}

void UI_User_Info::SetUID(std::string_view id) {
    mUID->set_text(fmt::format("{}user{}", kIdCaption, id));
}

// The bar is measured against the level's total, not its span, as on the hub.
void UI_User_Info::LevelUser() {
    const int experience = Database::instance->GetXpToLevel();
    const int level = Database::instance->ConfigXpToLevel();
    const int next = Database::XPLevelUpgrade(level);
    imageSlider->set_fill(static_cast<float>(experience - Database::XPLevelUpgrade(level - 1)) /
                          static_cast<float>(next));
    curTextLevel->set_text(fmt::format("Lv{}", level));
}

void UI_User_Info::LayoutAvatarActive() {
    SoundController::Play_Sound_Clicks();
    ChangeButtonLayout(true);
}

void UI_User_Info::LayoutTitleActive() {
    SoundController::Play_Sound_Clicks();
    ChangeButtonLayout(false);
}

void UI_User_Info::LayoutFrameActive() {
    SoundController::Play_Sound_Clicks();
    if (UI_Notice::Instance) UI_Notice::Instance->Play_Anim_ComingSOON();
}

void UI_User_Info::ChangeButtonLayout(bool isImage) {
    m_Is_Avatar_Tab = isImage;
    imgAvatar->set_active(isImage);
    imgTitle->set_active(!isImage);
    m_avatar_User_Info_Child->object().set_active(isImage);
    m_Title_User_Info_Child->object().set_active(!isImage);
    (isImage ? m_avatar_User_Info_Child : m_Title_User_Info_Child)->OnReadyData();
}

void UI_User_Info::Show_Name(const std::string& name) {
    EditName->set_active(false);
    userBtn->set_active(true);
    mUser->set_text(name.empty() ? "USER" : name);
}

void UI_User_Info::_OnInputEditName() {
    SoundController::Play_Sound_Clicks();
    userBtn->set_active(false);
    EditName->set_active(true);
    mUserInput->set_text(Database::instance->GetNameUser());
    mUserInput->focus();
}

void UI_User_Info::_OnEndEdit(const std::string& text) {
    if (!Database::instance) return;
    Database::instance->SetNameUser(text);
    Show_Name(text);
    Refresh_Hub();
}

void UI_User_Info::CopyText() {
    SoundController::Play_Sound_Clicks();
    engine::input().set_clipboard(mUID->text().substr(kIdCaption.size()));
    UI_Notice::Play_Anim_Copy_Done();
}
