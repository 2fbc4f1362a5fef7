/*
 * Builds the three reward notices and the three lock hints under one screen. Everything starts
 * hidden: the notices wait for their Open_UI, and the hints for Show_Hint to activate them.
 */
#include <fmt/format.h>

#include "screens/home/hub/mode_unlocks.h"
#include "screens/home/notices/notice_pieces.h"
#include "screens/home/notices/ui_home_notice_manager.h"
#include "screens/home/notices/ui_notice_collect_reward.h"
#include "screens/home/notices/ui_notice_reward.h"

namespace {

// The number is written into both languages from one value, so the text follows the constants in
// Mode_Unlocks.
kit::Words Unlocks_At(int night) {
    return {fmt::format("Unlocks at Night {}", night), fmt::format("Mở khóa ở Đêm {}", night)};
}

}  // namespace

UI_Home_Notice_Manager& UI_Home_Notice_Manager::Build(Object& object, const Canvas_Home& canvas,
                                                      Object& experience_Bar) {
    auto& self = object.add<UI_Home_Notice_Manager>();
    const auto screen = kit::Screen(object, "UI_Home_Notice_Manager");

    // The canvas and the experience bar are passed on because the rewards fly to counters that lie
    // outside this notice.
    self.m_UI_Notice_Collect_Reward =
        UI_Notice_Collect_Reward::Build(kit::Box(screen, "").Hidden(), canvas, experience_Bar);
    self.m_UI_Notice_Reward_Skin = UI_Notice_Reward_Skin::Build(kit::Box(screen, "").Hidden());
    self.m_UI_Notice_Reward_Item_Support = UI_Notice_Reward_Item_Support::Build(kit::Box(screen, "").Hidden());

    // The hints share one position and would overlap if two were active, which Show_Hint prevents.
    const auto hint = [&](const char* name, kit::Words words) -> Animator& {
        return Icon_Toast(screen, name, "icons/lock", std::move(words)).At(0, -220).animator();
    };
    self.m_Anim_Unlock_At_Night_3 = hint("Unlock_At_Night_3", Unlocks_At(Mode_Unlocks::kStoryNight));
    self.m_Anim_Unlock_At_Night_5 = hint("Unlock_At_Night_5", Unlocks_At(Mode_Unlocks::kChallengeNight));
    self.m_Anim_Lock_Status = hint("Lock_Status", {"This mode is locked", "Chế độ này đang khóa"});
    return self;
}
