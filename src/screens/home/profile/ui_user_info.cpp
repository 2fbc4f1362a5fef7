/*
 * Draws the profile panel from the saved data and writes an edited name back to it. Opening the
 * panel fills the grid of the current tab, checks the title conditions, and then draws the name,
 * title and avatar from the database. When a cell is chosen, the grids save the choice and call
 * the setters here, which read it back. The level bar follows the XP channel while the panel is
 * enabled.
 */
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
#include "screens/home/canvas_home.h"
#include "screens/home/experience_bar.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/profile/user_info_grid.h"

namespace {

// SetUID puts this in front of the id and CopyText cuts the same length off again, so the label
// has to begin with it.
constexpr std::string_view kIdCaption = "UID: ";

// The saved index must lie within the title list, since at() throws for one outside it.
const Data_Info_User_Title_Unlock& Chosen_Title() {
    return content().titles.GetListDataInfoUserTitleUnlock().at(Database::instance->GetUnlockTitleCur());
}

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

// The grid in sight is filled before the titles are checked: a title earned now shows in its grid from the next fill.
void UI_User_Info::OnReadyOpenUI() {
    // Reopens on the tab last shown, avatars at first, and refills its grid.
    ChangeButtonLayout(m_Is_Avatar_Tab);
    using enum Type_Condition_Title_User_Info;
    for (const auto condition : kEnumRange<FIRST, LAST>) DataHomeGame::Instance->CheckCondition(condition);
    _OnInputOk();
    mUser->set_text(Database::instance->GetNameUser());
    SetTextUserOpenGame();
    SetImgBGOpenGame();
    SetImageUser();
}

void UI_User_Info::SetImageUser() {
    _image->set_sprite(Avatar_User_Info_Child::GetSpriteCur());
    Refresh_Hub();
}

void UI_User_Info::SetTextUserOpenGame() {
    const Data_Info_User_Title_Unlock& title = Chosen_Title();
    SetTextUser(My_Utils::Get_Content_By_Language(title.title_EN, title.title_VI));
    curTxtUser->set_color(title.Color);
}

void UI_User_Info::SetImgBGOpenGame() {
    SetImgUserOpenGameBG(Chosen_Title().sprite);
}

void UI_User_Info::SetTextUser(std::string_view title) {
    curTxtUser->set_text(title);
}

void UI_User_Info::SetImgUserOpenGameBG(Sprite plate) {
    mTitle->set_sprite(plate);
}

void UI_User_Info::SetTextMission(std::string_view text) {
    curTxtMission->set_text(text);
}

void UI_User_Info::SetUID(std::string_view id) {
    mUID->set_text(fmt::format("{}user{}", kIdCaption, id));
}

// The channel hands over no value, so the fill and the level are both read afresh from the
// database.
void UI_User_Info::LevelUser() {
    imageSlider->set_fill(Get_Experience_Fill(*Database::instance));
    SetTxtSlider(Database::instance->ConfigXpToLevel());
}

void UI_User_Info::SetTxtSlider(int level) {
    curTextLevel->set_text(fmt::format("Lv{}", level));
}

void UI_User_Info::LayoutAvatarActive() {
    ChangeButtonLayout(true);
}

void UI_User_Info::LayoutTitleActive() {
    ChangeButtonLayout(false);
}

// Leaves the current tab and grid as they are, as frames have no grid to switch to.
void UI_User_Info::LayoutFrameActive() {
    if (UI_Notice::Instance) UI_Notice::Instance->Play_Anim_ComingSOON();
}

// Keeps one tab lit and one grid active. The grid that comes into sight is refilled each time,
// while the hidden one keeps its old contents until its own tab is opened.
void UI_User_Info::ChangeButtonLayout(bool isImage) {
    m_Is_Avatar_Tab = isImage;
    imgAvatar->set_active(isImage);
    imgTitle->set_active(!isImage);
    m_avatar_User_Info_Child->object().set_active(isImage);
    m_Title_User_Info_Child->object().set_active(!isImage);
    (isImage ? m_avatar_User_Info_Child : m_Title_User_Info_Child)->OnReadyData();
}

void UI_User_Info::_OnInputOk() {
    EditName->set_active(false);
    userBtn->set_active(true);
}

void UI_User_Info::OnInputTextNameClick() {
    const std::string& name = mUserInput->text();
    mUser->set_text(name.empty() ? "USER" : name);
}

void UI_User_Info::_OnInputEditName() {
    userBtn->set_active(false);
    EditName->set_active(true);
    // Starts from the saved name and not from the label, which may be showing "USER" in place of
    // an empty one.
    mUserInput->set_text(Database::instance->GetNameUser());
    mUserInput->focus();
}

void UI_User_Info::_OnEndEdit(const std::string& text) {
    // An edit that ends when there is no database is dropped, with nothing saved or redrawn.
    if (!Database::instance) return;
    Database::instance->SetNameUser(text);
    _OnInputOk();
    OnInputTextNameClick();
    Refresh_Hub();
}

void UI_User_Info::CopyText() {
    // For the id 42 the label reads "UID: user42" and the clipboard gets "user42". The label must
    // already hold the caption, or substr throws.
    engine::input().set_clipboard(mUID->text().substr(kIdCaption.size()));
    UI_Notice::Play_Anim_Copy_Done();
}
