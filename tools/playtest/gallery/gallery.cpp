#include "playtest/gallery/gallery.h"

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
    return room > 0 && widget.size().x > room + 1 && !(row && row->settings().shrink);
}

}  // namespace

Gallery::Gallery(Playtest::Options options, std::filesystem::path folder, int width)
    : m_Options(std::move(options)), m_Folder(std::move(folder)), m_Width(width) {}

void Gallery::Tour(const Gallery_Area& area) {
    m_Area = area.name;
    for (int language = 0; language < std::ssize(kLanguageCodes); ++language) {
        m_Language_Code = kLanguageCodes[language];
        Playtest::Options options = m_Options;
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
        m_Game.reset();
    }
}

void Gallery::Shoot(std::string_view page, float settle_seconds) {
    const std::string file = fmt::format("{}-{}-{}.png", m_Area, page, m_Language_Code);
    Game().Wait(settle_seconds);
    Game().Shot(m_Folder / file, m_Width);
    for (const Ref<Label>& label : Find_Visible_Labels()) {
        if (!Overflows(*label)) continue;
        m_Problems.push_back(fmt::format("{}: \"{}\" overflows {}", file, label->text(), Path_Of(label->object())));
    }
}
