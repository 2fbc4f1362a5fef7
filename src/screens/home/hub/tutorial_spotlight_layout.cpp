#include "foundation/components/test_click_anim_bottom.h"
#include "screens/home/hub/tab_bar.h"
#include "screens/home/hub/tutorial_spotlight.h"
#include "screens/home/hub/ui_home.h"
#include "screens/widgets/kit.h"

namespace {

struct Lesson_Text {
    int tab;
    const char* english;
    const char* vietnamese;
};

// Indexed by Lesson, so the rows must keep the enum's order: items, shop, characters, home. That
// differs from the order of the tabs, which is why each row names its tab.
constexpr std::array<Lesson_Text, Tutorial_Spotlight::kLessonCount> kLessons{{
    {Test_Click_AnimBottom::kItemsTab, "Free supplies are waiting for you!", "Có vật phẩm miễn phí đang chờ bạn!"},
    {Test_Click_AnimBottom::kShopTab, "There is a chest for you to open!", "Có một chiếc rương đang chờ bạn mở!"},
    {Test_Click_AnimBottom::kCharactersTab, "Make your character stronger!", "Hãy giúp nhân vật mạnh hơn!"},
    {Test_Click_AnimBottom::kHomeTab, "All set. Back to the inn!", "Xong rồi. Về quán trọ thôi!"},
}};

}  // namespace

Tutorial_Spotlight& Tutorial_Spotlight::Build(Object& object, UI_Home& hub) {
    auto& self = object.add<Tutorial_Spotlight>();
    const auto screen = kit::Screen(object, "Tutorial_Spotlight");
    kit::Dimmer(screen);
    for (int i = 0; i < kLessonCount; ++i) {
        const Lesson_Text& text = kLessons[i];
        const auto lesson = kit::Box(screen, "Lesson").Fill();
        // The spotlight goes before the tab opens its page, which may bring up the next lesson.
        Object& tab = Tab_Bar::Build_Stand_In(lesson, text.tab, hub, [&hub] { hub.Button_Reset_Tut_Shop_Item(); });
        kit::Hand(tab).At(0, 140).Rotate(145);

        const auto card = kit::Card(lesson, "Card").Size(880, 190).Bottom(470).Animate(kit::Motion::Pop);
        kit::Icon(card, "Guide", "heads/student", 170).Left(20, 10);
        kit::Text(card, "Text", {text.english, text.vietnamese}, kit::kButtonType).Ink().Fill(200, 20, 36, 28);
        self.m_Lessons[i] = lesson;
    }
    return self;
}
