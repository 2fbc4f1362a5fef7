/*
 * Builds the two things the pickers have in common, the recycling list and the page around it. A
 * picker calls Build_Page first when it wants a page, then passes the room it gets back to
 * Build_List. The list holds no nights itself and asks the picker for them.
 */
#include "screens/home/levels/level_picker.h"
#include "screens/widgets/kit.h"

void Level_Picker::Build_List(Object& parent, engine::Template<Level_Cell_View> cell_Template, float padding) {
    constexpr float kCellPitch = 516;
    const auto row_Template = [cells = numberOfCellPerRow, cell_Template](Object& row) {
        auto& view = row.add<LevelCellView>();
        for (int i = 0; i < cells; ++i) {
            // Centres the cells on the row: two lie at -258 and 258, a single one at 0.
            const float x = (static_cast<float>(i) - static_cast<float>(cells - 1) / 2) * kCellPitch;
            view.levelRowCellViews.push_back(cell_Template(kit::Box(row, "Level").At(x, 0)));
        }
    };
    myScroller = kit::List(parent, "Levels", row_Template);
    myScroller->set_spacing(0, padding);
    // The three callbacks hold a bare pointer to the picker, so it must live as long as the list
    // uses them.
    myScroller->set_source({.row_count = [this] { return GetNumberOfCells(); },
                            .row_height = [this](int) { return GetCellViewSize(); },
                            .row_view = [this](int row) -> Object& { return GetCellView(row); }});
}

Object& Level_Picker::Build_Page(std::string name, const Model_Name& title, const char* emblem) {
    constexpr float kHeaderHeight = 190;
    const auto screen = kit::Screen(object(), std::move(name), "backdrops/menu");
    const auto room = kit::Box(screen, "Room").Fill(0, kHeaderHeight, 0, 0).Animate(kit::Motion::Fade_In);

    const auto header = kit::Solid(screen, "Header", Color::rgb(0x1B1030)).Size(1080, kHeaderHeight).Top(0);
    kit::Solid(header, "Edge", Color::rgb(0x4A3572)).Size(1080, 6).Bottom(0);
    kit::Ribbon(header, "Title", title).At(0, -6).Animate(kit::Motion::Pop);
    // The handler is virtual, so a tap runs the override of the actual picker.
    kit::Back_Button(header).Left(30).On_Click(*this, &Level_Picker::_Btn_Close_OnClick);
    kit::Icon(header, "Emblem", emblem, 116).Right(36).Animate(kit::Motion::Bob);
    return room;
}
