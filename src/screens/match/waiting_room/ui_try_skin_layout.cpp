/*
 * Builds the trial popup's widgets and hands the ones that change to the fields of UI_Try_Skin.
 * The stage on top holds the character's picture and its facts; below it come three skill rows and
 * the Try button. Names, figures, icons and the price start empty here and are written at each
 * opening.
 */
#include <fmt/format.h>

#include "screens/home/characters/star_skill_unlocl.h"
#include "screens/match/waiting_room/ui_try_skin.h"
#include "screens/match/waiting_room/ui_waiting_room.h"
#include "screens/widgets/fitted_popup.h"
#include "screens/widgets/kit.h"

namespace {

// The stage and the skill rows share this width, which leaves 50 on either side of the 960 wide
// popup.
constexpr float kContentWidth = 860;

struct Stat_Labels {
    Ref<Label> value, growth;
};

// Builds one row of the facts and returns the two labels that Show_Character fills: the value and
// its growth for each level. The icon ends at 16 + 84 = 100, so the texts beside it start at 114.
Stat_Labels Stat(Object& list, const char* name, kit::Art icon, kit::Words caption) {
    const auto row = kit::Inset(list, name, kit::kNight.with_alpha(0.75f)).Size(370, 130);
    kit::Icon(row, "Icon", icon, 84).Left(16);
    kit::Text(row, "Caption", std::move(caption), kit::kSmallType)
        .Ink(kit::kLilac)
        .Width(240)
        .Align_Left()
        .Top_Left(114, 12);
    return {kit::Text(row, "Txt_Value", "", kit::kTitleType).Width(120).Align_Left().Bottom_Left(114, 6),
            kit::Text(row, "Txt_Each_Level", "", 36).Tint(kit::kLime).Width(120).Align_Right().Bottom_Right(18, 16)};
}

}  // namespace

// The index counts from 0 and the visible number from 1, so index 0 gives "Skill 1". The lock is a
// child of the icon and the rest hang from the row, so hiding m_Layout hides everything.
UI_Try_Skin::Skill_Row UI_Try_Skin::Skill_Row::Build(Object& list, int index) {
    const int number = index + 1;
    const auto row = kit::Inset(list, fmt::format("Skill_{}", number)).Size(kContentWidth, 164);
    const auto icon = kit::Icon(row, "Icon", "", 132).Left(16);
    const kit::Words title{fmt::format("Skill {}", number), fmt::format("Kỹ năng {}", number)};
    // Designated initialisers must keep the order in which Skill_Row declares its fields.
    return {
        .m_Layout = row,
        .m_Obj_Lock = kit::Icon(icon, "Lock", "icons/lock", 60).Bottom_Right(-12, -8),
        .m_Icon = icon,
        .m_Txt_Label = kit::Text(row, "Txt_Label", title).Ink().Width(660).Align_Left().Top_Left(172, 6),
        .m_Txt_Description =
            kit::Text(row, "Txt_Description", "", 30).Ink().Fill(172, 52, 16, 6).Align_Left().Align_Top(),
    };
}

UI_Try_Skin& UI_Try_Skin::Build(Object& object, UI_Waiting_Room& waiting_Room) {
    auto& self = object.add<UI_Try_Skin>();
    // Try_Skin_Success reports to the lobby through this reference.
    self.m_UI_Waiting_Room = waiting_Room;
    const auto popup = kit::Popup(object, "UI_Try_Skin", {"Try tonight", "Thử đêm nay"}, {960, 1000});
    popup.close.On_Click(self, &UI_Try_Skin::_Btn_Close_With_Anim_OnClick);
    self.m_Anim_Popup = popup.animator;
    const auto body = kit::Fit_Height(popup, 14);

    const auto stage = kit::Plate(body, "Stage").Size(kContentWidth, 580);
    // The rays are 900 across and the stage only 580 high, so they sit in a clipped box. The
    // picture belongs to the stage instead and can bob without being cut off.
    const auto light = kit::Box(stage, "Light").Fill(10).Clipped();
    kit::Rays(light, "Rays", 900, kit::kGold.with_alpha(0.55f)).At(-195, 0);
    self.m_Icon = kit::Picture(stage, "Icon").Size(480, 570).At(-195, 10).Animate(kit::Motion::Bob);

    // The facts take 370 on the right, which is why the rays and the picture stand 195 left of the
    // middle.
    const auto facts = kit::Box(stage, "Facts").Size(370, 520).Right(30).Column(18);
    self.m_Txt_Name_Character = kit::Text(facts, "Txt_Name", "", 68).Tint(kit::kGold).Width(370);
    self._starSkillUnlocl = StarSkillUnlocl::Add(facts, "Stars", 62);
    const Stat_Labels health = Stat(facts, "Health", "icons/health", {"Health", "Máu"});
    const Stat_Labels attack = Stat(facts, "Attack", "icons/attack", {"Attack", "Tấn công"});
    self.m_Txt_Hp = health.value;
    self.m_Txt_Hp_EachLevel = health.growth;
    self.m_Txt_dame = attack.value;
    self.m_Txt_dame_EachLevel = attack.growth;

    self.m_Layout_Skill_1 = Skill_Row::Build(body, 0);
    self.m_Layout_Skill_2 = Skill_Row::Build(body, 1);
    self.m_Layout_Skill_3 = Skill_Row::Build(body, 2);
    // The third skill uses this same pair of colours, and the first always the active one.
    self.m_Color_Active_Skill_2 = kit::kInk;
    self.m_Color_Inactive_Skill_2 = Color::rgb(0x7D6E86);

    const auto button = kit::Button(body, "Btn_Try", "").Size(480, 146).Type(kit::kTitleType);
    button.Icon("icons/video", 80).On_Click(self, &UI_Try_Skin::_Btn_Try_Skin_On_Click);
    // The order matters: the lively cover is added second and so lies over the grey one when
    // Update_Button_Bg has both on.
    self.m_Obj_Bg_Btn_Inactive = button.Cover("No_Ads");
    self.m_Obj_Bg_Btn_Active = button.Cover("Bg_Active", kit::Hue::Green);
    self.m_Icon_Video_Ads = button.icon;
    self.m_Txt_Price = button.caption;
    return self;
}
