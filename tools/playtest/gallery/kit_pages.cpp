// Every piece of the widget kit, laid over the game.

#include "engine/ui/canvas.h"
#include "playtest/gallery/areas.h"
#include "screens/widgets/kit.h"

namespace {

using kit::Hue;

void Add_Counters(Object& screen) {
    const auto row = kit::Box(screen, "Counters").Row(50).Top(30, 10);
    kit::Counter(row, "Gems", "icons/gem", 300).Plus()->set_text("1,250");
    // A seven-digit amount beside shorter ones shows whether the counter has room for it.
    kit::Counter(row, "Blood", "icons/blood", 300).Plus()->set_text("1,208,640");
    kit::Counter(row, "Coins", "icons/coin", 260)->set_text("980");
}

void Add_Buttons(Object& screen) {
    // Three columns for six buttons, so they make two rows. The pairs of words are English and
    // Vietnamese, and the Vietnamese ones are often longer.
    const auto grid = kit::Box(screen, "Buttons").Grid(3, 12).Top(300);
    kit::Button(grid, "Play", {"Play", "Chơi"});
    kit::Button(grid, "Later", {"Later", "Để sau"}, Hue::Blue);
    kit::Video_Button(grid, "Free", {"Free", "Miễn phí"});
    // Disabled on purpose, to have that look on the sheet too.
    kit::Button(grid, "Claim", {"Claim", "Nhận"})->set_interactable(false);
    kit::Price_Button(grid, "Buy", "icons/gem", "640", Hue::Gold);
    // The longest words of the grid, with a dot on top, to try how the button copes with both.
    kit::Red_Dot(kit::Button(grid, "Leave", {"Leave the night", "Rời khỏi đêm nay"}, Hue::Red));

    const auto row = kit::Box(screen, "Small").Row(36).Top(600);
    kit::Back_Button(row);
    kit::Icon_Button(row, "Settings", "icons/gear");
    kit::Round_Button(row, "Pause", "icons/pause", Hue::Teal);
    // Stopped at 35 percent, because a full or empty dial would not show its shape.
    kit::Dial(kit::Picture_Button(row, "Repair", "skills/button-repair"), "Cooldown", 140)->set_fill(0.35f);
    kit::Red_Dot(kit::Medallion(row, "Gift", "icons/gift", {"Daily gift", "Quà mỗi ngày"}));
    kit::Hand(kit::Medallion(row, "Wheel", "icons/wheel", {"Wheel", "Vòng quay"}));
}

void Add_Bars(Object& screen) {
    const auto column = kit::Box(screen, "Bars").Column(16).Top_Left(40, 850);
    const auto experience = kit::Bar(column, "Experience", {560, 50}, Hue::Teal);
    // Fits the caption below: 310 / 500 = 0.62. The bar does not work this out, so the two have to
    // be changed together.
    experience->set_fill(0.62f);
    experience.caption->set_text("310 / 500");
    kit::Bar(column, "Health", {560, 34})->set_fill(0.8f);
    // Nearly empty: 0.03 of 560 is about 17 units, less than the bar's height of 34, which is
    // where a fill with shaped ends is hardest to draw.
    kit::Bar(column, "Danger", {560, 34}, Hue::Red)->set_fill(0.03f);

    const auto marks = kit::Box(screen, "Marks").Row(20).Top_Right(40, 900);
    // Three of five, so that lit and unlit stars stand side by side.
    kit::Light_Stars(kit::Stars(marks, "Stars", 5, 56).stars, 3);
    kit::Chip(marks, "Level", "Lv 3");
}

void Add_Tabs_And_List(Object& screen) {
    const auto tabs = kit::Box(screen, "Tabs").Row(8).Top(1040);
    // Switches on the chosen look by hand, as no screen is there to do it; the second tab is left
    // as it is built.
    kit::Tab(tabs, "Avatars", {"Avatars", "Ảnh đại diện"}).on.object().set_active(true);
    kit::Tab(tabs, "Titles", {"Titles", "Danh hiệu"});
    // The name holds something like a tag, which shows what the field makes of markup that a
    // player types.
    kit::Field(tabs, "Name", 440, 16)->set_text("Robin <b>");

    const auto well = kit::Inset(screen, "Well", kit::kNight).Size(1000, 420).Top(1170);
    const auto scroll = kit::Scroll(well, "Scroll").Fill(8);
    scroll.content.Grid(4, 16).Padding(0, 12);
    // Goes through the hues by number, so Grey has to stay the last of them and the values have to
    // follow on from 0 without gaps; a hue added after Grey would be missed.
    for (int hue = 0; hue <= static_cast<int>(Hue::Grey); ++hue) {
        const auto tile = kit::Plate(scroll.content, "Tile", static_cast<Hue>(hue)).Size(224, 240);
        kit::Icon(tile, "Icon", "loot/chest-rare", 170).Top(10);
        kit::Text(tile, "Name", {"Rare chest", "Rương hiếm"}).Width(200).Bottom(16);
        // One tile alone is marked, to compare it with its plain neighbours.
        if (hue == 1) kit::Highlight(tile, "Chosen");
    }
}

// The parts share one screen and are placed by fixed distances from its edges, so a piece that
// grows can run into the next part. Check the picture after changing a size.
void Build_Pieces(Object& object) {
    const auto screen = kit::Screen(object, "Pieces", "backdrops/menu");
    Add_Counters(screen);
    kit::Ribbon(screen, "Title", {"Widget kit", "Bộ giao diện"}).Top(130);
    Add_Buttons(screen);
    Add_Bars(screen);
    Add_Tabs_And_List(screen);
    // Nothing in the sheet sets off a toast, so it is switched on here.
    kit::Toast(screen, "Toast", {"Not enough gems!", "Không đủ đá quý!"}).Bottom(120).object().set_active(true);
}

// The name comes in both languages, but the change is one plain text for both, as it is made of
// numbers and markup.
void Add_Stat(Object& column, const char* icon, kit::Words name, const char* change) {
    const auto row = kit::Inset(column, "Stat").Size(490, 64);
    kit::Icon(row, "Icon", icon, 48).Left(12);
    kit::Text(row, "Name", std::move(name)).Ink(kit::kBrown).Left(72);
    kit::Text(row, "Change", change).Ink().Right(20);
}

void Build_Popup(Object& object) {
    const auto popup = kit::Popup(object, "Sample", {"Upgrade", "Nâng cấp"}, {920, 960});
    const auto card = kit::Card(popup.body, "Card").Size(800, 490).Top(10);
    const auto picture = kit::Plate(card, "Picture").Size(240, 290).Top_Left(24, 24);
    kit::Glow(picture, "Glow", 240);
    kit::Icon(picture, "Icon", "device-icons/twin-3", 200).Top(20);
    kit::Chip(picture, "Level", "Lv 3").Bottom(18);
    kit::Text(card, "Name", {"Twin Turret", "Súng đôi"}, kit::kButtonType).Ink().Top_Left(286, 28);

    // The rows are 490 wide and stand 26 from the right of the 800 wide card, so they begin at
    // 284, clear of the picture that ends at 24 + 240 = 264.
    const auto stats = kit::Box(card, "Stats").Column(10).Top_Right(26, 100);
    Add_Stat(stats, "icons/attack", {"Damage", "Sát thương"}, "24 > <color=#2A8440>36</color>");
    Add_Stat(stats, "icons/clock", {"Reload", "Nạp đạn"}, "0.9s > <color=#2A8440>0.7s</color>");
    Add_Stat(stats, "icons/range", {"Range", "Tầm bắn"}, "4 > <color=#2A8440>5</color>");

    // The two buttons fill the card's width: 24 + 480 + 256 + 24 = 784 of 800, which leaves 16
    // between them.
    const auto buy = kit::Price_Button(card, "Btn_Buy", "icons/coin", "640").Size(480, 126).Bottom_Left(24, 26);
    // Added to the button's own content, next to its price, so that one button shows a cost in
    // coins and in power.
    kit::Icon(buy.content, "Icon_Power", "icons/power", 64);
    kit::Text(buy.content, "Txt_Power", "16", kit::kButtonType);
    kit::Button(card, "Btn_Sell", {"Sell", "Bán"}, Hue::Red).Size(256, 126).Bottom_Right(24, 26);

    const auto locked = kit::Inset(popup.body, "Locked").Size(800, 250).Bottom(14);
    kit::Rays(locked, "Rays", 260).Left(0);
    kit::Icon(locked, "Icon", "device-icons/door-7", 190).Left(35);
    // Long enough to need several lines in either language. It starts at 270, just past the rays,
    // which are 260 wide.
    kit::Text(locked, "About",
              {"A door blessed by the village priest. It opens for no monster, however politely it knocks.",
               "Cánh cửa được linh mục của làng ban phước. Không quái vật nào mở được, dù gõ lịch sự đến đâu."})
        .Ink(kit::kBrown)
        .Align_Left()
        .Fill(270, 20, 24, 20);
}

}  // namespace

void Kit_Pages(Gallery& gallery) {
    constexpr int kOverEverything = 10'000;
    Object& canvas = Canvas::build(engine::create_object("Kit"), kOverEverything).object();
    // The game goes on underneath and may change scenes while the pictures are taken; without this
    // the canvas would go with the old scene.
    canvas.keep_across_scenes();
    spawn(Build_Pieces, canvas);
    gallery.Shoot("pieces");
    // Laid on the same canvas without removing the pieces, so the popup is pictured with a full
    // screen behind it.
    spawn(Build_Popup, canvas);
    gallery.Shoot("popup", 2);
}
