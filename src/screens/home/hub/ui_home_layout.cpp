/*
 * Builds the hub's tree of widgets and hands UI_Home the nodes it works with later. Build adds the
 * component first, because the parts bind their clicks to its methods and store nodes in its
 * fields. The refreshing methods use the hero's rig, the strip, the note and the two mode buttons
 * without a check, so they may run only after Build. Texts that depend on the save start out empty
 * here. The lower part of the screen is stacked from constants that rest on the height of the tab
 * bar.
 */
#include "engine/animation/rig.h"
#include "foundation/components/anim_button.h"
#include "screens/home/characters/layout_shop_character.h"
#include "screens/home/home_frame.h"
#include "screens/home/hub/home_scenery.h"
#include "screens/home/hub/mode_unlocks.h"
#include "screens/home/hub/ui_home.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/numbered_words.h"

namespace {

// From the bottom of the canvas.
constexpr float kModesBottom = Home_Frame::kTabBarHeight + 34;
constexpr float kModesHeight = 184;
// The strip begins 34 + 184 + 10 = 228 above the tab bar and, being 236 high, ends 464 above it. A
// change to the height of the mode buttons moves it along.
constexpr float kStripBottom = kModesBottom + kModesHeight + 10;
constexpr float kStripHeight = 236;

// The picture is raised to make room for the strip; the tab bar covers the gap under it.
constexpr float kSceneryLift = 108;

// One face of a side mode's button. Returns its lower line.
kit::Text_Node Mode_Face(const kit::Box_Node& face, kit::Hue hue, const char* icon, const kit::Words& name) {
    kit::Picture(face, "Face", kit::Hued_Sprite("button", hue)).Fill();
    kit::Icon(face, "Icon", icon, 88).Top(-22);
    kit::Text(face, "Name", name, 38).Width(210).At(0, -2);
    // The line is made empty, and the caller decides what it says: the opening night on a locked
    // face, or a text set later on an unlocked one.
    return kit::Text(face, "Night", {}, kit::kSmallType).Width(200).At(0, -43);
}

}  // namespace

UI_Home& UI_Home::Build(Object& object) {
    auto& self = object.add<UI_Home>();
    const auto screen = kit::Screen(object, "UI_Home");
    self.Build_Hero(screen);
    kit::Picture(screen, "Logo", "brand/logo").At(0, 612).Scale(0.8f).Animate(kit::Motion::Bob);
    self.Build_User_Block(screen);
    self.Build_Side_Buttons(screen);
    self.Build_Character_Strip(screen);
    self.Build_Mode_Buttons(screen);
    return self;
}

void UI_Home::Build_Hero(Object& parent) {
    constexpr Vec2 kPedestal = Home_Scenery::Spot(540, 1290);
    const auto scenery = kit::Edit(spawn(Home_Scenery::Build, parent).object()).At(0, kSceneryLift);
    // The pedestal's spot is given in the scenery's own space, so the height at which the scenery
    // was really placed is added. A new kSceneryLift then moves the picture and the pedestal
    // together.
    const auto stage = kit::Box(parent, "Stage").At(kPedestal.x, kPedestal.y + scenery.object().local_position().y);
    kit::Picture(stage, "Pedestal", "home/pedestal").Scale(0.86f);
    // The rig has no figure until Show_Figure gives it one. It sits beside the pedestal and not
    // inside it, so the pedestal's 0.86 doesn't shrink it, and the entrance can scale it alone.
    m_Anim_Character = stage.object().add_child("Hero", {0, 4}).add<Rig>();
}

void UI_Home::Build_User_Block(Object& parent) {
    const auto block =
        kit::Plate(parent, "Btn_User_Info").Size(450, 118).Top_Left(44, Home_Frame::kCountersHeight + 14);
    block.On_Click(*this, &UI_Home::_Btn_User_Info_OnClick);
    avatar_User = kit::Icon(block, "Avatar", "", 136).Left(-20, 2);
    // The window cuts off whatever part of a long name would run out of the plate.
    const auto name_Window = kit::Box(block, "Name_Window").Size(316, 64).Left(120, 26).Clipped();
    name_User = kit::Text(name_Window, "Name").No_Tags().Align_Left().Width(300);
    const auto bar = kit::Bar(block, "Experience", {304, 42}, kit::Hue::Teal).Left(126, -20);
    // The bar and the caption on it come from one node, but are kept in two fields so that the
    // fill and the level can be set apart.
    slider_Lv_User = bar;
    cur_LeveL_User_Text = bar.caption;

    kit::Icon_Button(parent, "Btn_Setting", "icons/gear")
        .Top_Right(24, Home_Frame::kCountersHeight + 16)
        .On_Click(*this, &UI_Home::_Btn_Setting_OnClick);
}

void UI_Home::Build_Side_Buttons(Object& parent) {
    constexpr float kLeft = -446, kRight = 446;
    const auto place = [&](const char* name, const char* icon, kit::Words words, float x, int row,
                           void (UI_Home::*handler)()) {
        // Rows go down from 506 in steps of 196, so rows 0, 1 and 2 lie at 506, 310 and 114.
        const float y = 506 - 196 * static_cast<float>(row);
        return kit::Medallion(parent, name, icon, std::move(words), 136).At(x, y).On_Click(*this, handler);
    };
    const auto alert = [](const kit::Button_Node& button) {
        // An alert joins a red dot, hidden at first, with the animator that wiggles the button's
        // icon, so that one value controls both.
        return Alert{kit::Red_Dot(button).Hidden(), button.icon.Animate(kit::Motion::Wiggle).animator()};
    };

    m_Alert_Quest = alert(place("Btn_Daily_Quest", "icons/quests", {"Quests", "Hằng ngày"}, kLeft, 0,
                                &UI_Home::_Btn_Daily_Quest_On_Click));
    m_Alert_Story_Mission = alert(place("Btn_Story_Mission", "icons/missions", {"Missions", "Nhiệm vụ"}, kLeft, 1,
                                        &UI_Home::_Btn_Story_Mission_On_Click));
    // This button is named before its alert is made because its caption is needed as well.
    const auto spin = place("Btn_Spin", "icons/wheel", {"Spin", "Quay"}, kRight, 0, &UI_Home::_Btn_Spin_OnClick);
    m_Alert_Spin = alert(spin);
    m_Txt_Btn_Spin = spin.caption;
    m_Alert_Daily = alert(place("Btn_Daily_Gift", "icons/gift", {"Daily gift", "Quà tặng"}, kRight, 1,
                                &UI_Home::_Btn_Daily_Gift_On_Click));

    // Both mode buttons take the same place, row 2 on the left, and call the same handler.
    // Update_UI_Btn_Change_Mode_Play shows one of them at a time.
    const auto side = [&](const char* name, const char* head, kit::Words words) {
        const auto button = place(name, head, std::move(words), kLeft, 2, &UI_Home::_Btn_Change_Mode_OnClick);
        kit::Icon(button, "Swap", "icons/refresh", 56).Top_Right(-12, -6);
        return button;
    };
    m_Btn_Mode_Play_Player = side("Btn_Mode_Play_Player", "heads/student", {"Guest", "Khách trọ"});
    // Hidden from the start, so the two don't lie on top of each other before the first update.
    m_Btn_Mode_Play_Boss = side("Btn_Mode_Play_Boss", "heads/boss_dracula", {"Monster", "Quái vật"}).Hidden();
}

void UI_Home::Build_Character_Strip(Object& parent) {
    const auto strip = kit::Box(parent, "Characters").Size(1080, kStripHeight).Bottom(kStripBottom);
    // The shop and the note are siblings in one box. Closing the shop therefore leaves the note
    // free to appear in the same space.
    m_Layout_Shop_Character = spawn(Layout_Shop_Character::Build, strip.object());

    const auto note = kit::Plate(strip, "Note_Mode_Boss").Size(900, 150).Hidden().Animate(kit::Motion::Pop);
    kit::Icon(note, "Icon", "icons/skull", 100).Left(30, 4);
    kit::Text(note, "Text",
              {"Tonight you side with the monsters.\nWatch them break down the doors!",
               "Đêm nay bạn theo phe quái vật.\nHãy xem chúng phá cửa!"},
              kit::kCounterType)
        .Fill(140, 14, 30, 22);
    m_Note_Mode_Boss = note;
}

void UI_Home::Build_Mode_Buttons(Object& parent) {
    const auto side_Mode = [&](const char* name, float x, kit::Hue hue, const char* icon, const kit::Words& words,
                               int opening_Night, void (UI_Home::*handler)()) {
        // At 394 from the middle, a button 250 wide spans 269 to 519. That clears the edge of the
        // play button, at 253, and the edge of the 1080 canvas, at 540.
        const auto button =
            kit::Box(parent, name).Size(250, kModesHeight - 12).Bottom(kModesBottom, x).On_Click(*this, handler);
        // Both faces are built at full size in the same place, and the Mode_Lock returned below
        // holds the pair so that one can be shown for the other.
        const auto locked = kit::Box(button, "Locked").Fill();
        const auto unlocked = kit::Box(button, "Unlocked").Fill();
        // The opening night is a constant, so the locked face gets its line here once and its
        // label isn't kept.
        kit::Set_Words(*Mode_Face(locked, kit::Hue::Grey, "icons/lock", words), kit::Night_Words(opening_Night));
        // Only the unlocked face's label is returned, for the number of the night to be written
        // into it.
        return std::pair<Mode_Lock, Ref<Label>>{{locked, unlocked}, Mode_Face(unlocked, hue, icon, words)};
    };
    // One call fills two fields, the pair of faces and the label of the night.
    std::tie(m_Challenge_Mode, m_Txt_Level_Night_Challenge) =
        side_Mode("Btn_Challenge", -394, kit::Hue::Blue, "icons/challenge", {"Challenge", "Thử thách"},
                  Mode_Unlocks::kChallengeNight, &UI_Home::_Btn_Challenge_Mode_On_Click);
    std::tie(m_Story_Mode, txtLevelNightStory) =
        side_Mode("Btn_Story", 394, kit::Hue::Violet, "icons/missions", {"Story", "Cốt truyện"},
                  Mode_Unlocks::kStoryNight, &UI_Home::_Btn_Play_Story_OnCLick);

    const auto play = kit::Button(parent, "Btn_Play", {"PLAY", "CHƠI"}).Size(506, kModesHeight).Bottom(kModesBottom);
    // The larger margin of 64 at the bottom pushes the word up, to make room for the capsule with
    // the night.
    play.Type(82).On_Click(*this, &UI_Home::_Btn_Play_OnCLick).content.Fill(22, 10, 22, 64);
    play.object().add<AnimButton>();
    const auto night = kit::Capsule(play, "Night", Color::rgb(0x1F6B3A)).Size(0, 46).Row(6).Padding(20, 0).Bottom(28);
    kit::Icon(night, "Moon", "icons/moon", 38);
    txtLevelNight = kit::Text(night, "Txt_Level_Night", {}, 32).Ink(kit::kWhite);
    kit::Icon(play, "Sparkle", "icons/sparkle", 52).Top_Right(20, 14).Animate(kit::Motion::Blink);
    m_Obj_Btn_Tut_Hand = kit::Hand(play).At(170, 30);
}
