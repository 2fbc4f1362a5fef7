/*
 * Builds the settings popup and its language drop-down, and ties their buttons to the handlers of
 * the two classes. Each switch row holds two complete pictures of itself, on and off, and the
 * handlers show one at a time. The popup passes itself to the drop-down as its owner, so that a
 * pick can reach it. The saved states are not read here but when the popup opens.
 */
#include "screens/home/settings/ui_setting.h"
#include "screens/widgets/kit.h"

namespace {

// The language button has this width and the entries of its list are 10 narrower, so the two
// change together.
constexpr float kControlWidth = 360;

kit::Picture_Node Setting_Row(Object& parent, std::string name, kit::Words words) {
    const auto row = kit::Inset(parent, std::move(name)).Size(800, 140);
    // The row's icon starts at 24 and is 92 wide, so it ends at 116 and the name at 136 leaves a
    // gap of 20.
    kit::Text(row, "Name", std::move(words), kit::kButtonType).Ink().Align_Left().Width(270).Left(136);
    return row;
}

// A row's icon and its sliding switch, in one of the two states.
Object& Switch_State(Object& row, const std::string& icon, bool is_On) {
    const auto state = kit::Box(row, is_On ? "On" : "Off").Fill();
    // Every icon given to a switch needs a second sprite with the "-off" ending, such as
    // "icons/music-off" for "icons/music".
    kit::Icon(state, "Icon", is_On ? icon : icon + "-off", 92).Left(24);
    const auto track = kit::Bar(state, "Track", {230, 92}, is_On ? kit::Hue::Green : kit::Hue::Grey).Right(24);
    // Mirrors the track: when on, the word sits at -38 and the knob at 70; when off, they are at
    // 38 and -70.
    const float side = is_On ? 1 : -1;
    kit::Set_Words(*track.caption.At(-38 * side, 0), is_On ? kit::Words{"On", "Bật"} : kit::Words{"Off", "Tắt"});
    kit::Icon(track, "Knob", kit::Hued_Sprite("round", kit::Hue::Paper), 108)
        .At(70 * side, -2)
        .Animate(kit::Motion::Bump);
    return state;
}

}  // namespace

Language_Dropdown& Language_Dropdown::Build(Object& object, UI_Setting& owner) {
    auto& self = object.add<Language_Dropdown>();
    self.m_UI_Setting = owner;
    const auto list = kit::Plate(object, "List").Column(6).Padding(18, 22).Blocks_Taps().Animate(kit::Motion::Open);
    const auto choice = [&](const char* name, const char* flag, const char* words,
                            void (Language_Dropdown::*handler)()) {
        const auto tab = kit::Tab(list, name, words, {kControlWidth - 10, 112});
        tab.Icon(flag).On_Click(self, handler);
        // Hands back the tab's lit face, which Update_All_BG_Btn shows or hides to mark the
        // language in use.
        return tab.on;
    };
    self.m_Bg_Btn_English = choice("Btn_English", "icons/flag-en", "English", &Language_Dropdown::_Btn_English_OnCLick);
    self.m_Bg_Btn_Vietnamese =
        choice("Btn_Vietnamese", "icons/flag-vi", "Tiếng Việt", &Language_Dropdown::_Btn_Vietnamese_OnCLick);
    return self;
}

UI_Setting& UI_Setting::Build(Object& object) {
    auto& self = object.add<UI_Setting>();
    const auto popup = kit::Popup(object, "UI_Setting", {"Settings", "Cài đặt"}, {920, 836});
    popup.close.On_Click(self, &UI_Setting::_Btn_Close_OnClick);
    self.m_Anim_Popup = popup.animator;

    const auto rows = kit::Box(popup.body, "Rows").Column(18).Top(24);
    const auto toggle = [&](const char* name, kit::Words words, const char* icon, void (UI_Setting::*handler)()) {
        // The whole row takes the tap, not just the track.
        const auto row = Setting_Row(rows, name, std::move(words)).On_Click(self, handler);
        // Switch is filled in the order of its fields, on and then off, so the lit state has to be
        // built first.
        return Switch{Switch_State(row, icon, true), Switch_State(row, icon, false)};
    };
    self.m_Music = toggle("Btn_Music", {"Music", "Nhạc"}, "icons/music", &UI_Setting::_Btn_Music_OnClick);
    self.m_Sound = toggle("Btn_Sound", {"Sound", "Âm thanh"}, "icons/sound", &UI_Setting::_Btn_Sound_OnClick);
    self.m_Vibration =
        toggle("Btn_Vibration", {"Vibration", "Rung"}, "icons/vibration", &UI_Setting::_Btn_Vibration_OnClick);

    const auto language = Setting_Row(rows, "Language", {"Language", "Ngôn ngữ"});
    kit::Icon(language, "Icon", "icons/language", 92).Left(24);
    const auto button =
        kit::Button(language, "Btn_Language", {}, kit::Hue::Blue).Size(kControlWidth, 116).Right(18, -2);
    // The English flag and the empty caption are only a start: Update_Label_Language sets both
    // when the popup opens.
    button.Icon("icons/flag-en").Type(kit::kCounterType).On_Click(self, &UI_Setting::_Btn_Change_Language_OnClick);
    kit::Icon(button.content, "Arrow", "icons/down", 44);
    self.m_Txt_Language = button.caption;
    self.m_Flag = button.icon;
    // Built last, in the last row, so that the open list is drawn over the rows. It begins hidden
    // because the language button decides between opening and closing by whether this object is
    // active.
    self.m_Language_Dropdown =
        Language_Dropdown::Build(kit::Box(language, "Language_Dropdown").At(202, -200).Hidden(), self);
    return self;
}
