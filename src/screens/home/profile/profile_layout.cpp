/*
 * Builds the profile popup: a header with avatar, level, title, name and id, then tabs above two
 * grids, and a hint at the foot. Both grids use User_Info_Grid::Build_List, which makes rows of
 * two cells and differs only in cell height and cell builder. A click on a cell goes to its grid
 * with the cell's current DataIndex. The builders store the parts that the popup and its cells
 * update later.
 */
#include "foundation/save/game_data.h"
#include "screens/home/profile/ui_user_info.h"
#include "screens/home/profile/user_info_grid.h"
#include "screens/widgets/kit.h"

namespace {

constexpr char kProfileId[] = "0001";  // an installation has one profile
constexpr float kCellWidth = 396, kCellGap = 16;
constexpr float kCellHeight = 196;                    // an avatar row
constexpr float kTitleCellHeight = kCellHeight + 80;  // a title row is taller by this much

// A title's text goes beside the crest on its plate.
kit::Text_Node Title_Text(const kit::Picture_Node& plate) {
    // The measures fit a plate 440 wide and scale with it. The header plate of 480 gives a text
    // about 295 wide, and a cell plate of 368 about 226. The plate must have its size before this
    // is called.
    const float scale = plate.widget().size().x / 440;
    return kit::Text(plate, "Txt_Title").Width(270 * scale).At(28 * scale, 2);
}

}  // namespace

UI_User_Info& UI_User_Info::Build(Object& object) {
    auto& self = object.add<UI_User_Info>();
    const auto popup = kit::Popup(object, "UI_User_Info", {"Profile", "Hồ sơ"}, {960, 1600});
    popup.panel.At(0, -50);
    popup.close.On_Click(self, &Base_UI::_Btn_Close_OnClick);
    self.Build_Header(kit::Plate(popup.body, "Header").Size(860, 400).Top(0));

    const auto tabs = kit::Box(popup.body, "Tabs").Row(14).Top(414);
    const Vec2 tab{276, 108};
    const auto avatars = kit::Tab(tabs, "Btn_Avatar", {"Avatar", "Ảnh"}, tab);
    const auto titles = kit::Tab(tabs, "Btn_Title", {"Title", "Danh hiệu"}, tab);
    avatars.On_Click(self, &UI_User_Info::LayoutAvatarActive);
    titles.On_Click(self, &UI_User_Info::LayoutTitleActive);
    // These hold the tabs' "on" parts, kept so that the chosen tab can be marked.
    self.imgAvatar = avatars.on;
    self.imgTitle = titles.on;
    kit::Tab(tabs, "Btn_Frame", {"Frame", "Khung"}, tab)
        .On_Click(self, &UI_User_Info::LayoutFrameActive)
        .Icon("icons/lock", 52);

    // The tabs end at 414 + 108 = 522 and the hint is 110 high, so these insets leave a gap of 12
    // above and below the well. Changing either height means changing them too.
    const auto well = kit::Inset(popup.body, "Well", Color::rgb(0xE6C7A0)).Fill(0, 534, 0, 122);
    // Both grids fill the same well, one over the other, so they are meant to be seen in turn.
    self.m_avatar_User_Info_Child = Avatar_User_Info_Child::Build(kit::Box(well, "Avatars").Fill(), self);
    self.m_Title_User_Info_Child = Title_User_Info_Child::Build(kit::Box(well, "Titles").Fill(), self);

    const auto hint = kit::Inset(popup.body, "Hint").Size(860, 110).Bottom(0);
    kit::Icon(hint, "Icon", "icons/info", 72).Left(22);
    self.curTxtMission = kit::Text(hint, "Txt_Hint").Ink(kit::kBrown).Align_Left().Fill(112, 8, 20, 8);
    return self;
}

void UI_User_Info::Build_Header(Object& card) {
    kit::Rays(kit::Box(card, "Light").Fill(8, 8, 8, 16).Clipped(), "Rays", 640, kit::kLilac.with_alpha(0.45f))
        .At(-250, 4);
    _image = kit::Icon(card, "Avatar", "", 310).Left(26, 26);
    const auto bar = kit::Bar(card, "Experience", {244, 48}, kit::Hue::Teal).Bottom_Left(88, 28);
    kit::Icon(bar, "Icon", "icons/experience", 68).Left(-60);
    // One bar serves as two fields: the slider for the experience and its caption for the level.
    imageSlider = bar;
    curTextLevel = bar.caption;

    const auto column = kit::Box(card, "Details").Size(480, 360).Right(24, 4);
    Build_Name(kit::Box(column, "Name").Size(480, 108).Top(6));

    const auto plate = kit::Picture(column, "Title", "titles/newbie").Size(480, 120).Top(130);
    mTitle = plate;
    // Comes after the plate is sized, because Title_Text reads its width.
    curTxtUser = Title_Text(plate).Type(kit::kCounterType);

    const auto id =
        kit::Inset(column, "Btn_Copy", kit::kNight).Size(470, 80).Bottom(12).On_Click(*this, &UI_User_Info::CopyText);
    mUID = kit::Text(id, "Txt_UID").Tint(kit::kLilac).Align_Left().Width(340).Left(26);
    kit::Icon(id, "Icon", "icons/copy", 62).Right(18);
    // Set once the label above is stored. The id is constant, so building is a good enough time to
    // set it.
    SetUID(kProfileId);
}

void UI_User_Info::Build_Name(Object& parent) {
    const auto shown =
        kit::Inset(parent, "Btn_Name", kit::kNight).Size(470, 100).On_Click(*this, &UI_User_Info::_OnInputEditName);
    // The insets leave 362 of the 470 for the name and keep it clear of the pencil; clipping cuts
    // off what is wider.
    const auto window = kit::Box(shown, "Window").Fill(16, 0, 92, 0).Clipped();
    // The name is typed by the player, so tags in it are shown as plain text.
    mUser = kit::Text(window, "Txt_Name", "", kit::kButtonType).No_Tags().Align_Left().Width(346).Left(10);
    kit::Icon(shown, "Icon", "icons/pencil", 68).Right(16);
    userBtn = shown;

    // A press anywhere outside the field ends the edit, so the tick needs no handler.
    const auto editor = kit::Box(parent, "Edit_Name").Fill().Hidden();
    // The field caps the length at the limit that GameData sets for names.
    mUserInput = kit::Field(editor, "Input_Name", 366, GameData::kLongestName).Left(4);
    mUserInput->editing_ended.connect(*this, &UI_User_Info::_OnEndEdit);
    kit::Icon_Button(editor, "Btn_Ok", "icons/tick", kit::Hue::Paper, 100).Right(2);
    // The editor lies in the same parent as the shown name and starts hidden, so the two can be
    // swapped.
    EditName = editor;
}

void User_Info_Grid::Build_List(Object& object, float cell_Height, Cell_Template cell) {
    // The height and the cell builder are captured by value, because the list makes rows after
    // this method has returned. The grid is captured by pointer and must outlive the list.
    myScroller = kit::List(object, "List", [this, cell_Height, cell](Object& row) {
                     auto& view = row.add<Row>();
                     // The centres lie at -206 and 206, which leaves the gap of 16 between two
                     // cells 396 wide.
                     for (const float side : {-0.5f, 0.5f}) {
                         Object& place =
                             kit::Box(row, "Cell").Size(kCellWidth, cell_Height).At(side * (kCellWidth + kCellGap), 0);
                         // Cells are stored from left to right, so a place in the vector is also
                         // the column.
                         view.cells.emplace_back(cell(place, *this));
                     }
                 }).Fill(0, 4, 0, 4);
    myScroller->set_spacing(kCellGap, 22);
    // The list asks the grid for its rows through these calls, so the count is read anew each
    // time. Rows in one grid share a single height.
    myScroller->set_source({.row_count = [this] { return GetNumberOfCells(); },
                            .row_height = [cell_Height](int) { return cell_Height; },
                            .row_view = [this](int row) -> Object& { return GetCellView(row); }});
}

Avatar_User_Info_Child& Avatar_User_Info_Child::Build(Object& object, UI_User_Info& panel) {
    auto& self = object.add<Avatar_User_Info_Child>(panel);
    self.Build_List(object, kCellHeight, Row_Cell_View_Avatar::Build);
    return self;
}

Title_User_Info_Child& Title_User_Info_Child::Build(Object& object, UI_User_Info& panel) {
    auto& self = object.add<Title_User_Info_Child>(panel);
    self.Build_List(object, kTitleCellHeight, Row_Cell_View_Title::Build);
    return self;
}

void User_Info_Cell::Build_Marks(Object& object, User_Info_Grid& grid) {
    // DataIndex is read at the moment of the click, not when the cell is built, so a cell that has
    // been given another entry reports the new one.
    kit::Edit(object).On_Click(grid, [this, &grid] { grid.CellViewSelected(DataIndex); });
    hightLightImage = kit::Highlight(object, "Highlight");
    m_Obj_Selected = kit::Icon(object, "Selected", "icons/complete", 60).Top_Right(-12, -14);
}

User_Info_Cell& Row_Cell_View_Avatar::Build(Object& object, User_Info_Grid& grid) {
    auto& self = object.add<Row_Cell_View_Avatar>();
    const auto card = kit::Card(object, "Card").Fill();
    const auto picture = kit::Icon(card, "Avatar", "", 160).Left(16, 4);
    self.icon = picture;
    self.lockImage = kit::Icon(picture, "Lock", "icons/lock", 64).Bottom_Right(-10, -4);
    self.m_Txt_Name = kit::Text(card, "Txt_Name").Ink().Fill(186, 20, 18, 28);
    // Added after the card and to the outer object, so the whole cell takes the click.
    self.Build_Marks(object, grid);
    return self;
}

User_Info_Cell& Row_Cell_View_Title::Build(Object& object, User_Info_Grid& grid) {
    auto& self = object.add<Row_Cell_View_Title>();
    const auto card = kit::Card(object, "Card").Fill();
    // The plate is 368 by 92, the same four to one shape as the 480 by 120 plate in the header.
    const auto plate = kit::Picture(card, "Plate", "titles/locked").Size(kCellWidth - 28, (kCellWidth - 28) / 4);
    self.icon = plate;
    // The text on the plate doubles as the place for the condition, so a title cell has no
    // separate label for it.
    self.desCondition = Title_Text(plate);
    self.Build_Marks(object, grid);
    return self;
}
