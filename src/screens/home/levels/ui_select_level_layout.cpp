/*
 * Builds the page that lists the nights and the cell that stands for one of them. The page gives
 * the cell builder to its list, and each cell keeps references to the parts that its component
 * addresses later. A tap on the cell's plate goes to OnSelected.
 */
#include "screens/home/levels/night_pictures.h"
#include "screens/home/levels/ui_select_level.h"
#include "screens/widgets/kit.h"

LevelRowCellView& LevelRowCellView::Build(Object& object) {
    auto& self = object.add<LevelRowCellView>();
    const auto cell =
        kit::Plate(kit::Edit(object).Size(492, 368), "Cell").Fill().On_Click(self, &LevelRowCellView::OnSelected);
    self.container = cell;
    self.levelButton = cell.button();

    // The picture ends 14 + 285 = 299 units down the plate of 368, which leaves 69 below it for
    // the name.
    const auto picture = kit::Picture(cell, "Picture").Size(456, 285).Top(14);
    self.m_Picture = picture;
    self.m_Icon_Boss = kit::Icon(picture, "Monster", "", 168).Bottom_Right(4, 4);
    self.levelNumberText = kit::Text(picture, "Number", {}, kit::kTitleType).Top_Left(22, 12);
    self.m_Txt_Name = kit::Text(cell, "Name").Width(440).Bottom(22);
    self.lockImage = kit::Icon(picture, "Lock", "icons/lock", 120).At(0, -14);
    self.m_Mark_Complete = kit::Icon(picture, "Complete", "icons/complete", 92).Top_Right(6, 6);

    // The play icon is a child of the rim, so the two appear and vanish together.
    Object& highlight = Next_Night_Rim(cell);
    kit::Icon(kit::Icon(highlight, "Play", kit::Hued_Sprite("round", kit::Hue::Green), 128)
                  .At(0, 8)
                  .Animate(kit::Motion::Pulse),
              "Icon", "icons/play", 72)
        .At(4, 4);
    self.hightLightImage = highlight;
    self.m_Obj_Tut_Hand = kit::Hand(cell).At(40, 30).Rotate(25);
    return self;
}

UI_Select_Level& UI_Select_Level::Build(Object& object) {
    auto& self = object.add<UI_Select_Level>();
    Object& room = self.Build_Page("UI_Select_Level", {"Choose a night", "Chọn đêm"}, "icons/moon");
    self.Build_List(room, LevelRowCellView::Build, 20);
    return self;
}
