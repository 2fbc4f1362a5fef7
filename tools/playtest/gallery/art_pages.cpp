// Contact sheets: every figure through its clips, and the sprites of devices, themes and icons.
#include "engine/animation/rig.h"
#include "engine/graphics/atlas.h"
#include "engine/ui/canvas.h"
#include "foundation/data/content.h"
#include "match/map/tile_kinds.h"
#include "playtest/gallery/areas.h"
#include "screens/widgets/kit.h"

namespace {

// In the canvas's own units, with the origin in the middle, so x runs from -520 to 520 and y from
// -940 to 940.
constexpr Vec2 kSheetSize{1040, 1880};
constexpr Color kSheetColor = Color::rgb(0x303A74);

// A blank page over the game, for as long as it lives.
class Contact_Sheet {
public:
    Contact_Sheet() {
        constexpr int kOverEverything = 10'000;
        m_Canvas = Canvas::build(engine::create_object("Contact_Sheet"), kOverEverything).object();
        m_Page = kit::Solid(*m_Canvas, "Page", kSheetColor).Fill();
    }
    // The page hangs under the canvas and goes with it, so a picture has to be taken while the
    // sheet is still in scope.
    ~Contact_Sheet() { m_Canvas->destroy(); }

    Object& Page() const { return *m_Page; }

    // The middle of a cell, counted from the top left.
    static Vec2 Middle_Of(Cell cell, Vec2 cell_Size) {
        // Cells count downwards while the canvas's y grows upwards, hence the flip. Cell {0, 0} of
        // size 260 by 235 has its middle at (130, 117.5) from the corner, which becomes (-390,
        // 822.5).
        return ((Vec2(cell) + 0.5f) * cell_Size - kSheetSize / 2.f) * Vec2{1, -1};
    }

private:
    Ref<Object> m_Canvas, m_Page;
};

// All the sprites of those sheets, as large as lets them share a page.
void Sprite_Page(Gallery& gallery, std::string_view page, std::initializer_list<std::string_view> sheets) {
    std::vector<std::string> names;
    for (const std::string_view sheet : sheets) {
        for (const engine::SpriteData& sprite : app().state<engine::Atlas>().sprites()) {
            // The sheet is the part of the name before the first slash; a name without a slash is
            // compared whole.
            if (sprite.name.substr(0, sprite.name.find('/')) == sheet) names.push_back(sprite.name);
        }
    }
    // Finds the fewest columns, from six up, whose whole rows of square cells hold all the names.
    // Six columns give 10 rows and 60 places, so 61 sprites need seven, which give 12 rows and 84
    // places.
    int columns = 6;
    while (columns * static_cast<int>(columns * kSheetSize.y / kSheetSize.x) < std::ssize(names)) ++columns;

    const Contact_Sheet sheet;
    const float side = kSheetSize.x / static_cast<float>(columns);
    for (int i = 0; i < std::ssize(names); ++i) {
        const Vec2 at = Contact_Sheet::Middle_Of({i % columns, i / columns}, Vec2(side));
        kit::Icon(sheet.Page(), "Sprite", engine::sprite(names[i]), side * 0.92f).At(at.x, at.y);
    }
    gallery.Shoot(page);
}

// The moment is a share of the clip's length: 0 is its start and 0.5 its middle.
struct Clip_Frame {
    std::string_view clip;
    float progress;
};

// A row for each figure and a column for each frame.
void Figure_Page(Gallery& gallery, std::string_view page, std::span<const std::string> rigs,
                 std::span<const Clip_Frame> frames, float scale) {
    const Contact_Sheet sheet;
    // The sizes divide the page, so neither span may be empty. Eight frames make columns 130 wide.
    const Vec2 cell_Size = kSheetSize / Vec2{frames.size(), rigs.size()};
    for (int row = 0; row < std::ssize(rigs); ++row) {
        for (int column = 0; column < std::ssize(frames); ++column) {
            // The figure's origin is put a tenth of the cell's height above its lower edge,
            // leaving the room above for the body.
            const Vec2 feet = Contact_Sheet::Middle_Of({column, row}, cell_Size) - Vec2{0, 0.4f * cell_Size.y};
            Object& figure = sheet.Page().add_child("Figure", feet);
            figure.set_scale(scale);
            const auto& [clip, progress] = frames[column];
            Rig& rig = figure.add<Rig>(rigs[row], clip);
            // At this speed it reaches its frame in the second before the picture is taken.
            rig.set_time_scale(progress * rig.duration(clip).value());
        }
    }
    // The settling time has to stay at one second, which the time scales above count on; another
    // would show other frames.
    gallery.Shoot(page, 1);
}

void Figure_Pages(Gallery& gallery) {
    constexpr Clip_Frame kCharacterFrames[]{{"idle", 0},   {"idle", 0.5f}, {"run", 0},     {"run", 0.25f},
                                            {"run", 0.5f}, {"run", 0.75f}, {"shop", 0.3f}, {"shop", 0.6f}};
    constexpr Clip_Frame kMonsterFrames[]{{"idle", 0},      {"run", 0.125f},   {"run", 0.375f}, {"attack", 0.35f},
                                          {"attack", 0.5f}, {"attack2", 0.5f}, {"die", 0.5f}};
    const auto& skeletons = content().skeletons;
    std::vector<std::string> characters, monsters;
    for (const Type_Character kind : kAllCharacters) characters.push_back(skeletons.Get_Skeleton_Asset_Character(kind));
    for (const Type_Player kind : kAllMonsters) monsters.push_back(skeletons.Get_Skeleton_Asset_Boss(kind));
    // The golems' assets are looked up through another method, but they join the same list and
    // make its last two rows.
    for (const Type_Golem kind : {Type_Golem::Golem_Fire, Type_Golem::Golem_Tree})
        monsters.push_back(skeletons.Get_Skeleton_Asset_Reference_Asset_Golem(kind));
    Figure_Page(gallery, "characters", characters, kCharacterFrames, 0.64f);
    Figure_Page(gallery, "monsters", monsters, kMonsterFrames, 0.46f);
}

}  // namespace

void Art_Pages(Gallery& gallery) {
    gallery.Game().Until_No("LoadingManager");
    Figure_Pages(gallery);
    Sprite_Page(gallery, "devices", {"device-icons"});
    Sprite_Page(gallery, "device-parts", {"beds", "doors", "turrets", "towers", "shots"});
    for (const Map_Theme& theme : kMapThemes) Sprite_Page(gallery, theme.sheet, {theme.sheet});
    Sprite_Page(gallery, "icons", {"icons", "boosters", "loot", "quests", "ranks"});
    Sprite_Page(gallery, "emblems", {"skills", "perks", "titles", "avatars"});
}
