/*
 * Builds the toasts of the home scene, all of them hidden. Five are plates with an icon that time
 * themselves out, and three are full-width strips that UI_Notice moves and fades. Each is kept in
 * its own member, through which the component plays it.
 */
#include "screens/home/notices/notice_pieces.h"
#include "screens/home/notices/ui_notice.h"

UI_Notice& UI_Notice::Build(Object& object) {
    auto& self = object.add<UI_Notice>();
    const auto screen = kit::Screen(object, "UI_Notice");

    const auto toast = [&](const char* name, const char* icon, kit::Words words) {
        return Icon_Toast(screen, name, icon, std::move(words)).At(0, 280);
    };
    self.m_Anim_Not_Enough_Gem =
        toast("Not_Enough_Gem", "icons/gem", {"Not enough gems!", "Không đủ đá quý!"}).animator();
    // This toast can outlast the others, so it stands higher: 150 units up, against a plate height
    // of 136, leaves 14 between them.
    self.m_Anim_Not_Enough_Money =
        toast("Not_Enough_Money", "icons/blood", {"Not enough blood!", "Không đủ giọt máu!"}).At(0, 430).animator();
    self.m_Anim_Not_Enough_Energy =
        toast("Not_Enough_Energy", "icons/energy", {"Not enough energy!", "Không đủ thể lực!"}).animator();
    self.m_Obj_Anim_Max_Level =
        toast("Max_Level", "icons/trophy", {"Already at the top level!", "Đã đạt cấp tối đa!"}).animator();
    // Kept as a node because two parts are needed: the animator to play it and the caption to
    // rewrite it.
    const auto connection = toast("No_Internet", "icons/offline", {"Video not available!", "Video không có sẵn!"});
    self.m_Anim_No_Internet = connection.animator();
    self.m_Content_Alert_No_Internet = connection;

    // No position is given here, since Slide sets the height and both alphas at every showing.
    const auto sliding = [&](const char* name, kit::Words words) {
        const auto strip = kit::Solid(screen, name, Color::rgb(0x120A24)).Size(1080, 130).Hidden();
        return Sliding_Toast{strip,
                             kit::Text(strip, "Text", std::move(words), kit::kButtonType).Width(1000).Tint(kit::kGold)};
    };
    self.m_Obj_Coppy_Done = sliding("Copy_Done", {"Copied!", "Đã sao chép!"});
    self.m_Obj_Comming_Soon = sliding("Coming_Soon", {"Coming soon!", "Sắp ra mắt!"});
    self.m_Obj_Unlock_level =
        sliding("Unlock_Level", {"Win every normal level first!", "Hãy thắng hết các màn thường trước!"});
    return self;
}
