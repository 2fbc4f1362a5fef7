/*
 * Opens the shop, switches its tabs, moves its page and plays the shop's part in the lessons.
 * Open_UI stores the tab and the two openers first, because the tab, lesson and closing code read
 * them from the fields. Lesson steps are worked out from saved flags each time, so they carry on
 * after a restart. A click on the free gems leads through a reward video to Grant_Pack.
 */
#include "screens/home/shop/ui_shop.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "foundation/components/test_click_anim_bottom.h"
#include "foundation/data/data_shop.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/ui_info_skin.h"
#include "screens/home/chests/chest_lesson.h"
#include "screens/home/hub/tutorial_spotlight.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/perks/ui_skill_tree.h"
#include "screens/home/reward_flight.h"
#include "screens/home/shop/item_shop.h"
#include "screens/home/shop/item_shop_turret.h"
#include "screens/widgets/no_video.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

namespace {

using Tab = Type_Tab_Shop_Update_V070;
using Tabs = Test_Click_AnimBottom;

// A section of the first page: where to slide to, and the offsets at which it is near enough already.
struct Currency_Section {
    // Each offset has to lie within its own near range, or a page that has just arrived would
    // slide again at the next request.
    float offset, near_From, near_To;
};
constexpr Currency_Section kGemsSection{UI_Shop::kGemsOffset, 800, 1000};
constexpr Currency_Section kBloodSection{UI_Shop::kBloodOffset, 2000, 2200};

constexpr float kSectionSlideSeconds = 0.25f;
constexpr float kLessonSlideSeconds = 0.5f;

bool Is_Repair_Lesson_Due() {
    // Due from the end of the booster lesson until the repair station has been taken.
    return DataSaved::Get_Complete_Tut_Home_Buy_Item_Door() && !DataSaved::Get_Complete_Tut_Home_Shop_Item_Repair();
}

void Select_In_Tab_Bar(Tab tab) {
    // Any tab other than ITEM, NONE included, lights the shop's own entry in the bar.
    Tabs::Instance->TabClick(tab == Tab::ITEM ? Tabs::kItemsTab : Tabs::kShopTab);
}

void Grant_Pack(Item_Shop& tile, const Model_Pack& pack) {
    // Only the first reward is read, and it is credited as gems.
    const int gems = pack.list_Reward.at(0).number;
    Reward_Flight::Credit(Type_Reward::Coin, gems);
    tile.Play_Anim_Coin_Effect(gems);
    Firebase_Event::Log_Event_SHOP_CLICK_SUCCCES(pack.type_Pack);
    Firebase_Event::Log_Event_ADS_Shop_Free_Coin();
}

}  // namespace

void Tab_Shop::Set_Active(bool is_active) const {
    m_Obj_Btn_Active_Tab->set_active(is_active);
    page->object().set_active(is_active);
}

void Tab_Shop::_Btn_Tab_OnClick() const {
    SoundController::Play_Sound_Clicks();
    m_UI_Shop->On_Change_Tab(m_Type_Tab_Shop);
}

void UI_Shop::Open_UI(From_UI prev_UI, From_UI from_UI, Tab type_Tab_Shop, Type_Money type_Money, bool is_Buy_Coin) {
    Canvas_Home::Instance->m_UI_Base->Open_UI();
    m_Curr_Tab = type_Tab_Shop;
    m_From_UI = from_UI;
    m_Prev_UI = prev_UI;
    Update_UI_Tab();
    Select_In_Tab_Bar(m_Curr_Tab);
    if (is_Buy_Coin) {
        Scroll_To_Currency(type_Money);
    } else {
        Scroll_To_Start();
    }
    Open_UI();
}

void UI_Shop::Scroll_To_Currency(Type_Money type_Money) {
    // Blood has its own section; any other currency leads to the gems.
    const Currency_Section& section = type_Money == Type_Money::Money ? kBloodSection : kGemsSection;
    const float offset = Page().offset();
    // Both ends count as near: at 800 or 1000 the gems page stays put, while at 1001 it slides to
    // kGemsOffset.
    if (offset < section.near_From || offset > section.near_To) Slide_Page(section.offset, kSectionSlideSeconds);
}

// Once, after the free door shield, the first page opened slides down to where the items keep the repair station.
void UI_Shop::Scroll_To_Start() {
    const bool has_Shield = DataSaved::Get_Complete_Tut_Use_Item() && DataSaved::Get_Complete_Tut_Home_Buy_Item_Door();
    // Before the shield lesson is over the page is rewound and the flag left alone, so the one
    // slide is still to come.
    if (!has_Shield || Database::instance->GetTutDoorContinue()) return Rewind_Page();
    Slide_Page(kRepairStationOffset, kLessonSlideSeconds);
    Database::instance->SetTutDoorContinue(true);
}

void UI_Shop::Slide_Page(float offset, float seconds) {
    // The page's own scrolling and any earlier slide are stopped first, or they would pull the
    // same content against the new slide.
    Page().stop();
    m_Tween_Slide.kill();
    m_Tween_Slide = tween::move_local_y(*this, Page().content().object(), offset, seconds);
}

void UI_Shop::Rewind_Page() {
    // A slide still running would overwrite the offset set below.
    m_Tween_Slide.kill();
    Page().set_offset(0);
}

void UI_Shop::on_start() {
    // The game was quit while the lesson's chest was opening.
    Chest_Lesson::Advance(Chest_Lesson::Stage::Opening, Chest_Lesson::Stage::Opened);
    Base_UI::on_start();
}

void UI_Shop::OnReadyOpenUI() {
    // The skill tree makes way for the shop, and Perpare_Before_Close_UI opens it again on the way
    // back.
    if (m_From_UI == From_UI::UI_Skill_Tree) Canvas_Home::Instance->m_UI_Skill_Tree->Close_UI();
    Update_UI_Content();
    Update_UI_Tab();
    Show_Tut_Back();
}

void UI_Shop::Update_UI_Content() {
    m_Item_Free_Gem->OnReadyUpdateUI();
    for (const Ref<Shop_Tile>& tile : m_All_Tiles) tile->Update_UI(m_Prev_UI, m_From_UI);
    Update_Status_Bg_No_Ads();
}

void UI_Shop::On_Change_Tab(Tab type_Tab_Shop) {
    m_Curr_Tab = type_Tab_Shop;
    Rewind_Page();
    // Switching a tab uses up the earlier opener: UI_Home and UI_Shop become None and UI_Home, and
    // the close button works again. This has to come before Update_UI_Tab, whose hand depends on
    // m_From_UI.
    if (m_Prev_UI != From_UI::None) m_From_UI = std::exchange(m_Prev_UI, From_UI::None);
    Update_UI_Tab();
    Select_In_Tab_Bar(m_Curr_Tab);
}

void UI_Shop::Update_UI_Tab() {
    Check_Tut_Buy_Turret();
    // The entries must stand in the order of the enum's values, since entry i is on when i is the
    // number of the current tab.
    for (int i = 0; i < std::ssize(m_Layout_Tab); ++i) m_Layout_Tab[i].Set_Active(i == To_Int(m_Curr_Tab));
    Update_UI_Item_Turret_Repair();
}

void UI_Shop::Check_Tut_Buy_Turret() {
    // The hand points to the items tab, so it shows only when the shop was opened from home and
    // another tab is in front.
    m_Tut_UI_Hand_Tab_Turret->set_active(m_From_UI == From_UI::UI_Home && m_Curr_Tab != Tab::ITEM &&
                                         Is_Repair_Lesson_Due());
}

void UI_Shop::Update_UI_Item_Turret_Repair() {
    const bool is_On = m_Curr_Tab == Tab::ITEM && Is_Repair_Lesson_Due();
    // Called with false as well, so the station stops being free when the tab is left or the
    // lesson ends.
    m_Item_Shop_Turret_Repair_Station->Show_Tut_Buy_Item(is_On);
    if (is_On) DataSaved::Set_Complete_Tut_Home_Shop_Item(true);
}

// Points the way back in two cases: both item lessons are done but the return is not, or the chest
// lesson stands at Opened. In any other case it leaves without saving anything.
void UI_Shop::Show_Tut_Back() {
    const bool is_Chest_Complete = DataSaved::Get_Complete_Show_Tut_Chest();
    const bool after_Items = DataSaved::Get_Complete_Tut_Home_Buy_Item_Door() &&
                             DataSaved::Get_Complete_Tut_Home_Shop_Item_Repair() &&
                             !DataSaved::Get_Complete_Tut_Back_Shop();
    const bool after_Chest = is_Chest_Complete && Chest_Lesson::Is_At(Chest_Lesson::Stage::Opened);
    if (!after_Items && !after_Chest) return;
    Canvas_Home::Instance->m_UI_Home->Show_Tut_Shop_Item(Tutorial_Spotlight::kCharacters);
    // When one night makes both lessons due the chest's comes first, and the hub must still point to the items later.
    if (after_Items) DataSaved::Set_Complete_Tut_Home_Shop_Item(true);
    if (is_Chest_Complete) Chest_Lesson::Go_To(Chest_Lesson::Stage::Upgrade_Due);
}

void UI_Shop::Update_Status_Bg_No_Ads() {
    m_Item_Free_Gem->Get_No_Video_Cover().Loop_Check_BG_No_Ads();
}

void UI_Shop::On_Item_Shop_Click(Item_Shop& item_Shop, const Model_Pack& model_Pack) {
    if (!Ads_Controller::Is_Avable_Video()) {
        // The cover may be out of date if a click got this far with no video ready, so it is
        // refreshed along with the notice.
        Update_Status_Bg_No_Ads();
        return UI_Notice::Play_Anim_Not_Connects();
    }
    // The callback can run after this method has returned and holds both arguments by reference,
    // so the pack has to outlive the video too.
    Ads_Controller::Show_Video_Reward(While_Alive(item_Shop, [&item_Shop, &model_Pack](bool is_Rewarded) {
        // A video that ends without a reward credits nothing and logs no success.
        if (is_Rewarded) Grant_Pack(item_Shop, model_Pack);
    }));
}

void UI_Shop::_Btn_Close_OnClick() {
    // Opened on itself, the shop is meant to stay until a tab has been switched.
    if (m_From_UI == From_UI::UI_Shop && m_Prev_UI != From_UI::None) return SoundController::Play_Sound_Backs();
    Base_UI::_Btn_Close_OnClick();
    const Canvas_Home& canvas = *Canvas_Home::Instance;
    // An active skin page handles the return itself, and the tab bar is left alone. Otherwise the
    // bar goes to the perks if the skill tree is active, and home if not.
    if (canvas.m_UI_Info_Skin->object().active()) return canvas.m_UI_Info_Skin->Return_From_Shop();
    Tabs::Instance->TabClick(canvas.m_UI_Skill_Tree->object().active() ? Tabs::kPerksTab : Tabs::kHomeTab);
}

// The tab bar asks every page to close, open or not, and a shop that is not open has nowhere to go back to.
void UI_Shop::Perpare_Before_Close_UI() {
    if (!object().active()) return;
    const Canvas_Home& canvas = *Canvas_Home::Instance;
    // Only these two openers are opened again here; for any other, this method does nothing.
    if (m_From_UI == From_UI::UI_Home) canvas.m_UI_Home->Open_UI();
    if (m_From_UI == From_UI::UI_Skill_Tree) canvas.m_UI_Skill_Tree->Open_UI();
}
