/*
 * Draws the avatar and title grids in a recycling list and turns taps into saved choices. The base
 * class does the filling, highlighting and binding, while the two children supply the count, the
 * current choice, the unlock text and the act of choosing. A choice goes to the database first,
 * and the panel then redraws its header from there. The selected cell comes from the database,
 * whereas the highlighted and the tapped cell are kept in the grid. A cell's index is its place in
 * the content list and also the key to its unlock state.
 */
#include "screens/home/profile/user_info_grid.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/profile/ui_user_info.h"
#include "screens/widgets/theme.h"

using My_Utils::Get_Content_By_Language;

namespace {

constexpr Color kLockedAvatar = Color::rgb(0x8A82A6);
// The list goes back to its top a moment after it is filled.
constexpr float kScrollTopSeconds = 0.2f;

const std::vector<Data_Info_User_Icon_Unlock>& Avatars() {
    return content().avatars.GetListDataInfoUserIconUnlock();
}

const std::vector<Data_Info_User_Title_Unlock>& Titles() {
    return content().titles.GetListDataInfoUserTitleUnlock();
}

// An avatar is known by what unlocks it.
std::string Get_Caption(const Data_Info_User_Icon_Unlock& avatar) {
    switch (avatar.typeCondition) {
        case Type_Condition_Unlock_User_Info::UNLOCK:
            return Get_Content_By_Language(content().characters.Get_Name_Character(avatar.type_Character));
        case Type_Condition_Unlock_User_Info::KILL:
            return Get_Content_By_Language(content().home_Monsters.Get_Data_Info_Boss(avatar.type_Boss).name_Boss);
        // A level condition of 10 gives "Level 10" in English and "Cấp 10" in Vietnamese.
        case Type_Condition_Unlock_User_Info::LEVEL:
            return fmt::format("{} {}", Get_Content_By_Language("Level", "Cấp"), avatar.levelCondition);
        default:
            return Get_Content_By_Language("Starter", "Có sẵn");
    }
}

}  // namespace

// Sets both marks on every binding, because a recycled cell still carries those of its former
// index. They can differ: tapping a locked cell highlights it while the selected mark stays on the
// current choice.
void User_Info_Cell::SetData(int dataIndex, bool is_Highlighted, bool is_Selected) {
    DataIndex = dataIndex;
    object().set_name(fmt::format("Cell_{}", dataIndex));
    hightLightImage->set_active(is_Highlighted);
    m_Obj_Selected->set_active(is_Selected);
    ShowLevelRowCellByData(dataIndex);
}

void Row_Cell_View_Avatar::ShowLevelRowCellByData(int index) {
    const bool is_Unlocked = Database::instance->GetUnlockIconUnlock(index);
    icon->set_sprite(Avatar_User_Info_Child::GetSprite(index));
    // White has to be set again for an unlocked avatar, since the cell may last have shown a
    // locked one and kept its tint.
    icon->set_color(is_Unlocked ? kit::kWhite : kLockedAvatar);
    m_Txt_Name->set_text(Get_Caption(Avatars().at(index)));
    lockImage->set_active(!is_Unlocked);
}

void Row_Cell_View_Title::ShowLevelRowCellByData(int index) {
    const Data_Info_User_Title_Unlock& title = Titles().at(index);
    const bool is_Unlocked = Database::instance->GetUnlockTitle(index);
    // A locked title gives up its own plate for the common locked one, but its name stays readable
    // in lilac.
    icon->set_sprite(is_Unlocked ? Title_User_Info_Child::GetSprite(index) : Title_User_Info_Child::GetSpriteLock());
    // A title's name in the grid stays English in either language; the header shows it in the player's.
    desCondition->set_text(title.title_EN);
    desCondition->set_color(is_Unlocked ? title.Color : kit::kLilac);
}

User_Info_Grid::User_Info_Grid(UI_User_Info& panel) : m_Panel(panel) {}

void User_Info_Grid::OnReadyData() {
    // The last tap is forgotten, or its cell would repeat the choice when the scroll to the top
    // binds it again.
    m_Chosen = -1;
    Set_Cur_Item_View_Avatar(Get_Selected());
    // A refill within 0.2 seconds replaces the pending scroll, so that two never run together.
    m_Tween_Scroll_Top.kill();
    m_Tween_Scroll_Top = after(kScrollTopSeconds, [this] { myScroller->set_scroll_position(0); }).real_time();
}

void User_Info_Grid::CellViewSelected(int index) {
    m_Chosen = index;
    // Choosing comes before the reload, so that the redrawn rows already find the new choice in
    // the database. If cell 3 is tapped while locked, the highlight moves to 3 and the selected
    // mark stays where it was.
    Choose(index);
    Set_Cur_Item_View_Avatar(index);
}

// The sound and the unlock text come for locked cells too; the lock only decides whether the
// choice is saved. The text is set here as well because GetCellView calls this without moving the
// highlight.
void User_Info_Grid::Choose(int index) {
    SoundController::Play_Sound_Plays();
    Select_If_Unlocked(index);
    m_Panel->SetTextMission(Get_Unlock_Text(index));
}

void User_Info_Grid::Set_Cur_Item_View_Avatar(int index) {
    // Must be set before the reload, as GetCellView compares each index with it.
    index_Bg_HightLight = index;
    m_Panel->SetTextMission(Get_Unlock_Text(index));
    // Redrawing the rows in sight is not scrolling: the chosen cell does not choose again.
    m_Is_Reloading = true;
    myScroller->reload();
    m_Is_Reloading = false;
}

// Binds one row of two cells: row 2 holds cells 4 and 5. With 5 entries there are (5 + 1) / 2 = 3
// rows, and cell 5 is switched off.
Object& User_Info_Grid::GetCellView(int row) {
    const Row& view = myScroller->take_row<Row>();
    for (int index = row * numberOfCellPerRow; const auto& cell : view.cells) {
        cell->object().set_active(index < Get_Count());
        // An index past the end must not reach SetData, whose lookups would throw.
        if (index < Get_Count()) cell->SetData(index, index == Get_Cur_Item_View_Avatar(), index == Get_Selected());
        // The tapped cell chooses again, sound included, when scrolling brings its row back. After
        // a fill m_Chosen is -1, which matches no cell.
        if (index == m_Chosen && !m_Is_Reloading) Choose(index);
        ++index;
    }
    return view.object();
}

int Avatar_User_Info_Child::Get_Count() const {
    return static_cast<int>(Avatars().size());
}

int Avatar_User_Info_Child::Get_Selected() const {
    return Database::instance->GetUnlockIconCur();
}

std::string Avatar_User_Info_Child::Get_Unlock_Text(int index) const {
    return Get_Content_By_Language(Avatars().at(index).name_Des_EN, Avatars().at(index).name_Des_VI);
}

// A locked index leaves the saved avatar alone. Saving comes before the redraw because the panel
// asks GetSpriteCur, which reads the database.
void Avatar_User_Info_Child::Select_If_Unlocked(int index) {
    if (!Database::instance->GetUnlockIconUnlock(index)) return;
    Database::instance->SetUnlockIconCur(index);
    SetSpriteCur();
}

void Avatar_User_Info_Child::SetSpriteCur() {
    m_Panel->SetImageUser();
}

Sprite Avatar_User_Info_Child::GetSprite(int index) {
    return Avatars().at(index).sprite;
}

Sprite Avatar_User_Info_Child::GetSpriteCur() {
    return GetSprite(Database::instance->GetUnlockIconCur());
}

int Title_User_Info_Child::Get_Count() const {
    return static_cast<int>(Titles().size());
}

int Title_User_Info_Child::Get_Selected() const {
    return Database::instance->GetUnlockTitleCur();
}

std::string Title_User_Info_Child::Get_Unlock_Text(int index) const {
    return Get_Content_By_Language(Titles().at(index).name_Des_EN, Titles().at(index).name_Des_VI);
}

// Like the avatars, saves first and redraws second. The text with its colour and the plate are set
// apart, each looked up through the saved index.
void Title_User_Info_Child::Select_If_Unlocked(int index) {
    if (!Database::instance->GetUnlockTitle(index)) return;
    Database::instance->SetUnlockTitleCur(index);
    SetTexCurUserInfoOpenGem();
    SetBGInfoOpenGem();
}

void Title_User_Info_Child::SetTexCurUserInfoOpenGem() {
    m_Panel->SetTextUserOpenGame();
}

void Title_User_Info_Child::SetBGInfoOpenGem() {
    m_Panel->SetImgBGOpenGame();
}

Sprite Title_User_Info_Child::GetSprite(int index) {
    return Titles().at(index).sprite;
}

Sprite Title_User_Info_Child::GetSpriteLock() {
    return engine::sprite("titles/locked");
}
