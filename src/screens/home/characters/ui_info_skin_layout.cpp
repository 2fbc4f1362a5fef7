/*
 * Builds the widget tree of the character details and fills the references and click handlers that
 * UI_Info_Skin works with afterwards. One screen holds a stage and, over it, two full-size views:
 * a normal view that is visible at first and an upgrade view that starts hidden. Both views fill
 * their own Summary, so name, stars, level and stats exist twice, and both entries of m_Summaries
 * must be complete before an update loops over them. Labels and icons that depend on the character
 * are created blank, and their contents are set after the build.
 */
#include <fmt/format.h>

#include "screens/home/characters/character_stage.h"
#include "screens/home/characters/layout_skin.h"
#include "screens/home/characters/star_skill_unlocl.h"
#include "screens/home/characters/ui_info_skin.h"
#include "screens/home/counters/currency_counters.h"
#include "screens/home/home_frame.h"
#include "screens/widgets/kit.h"

namespace {

using kit::Hue;

constexpr Color kBelowTheStage = Color::rgb(0x150E2A);
// Shared by the action buttons, by the mark that replaces a button and by the boxes around them,
// so a change here resizes them together.
constexpr Vec2 kButtonSize{380, 136};
constexpr float kTopSkillY = 610;
// Y drops by this much per skill index: badge 0 stands at 610, badge 1 at 410 and badge 2 at 210.
constexpr float kSkillPitch = 200;

// Hands back the two labels whose text changes; icon, caption and frame need no reference once
// they are built.
struct Stat_Pill {
    Ref<Label> value, gain;
};

// "(icon) Health   24 +6". The gain is left empty.
Stat_Pill Stat(Object& parent, std::string name, kit::Art icon, kit::Words caption) {
    const auto pill = kit::Inset(parent, std::move(name)).Size(450, 80);
    kit::Icon(pill, "Icon", icon, 64).Left(14);
    kit::Text(pill, "Caption", std::move(caption)).Width(170).Align_Left().Ink(kit::kBrown).Left(90);
    const auto numbers = kit::Box(pill, "Numbers").Size(180, 70).Right(18).Row(8).Gather(1, 0.5f);
    return {kit::Text(numbers, "Txt_Value", "", kit::kCounterType).Ink(),
            kit::Text(numbers, "Txt_Gain").Ink(kit::kLeaf)};
}

Stat_Pill Attack_Stat(Object& parent) {
    return Stat(parent, "Attack", "icons/attack", {"Attack", "Tấn công"});
}

Stat_Pill Health_Stat(Object& parent) {
    return Stat(parent, "Health", "icons/health", {"Health", "Máu"});
}

kit::Button_Node Main_Button(Object& parent, std::string name, kit::Words words, Hue hue) {
    return kit::Button(parent, std::move(name), std::move(words), hue).Size(kButtonSize.x, kButtonSize.y);
}

// Stands where a button would, to say that there is nothing left to do.
kit::Picture_Node Done_Mark(Object& parent, std::string name, kit::Words words) {
    // Keeps the width of a button but is 16 less in height, 120 instead of 136.
    const auto mark = kit::Plate(parent, std::move(name)).Size(kButtonSize.x, kButtonSize.y - 16).Row(10);
    kit::Icon(mark, "Tick", "icons/tick", 56);
    kit::Text(mark, "Caption", std::move(words), kit::kCounterType).Tint(kit::kLime);
    return mark;
}

}  // namespace

// The component is added before any widget because the click handlers bind to it and the helper
// builders store their references in it.
UI_Info_Skin& UI_Info_Skin::Build(Object& object) {
    auto& self = object.add<UI_Info_Skin>();
    const auto screen = kit::Screen(object, "UI_Info_Skin");
    // Created ahead of the stage and the views so that it lies behind them, and it catches the
    // taps that they let through.
    kit::Solid(screen, "Ground", kBelowTheStage).Fill().Blocks_Taps();
    self.m_Stage = spawn(Character_Stage::Build, screen);
    self.m_Normal_View = kit::Box(screen, "Normal_View").Fill();
    // The hidden start has to agree with OnOffUINormal, which is called with false to come here
    // and with true to go back.
    self.m_Upgrade_View = kit::Box(screen, "Upgrade_View").Fill().Hidden();
    self.Build_Normal_View(*self.m_Normal_View);
    self.Build_Upgrade_View(*self.m_Upgrade_View);
    return self;
}

// Fills m_Summaries[0] in two steps: name and stars here, then stats and level in
// Build_Description. The top row is placed below Home_Frame::kCountersHeight, whereas the upgrade
// view brings its own counters and starts at 20.
void UI_Info_Skin::Build_Normal_View(Object& view) {
    Summary& summary = m_Summaries[0];
    summary.name = kit::Ribbon(view, "Name", "").Top(Home_Frame::kCountersHeight + 26);
    kit::Back_Button(view, "Btn_Close")
        .Top_Left(24, Home_Frame::kCountersHeight + 30)
        .On_Click(*this, &UI_Info_Skin::_Btn_Close_OnClick);

    summary.stars = StarSkillUnlocl::Add(view, "Stars", 72);
    kit::Edit(summary.stars->object()).Top(972);
    kit::Round_Button(view, "Btn_Prev", "icons/back", Hue::Gold)
        .Top(940, -330)
        .On_Click(*this, &UI_Info_Skin::_Btn_Prev_On_Click);
    kit::Round_Button(view, "Btn_Next", "icons/next", Hue::Gold)
        .Top(940, 330)
        .On_Click(*this, &UI_Info_Skin::_Btn_Next_OnClick);

    // Layout_Skin::Build also needs this screen, so a lambda supplies it. The auto& return type
    // matters: with plain deduction the lambda would return a copy instead of the component that
    // was built.
    m_Layout_Skin = spawn(
        [this](Object & row) -> auto& { return Layout_Skin::Build(row, *this); }, view);
    kit::Edit(m_Layout_Skin->object()).Top_Right(14, 330);

    Build_Description(view, summary);
    Build_Buttons(view);
    Build_Skill_Badges(view);
}

// Badges and bubble share one column, so the bubble's position is given relative to the badges.
void UI_Info_Skin::Build_Skill_Badges(Object& view) {
    const auto column = kit::Box(view, "Skills").At(-440, -56);
    for (int index = 0; index < Character_Skill::kMost; ++index) {
        skills[index] = Skill_Badge::Build(column, fmt::format("Btn_Skill_{}", index + 1), 144);
        // The index is captured by value because the loop variable is gone by the time of a tap.
        // SelectSkill counts from one: the badge at index 0 is named Btn_Skill_1 and calls
        // SelectSkill(1).
        kit::Edit(*skills[index].root)
            .At(0, kTopSkillY - kSkillPitch * static_cast<float>(index))
            .On_Click(*this, [this, index] { SelectSkill(index + 1); });
    }
    // A single bubble serves the whole column. Its root is kept in skillDes and its label in
    // txtDesSkill, so selecting another skill can reuse it.
    const auto bubble = kit::Box(column, "Skill_Bubble").Size(640, 180).At(424, 0).Hidden().Animate(kit::Motion::Open);
    kit::Picture(bubble, "Box", "controls/bubble").Fill();
    kit::Picture(bubble, "Tail", "controls/bubble-tail").Rotate(-90).At(-330, 0);
    txtDesSkill = kit::Text(bubble, "Txt_Skill").Fill(34, 20, 34, 24).Ink();
    skillDes = bubble;
}

// Adds the stats and the level to the summary that Build_Normal_View began, and sets the members
// for the rank, the description and the first skill.
void UI_Info_Skin::Build_Description(Object& view, Summary& summary) {
    const auto panel = kit::Panel(view, "About").Size(1020, 480).Top(1064);
    m_Icon_Rank = kit::Icon(panel, "Crest", "", 104).Top_Left(78, 40);
    m_Txt_Label_Rank_Character =
        kit::Text(panel, "Txt_Rank", "", kit::kSmallType).Width(156).Ink(kit::kBrown).Top_Left(52, 136);
    m_Txt_Description = kit::Text(panel, "Txt_Description").Size(730, 120).Align_Left().Ink().Top_Left(230, 46);

    const auto stats = kit::Box(panel, "Stats").Size(920, 80).Row(20).Top(184);
    // Just the values are kept. The gain labels stay empty in this view, since Update_Level writes
    // gains through members that the upgrade panel sets.
    summary.damage = Attack_Stat(stats).value;
    summary.health = Health_Stat(stats).value;

    const auto skill = kit::Inset(panel, "First_Skill").Size(590, 128).Top_Left(50, 280);
    m_Icon_Skill_1 = kit::Icon(skill, "Icon", "", 96).Left(14);
    m_Txt_Des_Skill_1 = kit::Text(skill, "Txt_Skill", "", 30).Fill(124, 6, 14, 6).Align_Left().Ink();

    // Level bar and unlock button occupy the same corner: the bar spans 312 to 376 from the top,
    // the button 283 to 409. Whoever shows one has to hide the other.
    const auto bar = kit::Bar(panel, "Level", {310, 64}, Hue::Teal).Top_Right(50, 312);
    m_Layout_Level = bar;
    summary.level_Bar = bar;
    summary.level = bar.caption;
    m_Obj_Btn_Btn_Unlock = kit::Button(panel, "Btn_Unlock", {"In chests", "Mở rương"}, Hue::Gold)
                               .Size(314, 126)
                               .Top_Right(48, 283)
                               .Icon("loot/chest-rare", 84)
                               .Type(kit::kBodyType)
                               .On_Click(*this, &UI_Info_Skin::_Btn_Unlock_On_Click);
}

// Builds two alternative button groups at the same height above the tab bar, one for buying and
// owning, one for a trial. Their roots, m_Layout_Button and m_Layout_Button_ADS, let a whole group
// be switched at once.
void UI_Info_Skin::Build_Buttons(Object& view) {
    constexpr float kFoot = Home_Frame::kTabBarHeight + 36;
    const auto owning = kit::Box(view, "Buttons").Size(0, kButtonSize.y).Row(20).Bottom(kFoot);
    m_Layout_Button = owning;
    const auto buy = Main_Button(owning, "Btn_Buy", "", Hue::Green).Icon("icons/gem");
    m_Obj_Btn_Btn_Buy = buy.On_Click(*this, &UI_Info_Skin::_Btn_Buy_On_Click);
    m_BG_Buy_Inactive = buy.Cover("Too_Dear");
    m_Icon_Price = buy.icon;
    m_Txt_Price = buy.caption;
    m_Obj_Btn_Btn_Pick = Main_Button(owning, "Btn_Equip", {"Equip", "Sử dụng"}, Hue::Blue)
                             .On_Click(*this, &UI_Info_Skin::_Btn_Pick_On_Click);
    m_Obj_Btn_Btn_Picked = Done_Mark(owning, "Equipped", {"Equipped", "Đang dùng"});

    // The extra box puts the button and its tutorial hand under one root, so hiding
    // m_Layout_Upgrade takes both away.
    const auto upgrade = kit::Box(owning, "Upgrade").Size(kButtonSize.x, kButtonSize.y);
    m_Layout_Upgrade = upgrade;
    buttonUpgradeAnim = Main_Button(upgrade, "Btn_Upgrade", {"Upgrade", "Nâng cấp"}, Hue::Green)
                            .Icon("icons/upgrade")
                            .On_Click(*this, &UI_Info_Skin::ButtonUpgrade);
    m_Obj_Tut_Hand = kit::Hand(upgrade).At(150, 30).Rotate(90).Hidden();

    // Unlike the row above, this box is no wider than one button and has no row layout, so its
    // three children lie on top of each other and stand for three states of the trial.
    const auto trying = kit::Box(view, "Trial_Buttons").Size(kButtonSize.x, kButtonSize.y).Bottom(kFoot);
    m_Layout_Button_ADS = trying;
    m_Obj_Btn_Btn_Buy_Ads = kit::Video_Button(trying, "Btn_Try", {"Try", "Dùng thử"})
                                .Fill()
                                .On_Click(*this, &UI_Info_Skin::Watch_Ads_Use_Once_Time_Character);
    m_Obj_Btn_Btn_Pick_Ads = Main_Button(trying, "Btn_Equip_Trial", {"Equip", "Sử dụng"}, Hue::Blue)
                                 .On_Click(*this, &UI_Info_Skin::_Btn_Pick_On_Click);
    m_Obj_Btn_Btn_Picked_Ads = Done_Mark(trying, "On_Trial", {"On trial", "Đang thử"});
}

// ButtonUpgrade closes the home screen's base UI before this view appears, which is why back
// button and counters are built again here.
void UI_Info_Skin::Build_Upgrade_View(Object& view) {
    kit::Back_Button(view).Top_Left(24, 20).On_Click(*this, &UI_Info_Skin::_Btn_Back_On_Click);
    const auto counters = kit::Box(view, "Counters").Size(640, 76).Row(44).Top_Right(20, 26);
    const auto gems = kit::Counter(counters, "Gems", "icons/gem");
    // Gem amounts go by the coin type in this code: Item_Shop_Chest::Key_Price, for one, returns a
    // gem price as Type_Money::Coin.
    gems.object().add<ShowCoinNumber>(*gems);
    const auto blood = kit::Counter(counters, "Blood", "icons/blood");
    blood.object().add<Show_Blood_Number>(*blood);

    // The panel is as tall as the character's skills need; it and the button are centred in the room for three.
    const auto room = kit::Box(view, "Growth").Size(1020, 1060).Bottom(20).Column(6);
    Build_Upgrade_Panel(room, m_Summaries[1]);

    const auto button = kit::Button(room, "Btn_Level_Up", {"Level up", "Lên cấp"}).Size(640, 150);
    button.On_Click(*this, &UI_Info_Skin::_Btn_Buy_Update_Lv_On_Click);
    // Display only: _Btn_Buy_Update_Lv_On_Click tests the same condition again and does not rely
    // on this cover.
    m_BG_Buy_Inactive_Upgrade = button.Cover("Too_Dear");
    m_Txt_Upgrade = button.caption.Type(52);
    // Currency icon and price join the caption inside the button. At the top level
    // Update_Upgrade_Button hides caption and icon, and the price label alone reads MAX.
    m_Icon_Upgrade_Price = kit::Icon(button.content, "Currency", "", 72);
    m_Txt_Level_Rank_Character = kit::Text(button.content, "Txt_Price", "", 52);
    m_Obj_Tut_Hand2 = kit::Hand(button).At(270, 30).Rotate(90).Hidden();
}

void UI_Info_Skin::Build_Upgrade_Panel(Object& room, Summary& summary) {
    // The height of 0 is a starting value; the column and its padding determine the real one from
    // the rows.
    const auto panel = kit::Panel(room, "Panel").Size(1020, 0).Column(10).Padding(50, 64).Animate(kit::Motion::Open);
    // Loose takes the ribbon out of the column, so it can overhang the panel's top by 70 instead
    // of using up a row.
    summary.name = kit::Ribbon(panel, "Name", "").Loose().Top(-70).Scale(0.85f);

    const auto level = kit::Box(panel, "Level").Size(920, 96);
    summary.stars = StarSkillUnlocl::Add(kit::Box(level, "Rank").Size(330, 66).Bottom_Left(0, 6), "Stars", 64);
    const auto bar = kit::Bar(level, "Bar", {570, 66}, Hue::Teal).Bottom_Right(0, 6);
    summary.level_Bar = bar;
    summary.level = bar.caption;

    const auto stats = kit::Box(panel, "Stats").Size(920, 88).Row(20);
    const Stat_Pill attack = Attack_Stat(stats);
    const Stat_Pill health = Health_Stat(stats);
    summary.damage = attack.value;
    summary.health = health.value;
    m_Txt_dame_EachLevel = attack.gain;
    m_Txt_Hp_EachLevel = health.gain;

    for (int index = 0; index < Character_Skill::kMost; ++index) {
        skillsUpgrade[index] = Skill_Row::Build(panel, fmt::format("Skill_{}", index + 1));
    }
    // Rows 1 and 2 get a purchase handler, row 0 none. The fixed indices require
    // Character_Skill::kMost to be at least 3.
    kit::Edit(*skillsUpgrade[1].buy).On_Click(*this, &UI_Info_Skin::_Btn_Buy_Skill_2_On_Click);
    kit::Edit(*skillsUpgrade[2].buy).On_Click(*this, &UI_Info_Skin::_Btn_Buy_Skill_3_On_Click);
}
