/*
 * Runs each area's pages in a game of its own per language and collects whatever went wrong as
 * lines of text. Tour launches the game and calls the area's function, which calls back into Shoot
 * and Film; both need that game and name their pictures after the area and language Tour has set.
 * A label that does not fit is noted and the tour goes on, while an exception ends the area in
 * that language alone.
 */
#include "playtest/gallery/gallery.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "foundation/language_manager.h"
#include "foundation/save/data_saved.h"

namespace {

constexpr std::array kLanguageCodes{"en", "vi"};  // in the order of Language_Manager

bool Overflows(const Label& label) {
    if (label.overflows()) return true;
    if (label.sizing() != Label::Sizing::Text) return false;
    // A text that sizes itself must still keep within the width of what it stands on, unless that shrinks to suit.
    const Widget& widget = label.widget();
    const Ref<engine::Layout> row = label.object().parent()->get<engine::Layout>();
    const float room = widget.parent_rect().size().x;
    // A parent without width is not judged, and one unit is allowed for rounding: in a room of 200
    // a text of 200.8 passes and one of 202 does not.
    return room > 0 && widget.size().x > room + 1 && !(row && row->settings().shrink);
}

}  // namespace

Gallery::Gallery(Playtest::Options options, std::filesystem::path folder, int width)
    : m_Options(std::move(options)), m_Folder(std::move(folder)), m_Width(width) {}

void Gallery::Tour(const Gallery_Area& area) {
    m_Area = area.name;
    const auto languages = area.in_each_language ? std::ssize(kLanguageCodes) : 1;
    for (int language = 0; language < languages; ++language) {
        m_Language_Code = kLanguageCodes[language];
        Playtest::Options options = m_Options;
        // Chosen after Start_Game has run and before the area's pages begin. The index is the one
        // that picks the code above, so both lists must keep one order.
        options.start = [language](engine::Application& application) {
            Start_Game(application);
            DataSaved::Set_Current_Language(std::string(Language_Manager::GetLanguageByIndex(language)));
        };
        try {
            m_Game.emplace(options);
            area.pages(*this);
        } catch (const std::exception& failure) {
            m_Problems.push_back(fmt::format("{} ({}): {}", m_Area, m_Language_Code, failure.what()));
        }
        // Ends the game after a failure too. From here until the next launch Game() has nothing to
        // return.
        m_Game.reset();
    }
}

void Gallery::Shoot(std::string_view page, float settle_seconds) {
    const std::string file = File_Name(page);
    Game().Wait(settle_seconds);
    Game().Shot(m_Folder / file, m_Width);
    for (const Ref<Label>& label : Find_Visible_Labels()) {
        if (!Overflows(*label)) continue;
        m_Problems.push_back(fmt::format("{}: \"{}\" overflows {}", file, label->text(), Path_Of(label->object())));
    }
}

void Gallery::Film(std::string_view page, Vec2 place, int frames_apart) {
    constexpr int kColumns = 4, kRows = 3, kSide = 270;
    engine::Bitmap strip(kColumns * kSide, kRows * kSide);
    for (int moment = 0; moment < kColumns * kRows; ++moment) {
        const engine::Bitmap screen = engine::take_screenshot().picture;
        const glm::ivec2 size{screen.width, screen.height};
        // Turns a distance from the middle of the canvas, y upwards, into pixels from the top
        // left. A place a quarter of the canvas to the right gives 0.25 + 0.5 = 0.75, or pixel 810
        // of 1080.
        const Vec2 middle =
            (Camera::main()->world_to_screen(place) / engine::canvas_size() * Vec2{1, -1} + 0.5f) * Vec2(size);
        // Keeps the square on the screen: a middle at pixel 100 would start at -35 and is moved to
        // 0. The screen must measure at least 270 pixels both ways.
        const glm::ivec2 from = glm::clamp(glm::ivec2(middle) - kSide / 2, {0, 0}, size - kSide);
        // Moments run along the rows, so moment 6 lands in column 2 of row 1, at (540, 270).
        const glm::ivec2 to = glm::ivec2{moment % kColumns, moment / kColumns} * kSide;
        for (int y = 0; y < kSide; ++y) std::copy_n(&screen.at(from.x, from.y + y), kSide, &strip.at(to.x, to.y + y));
        Game().Step(frames_apart);
    }
    std::filesystem::create_directories(m_Folder);
    engine::save_png(strip, m_Folder / File_Name(page));
}

std::string Gallery::File_Name(std::string_view page) const {
    return fmt::format("{}-{}-{}.png", m_Area, page, m_Language_Code);
}
