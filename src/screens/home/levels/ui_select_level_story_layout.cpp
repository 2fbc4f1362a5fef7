/*
 * Lays out the story picker and its level cells, and hands the parts to the components that switch
 * them. A cell is a stack of full-size plates with the badge, name, torches and portraits on top,
 * and what shows depends on which parts are active. The order in which children are added matters,
 * because later siblings cover earlier ones. The popup wires its tabs and close button to the
 * picker and gives the cell builder to the list.
 */
#include "foundation/data/content.h"
#include "foundation/save/game_data.h"
#include "screens/home/levels/night_pictures.h"
#include "screens/home/levels/ui_select_level_story.h"
#include "screens/widgets/kit.h"

namespace {

constexpr float kCellWidth = 820;
constexpr float kNameLeft = 122;
constexpr float kMonsterRight = 232;
constexpr float kMonsterSide = 132;
// Clear of the name's outline and drop.
constexpr float kNameGap = 24;
// What is left between the number badge and the monster: 820 - 232 - 132 - 24 - 122 = 310 units.
constexpr float kNameWidth = kCellWidth - kMonsterRight - kMonsterSide - kNameGap - kNameLeft;

// Both portraits of the last monster come from here and share one place, so at most one of them
// should be active. The index is kLevelCount - 1 because levels are looked up from zero.
Object& Last_Monster(Object& cell, std::string name, bool is_Locked) {
    const auto icon = kit::Icon(cell, std::move(name), "", kMonsterSide).Right(kMonsterRight, 8);
    Show_Night_Monster(*icon, content().story_Levels.Get_Data_Info_Level(UI_Select_Level_Story::kLevelCount - 1),
                       is_Locked);
    return icon;
}

}  // namespace

Item_Level_Mode_Story& Item_Level_Mode_Story::Build(Object& object) {
    auto& self = object.add<Item_Level_Mode_Story>();
    const auto cell = kit::Box(kit::Edit(object).Size(kCellWidth, 114), "Cell")
                          .Fill()
                          .On_Click(self, &Item_Level_Mode_Story::OnSelected);
    self.container = cell;
    self.levelButton = cell.button();

    self.m_Layout_Nor = kit::Plate(cell, "Normal", kit::Hue::Violet).Fill();
    self.m_Layout_Hard = kit::Plate(cell, "Hard", kit::Hue::Red).Fill();
    // Added after both difficulty plates, so it hides whichever of them is active. The badge and
    // the name come later and stay visible on a locked level.
    const auto locked = kit::Plate(cell, "Locked", kit::Hue::Grey).Fill();
    self.lockImage = locked;
    self.levelNumberText =
        kit::Text(kit::Icon(cell, "Badge", "kit/medallion", 90).Left(16, 2), "Number", {}, kit::kCounterType).At(0, 2);
    self.m_Txt_Name = kit::Text(cell, "Name", {}, 38).Align_Left().Width(kNameWidth).Left(kNameLeft, 4);
    kit::Icon(locked, "Lock", "icons/lock", 76).Right(84, 4);

    // The lock takes the torches' place, so they lie under its plate.
    const auto torches = kit::Capsule(cell, "Torches").Size(210, 74).Row(0).Right(20, 4);
    // The torches were added last and would lie on top. Taking the lock plate's index n pushes
    // that plate up to n + 1, just above them.
    torches.object().set_sibling_index(locked.object().sibling_index());
    // One torch for each mission, added from left to right, with no sprite until
    // CheckFireMissionComplete chooses one.
    for (int i = 0; i < KeyValuePair::kMissions; ++i) self.m_Mision.push_back(kit::Icon(torches, "Torch", "", 60));

    self.hightLightImage = Next_Night_Rim(cell);
    self.m_Layout_Boss = Last_Monster(cell, "Boss", false);
    self.m_Layout_BossDontUnlock = Last_Monster(cell, "Boss_Locked", true);
    self.m_Obj_Tut_Hand = kit::Hand(cell).At(20, 4).Rotate(55).Scale(0.85f);
    return self;
}

UI_Select_Level_Story& UI_Select_Level_Story::Build(Object& object) {
    auto& self = object.add<UI_Select_Level_Story>();
    const auto popup = kit::Popup(object, "UI_Select_Level_Story", {"Story", "Cốt truyện"}, {950, 1550});
    popup.panel.At(0, -20);
    popup.close.On_Click(self, &UI_Select_Level_Story::_Btn_Close_OnClick);
    self.m_Anim_Popup = popup.animator;

    const auto tabs = kit::Box(popup.body, "Tabs").Row(20).Top(12);
    const auto normal = kit::Tab(tabs, "Btn_Normal", {"Normal", "Thường"}, {400, 112});
    const auto hard = kit::Tab(tabs, "Btn_Hard", {"Hard", "Khó"}, {400, 112});
    normal.Icon("icons/moon", 56).On_Click(self, &UI_Select_Level_Story::Click_Change_Mode_Nor);
    hard.Icon("icons/skull", 56).On_Click(self, &UI_Select_Level_Story::Click_Change_Mode_Hard);
    // These are the lit faces of the two tabs; Update_Data keeps exactly one of them active.
    self.m_Layout_Nor = normal.on;
    self.m_Layout_Hard = hard.on;
    self.lockIcon = kit::Icon(hard, "Lock", "icons/lock", 64).Right(20, 8);

    // The tabs end at 12 + 112 = 124, so a list that starts at 132 clears them by 8. Cells are 114
    // tall in rows of 122, which leaves the same gap between them.
    self.Build_List(kit::Box(popup.body, "Room").Fill(0, 132, 0, 0), Item_Level_Mode_Story::Build, 12);
    return self;
}
