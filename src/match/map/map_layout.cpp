/*
 * Turns the text of a map into a Map_Layout, whether the text is handed over or read from a file.
 * A Map_Reader does the work in passes that build on each other: lines, then the terrain of each
 * tile, then rooms spread out from their beds, then tiles and decorations, and last the points and
 * names of rooms. Broken rules are added to the caller's Content_Problems and reading mostly goes
 * on, so a returned layout may be faulty and the problems have to be consulted. Only text beyond
 * the bounds or in UTF-16 yields a bare layout with name and file. Rows count upward from the
 * bottom, while lines of text run downward.
 */
#include "match/map/map_layout.h"

#include <fmt/format.h>

#include <numeric>
#include <utility>

#include "engine/core/printable.h"
#include "engine/storage/files.h"
#include "foundation/data/content_problems.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "match/map/room_points.h"
#include "match/room/room_controller.h"

namespace {

using Terrain = Map_Layout::Terrain;

// y grows upward, so the tile a wall faces is at `cell - kUp`.
constexpr Cell kUp{0, 1}, kRight{1, 0};
constexpr std::array kSides{Type_Direction::Top, Type_Direction::Right, Type_Direction::Bottom, Type_Direction::Left};

// The symbols of a grid. The digits 1 to 7 are the theme's props.
constexpr char kOutside = ' ', kWall = '#', kFloor = '.', kCarpet = '=', kDoor = 'D', kBed = 'B', kTutorialBed = 'T';
constexpr char kStart = 'S', kFirstStart = 'P', kHealing = 'H';

constexpr std::string_view kUtf16LittleEnd = "\xFF\xFE", kUtf16BigEnd = "\xFE\xFF";

constexpr int kLampSpacing = 4;
constexpr int kCorridorTilesPerFlat = 22;

Cell Step(Type_Direction side) {
    return MyExtensions::Get_Step(side);
}

// The digits start at 1, so Furnish subtracts '1' to index kProps.
bool Is_Prop(char symbol) {
    return symbol >= '1' && symbol < '1' + kProps.count;
}

bool Is_Bed(char symbol) {
    return symbol == kBed || symbol == kTutorialBed;
}

// Good for a single Read, which moves the finished map out. It keeps a reference to the problems,
// which must outlive it.
class Map_Reader {
public:
    // A file's name may come from a table or a command line, and is shown escaped like the rest.
    Map_Reader(const std::string& name, std::string_view file, Content_Problems& problems) : m_Problems(problems) {
        m_Map.name = name;
        m_Map.file = engine::printable(file);
    }

    Map_Layout Read(std::string_view text) {
        if (!Read_Lines(text)) return Refused();
        const std::vector<Cell> cells = m_Map.All_Cells();
        for (const Cell& cell : cells) Read_Symbol(cell);
        // Tested after all symbols are read, so each kind of thing that is too numerous gets its
        // own complaint. Corners are counted only if those bounds hold.
        if (m_Is_Beyond_Bounds || !Count_Corners()) return Refused();
        // Needs the terrain of the whole grid, since a room may spread from its bed in any
        // direction, into rows above and below.
        for (const Cell& cell : cells) {
            if (Is_Bed(Symbol(cell))) Read_Room(cell);
        }
        // Comes after the rooms, because walls and doors are judged by which floor became a room
        // and how many rooms each door serves.
        for (const Cell& cell : cells) Furnish(cell);
        for (Room_Layout& room : m_Map.rooms) Derive_Room_Points(m_Map, room);
        Name_Rooms();
        return std::move(m_Map);
    }

private:
    // The first line names the theme; the rest is the grid. False when the text is beyond the bounds.
    bool Read_Lines(std::string_view text) {
        // Looked for before splitting, as such text would otherwise be blamed for its theme or its
        // length.
        if (text.starts_with(kUtf16LittleEnd) || text.starts_with(kUtf16BigEnd))
            return Refuse(1, "starts with the byte-order mark of UTF-16: a map must be saved as UTF-8 or ASCII");
        // Some editors put this mark before any UTF-8 text; it is not part of the theme's line.
        if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
        for (std::size_t start = 0; start < text.size();) {
            // A last line without a line break ends at the end of the text. A final line break
            // adds no empty line: "a\nb\n" gives two lines.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            const int number = static_cast<int>(m_Lines.size()) + 1;
            // The theme's line is number 1, so the grid may use numbers 2 to kMostRows + 1.
            if (number > Map_Bounds::kMostRows + 1)
                return Refuse(number, fmt::format("a map is at most {} tiles high", Map_Bounds::kMostRows));
            // Dropped before the width is measured, so Windows line ends do not count towards it.
            // Trailing blanks do count.
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (std::ssize(line) > Map_Bounds::kMostColumns) {
                return Refuse(number, number == 1
                                          ? fmt::format("the theme's line is at most {} characters long",
                                                        Map_Bounds::kMostColumns)
                                          : fmt::format("a map is at most {} tiles wide", Map_Bounds::kMostColumns));
            }
            // For a blank line the search gives npos, and npos + 1 wraps to 0, so an empty string
            // is stored. It still counts as a row.
            m_Lines.emplace_back(line.substr(0, line.find_last_not_of(" \r") + 1));
        }
        const auto is_Named = [&](const Map_Theme& theme) {
            return !m_Lines.empty() && m_Lines[0] == fmt::format("theme {}", theme.sheet);
        };
        const auto theme = std::ranges::find_if(kMapThemes, is_Named);
        if (theme == kMapThemes.end()) {
            // Not a refusal, but it returns before the size is taken from the lines, so the grid's
            // symbols go unread.
            m_Problems.Add_Broken_Rule(m_Map.file, "line 1",
                                       "must be \"theme\" and one of inn, hell, forest, village, temple");
            return true;
        }
        // The position in kMapThemes becomes the enum's value, so the two must keep the same
        // order.
        m_Map.theme = static_cast<Type_Map_Mode>(theme - kMapThemes.begin());

        m_Map.size.y = static_cast<int>(m_Lines.size()) - 1;
        // The longest line sets the width; Symbol fills up the shorter ones with blanks.
        for (std::size_t i = 1; i < m_Lines.size(); ++i)
            m_Map.size.x = std::max(m_Map.size.x, static_cast<int>(m_Lines[i].size()));
        // These three lists share Index_Of, so they must have the same length.
        m_Map.terrain.resize(static_cast<std::size_t>(m_Map.size.x) * m_Map.size.y);
        m_Map.is_Prop.resize(m_Map.terrain.size());
        m_Door_Rooms.resize(m_Map.terrain.size());
        return true;
    }

    // Returns false so that Read_Lines can report and give up in one statement.
    bool Refuse(int line, std::string rule) {
        m_Problems.Add_Broken_Rule(m_Map.file, fmt::format("line {}", line), std::move(rule));
        return false;
    }

    // Only its name and file.
    Map_Layout Refused() const { return {.name = m_Map.name, .file = m_Map.file}; }

    // Complains at the first of a kind beyond its bound.
    void Count(Cell cell, std::size_t count, int most, std::string_view what) {
        // Equality makes the complaint come once: with a bound of 4 the fifth thing is reported,
        // and the sixth passes silently with the flag already set.
        if (std::cmp_not_equal(count, most + 1)) return;
        Complain(cell, fmt::format("a map has at most {} {}", most, what));
        m_Is_Beyond_Bounds = true;
    }

    // False when the floor turns too many corners.
    bool Count_Corners() {
        int corners = 0;
        m_Map.For_Each_Floor_Corner([&](Cell corner) {
            if (++corners <= Map_Bounds::kMostCorners) return true;
            // Corners lie between tiles and run one past the grid, so the tile to the lower right
            // is named and clamped: corner (0, 0) gives (0, -1), which becomes (0, 0).
            Complain(glm::clamp(corner - kUp, Cell{0}, m_Map.size - 1),
                     fmt::format("the floor of a map turns at most {} corners round its walls and props",
                                 Map_Bounds::kMostCorners));
            // Stops the walk, so a map with far too many corners is reported once.
            return false;
        });
        return corners <= Map_Bounds::kMostCorners;
    }

    void Read_Symbol(Cell cell) {
        const char symbol = Symbol(cell);
        Terrain& terrain = m_Map.terrain[m_Map.Index_Of(cell)];
        const bool is_Amid_Carpet = Symbol(cell - kRight) == kCarpet && Symbol(cell + kRight) == kCarpet;
        // A symbol standing on a carpet keeps it underneath: the S in "=S=" is carpet, while the
        // dot in "=.=" is corridor. The switch then overrides this for symbols with a terrain of
        // their own.
        terrain = is_Amid_Carpet && symbol != kFloor ? Terrain::Carpet : Terrain::Corridor;
        switch (symbol) {
            case kOutside:
                terrain = Terrain::Outside;
                break;
            case kWall:
                terrain = Terrain::Wall;
                break;
            case kDoor:
                terrain = Terrain::Doorway;
                break;
            case kCarpet:
                terrain = Terrain::Carpet;
                break;
            case kFirstStart:
                // Put at the front, so it is the first start point even when others were read
                // before it.
                m_Map.start_Points.emplace(m_Map.start_Points.begin(), cell);
                Count(cell, m_Map.start_Points.size(), Map_Bounds::kMostStartPoints, "start points");
                break;
            case kStart:
                m_Map.start_Points.emplace_back(cell);
                Count(cell, m_Map.start_Points.size(), Map_Bounds::kMostStartPoints, "start points");
                break;
            case kHealing:
                m_Map.healing_Points.emplace_back(cell);
                Count(cell, m_Map.healing_Points.size(), Map_Bounds::kMostHealingPoints, "healing points");
                break;
            // Beds, props and plain floor keep the terrain set above. So does an unknown symbol,
            // which is only reported.
            default:
                if (Is_Prop(symbol)) {
                    m_Map.props.push_back(cell);
                    m_Map.is_Prop[m_Map.Index_Of(cell)] = true;
                    Count(cell, m_Map.props.size(), Map_Bounds::kMostProps, "props");
                }
                if (Is_Bed(symbol)) Count(cell, ++m_Beds, Map_Bounds::kMostRooms, "rooms");
                if (!Is_Prop(symbol) && !Is_Bed(symbol) && symbol != kFloor)
                    Complain(cell, fmt::format("'{}' is not a symbol of maps", engine::printable({&symbol, 1})));
        }
    }

    // A room is all the floor that can be reached from a bed without passing a door.
    void Read_Room(Cell bed) {
        // The spread from an earlier bed has already reached this one.
        if (m_Map.At(bed) == Terrain::Room)
            return Complain(bed, "a room has one bed, and must be closed off by walls and its door");
        Room_Layout room{.theme = m_Map.theme, .floor = {bed}, .bed = bed};
        m_Map.terrain[m_Map.Index_Of(bed)] = Terrain::Room;
        std::vector<std::pair<Cell, Type_Direction>> doors;
        // The floor doubles as the queue and grows during the loop, hence the index: push_back may
        // invalidate iterators and references.
        for (std::size_t i = 0; i < room.floor.size(); ++i) {
            for (const Type_Direction side : kSides) {
                const Cell next = room.floor[i] + Step(side);
                // A doorway is noted but not entered, which keeps the room apart from the
                // corridor. One that touches two tiles of the room is noted twice and so fails the
                // test for one door.
                if (m_Map.At(next) == Terrain::Doorway) doors.emplace_back(next, side);
                if (!m_Map.Is_Corridor(next)) continue;
                // Marked as soon as it is queued, so a tile with several neighbours in the room is
                // added once.
                m_Map.terrain[m_Map.Index_Of(next)] = Terrain::Room;
                room.floor.push_back(next);
            }
        }
        // The room is dropped but its tiles stay marked as Room, and its doors get no count, so
        // Furnish may complain about them too.
        if (doors.size() != 1)
            return Complain(bed, fmt::format("a room has one door, but this one has {}", doors.size()));

        for (const Cell& cell : room.floor) {
            // A prop gets no ground tile here; Furnish places the prop itself in the map's own
            // list.
            if (!Is_Prop(Symbol(cell)))
                room.list_Prefap_Holder.push_back(
                    {m_Map.theme, cell == bed ? Type_Tile::Bed : Type_Tile::Ground, cell});
        }
        Hang_Door(room, doors[0].first, doors[0].second);
        // Other rooms stay nameless until Name_Rooms.
        if (Symbol(bed) == kTutorialBed) room.name = Room_Controller::kTutorialRoomName;
        m_Map.rooms.push_back(std::move(room));
    }

    void Hang_Door(Room_Layout& room, Cell door, Type_Direction facing) {
        const bool is_In_A_Row = facing == Type_Direction::Top || facing == Type_Direction::Bottom;
        // `facing` points out of the room, and the walls stand at right angles to it: a door
        // facing Top needs walls to its left and right.
        const Type_Direction aside = is_In_A_Row ? Type_Direction::Right : Type_Direction::Top;
        if (!m_Map.Is_Wall(door + Step(aside)) || !m_Map.Is_Wall(door - Step(aside)))
            Complain(door, "a door needs a wall on either side");
        if (!m_Map.Is_Walkable(door + Step(facing)) || !m_Map.Is_Walkable(door - Step(facing)))
            Complain(door, "a door needs clear floor in front and behind");
        // Carried out even after a complaint, so one reading can report the faults of later rooms
        // as well.
        room.door = {door, facing, My_Utils::Get_Pos_Boss_Attack(door, facing)};
        room.list_Prefap_Holder.push_back({m_Map.theme, Type_Tile::Door, door, aside, facing});
        ++m_Door_Rooms[m_Map.Index_Of(door)];
    }

    void Furnish(Cell cell) {
        const char symbol = Symbol(cell);
        if (symbol == kWall) Raise_Wall(cell);
        if (symbol == kHealing) Place(Type_Tile::Point_Restore_Health, cell);
        if (Is_Prop(symbol)) Place(kProps[symbol - '1'], cell);
        // A count of 0 means no accepted room uses the door, and 2 means that two rooms share it.
        if (symbol == kDoor && m_Door_Rooms[m_Map.Index_Of(cell)] != 1)
            Complain(cell, "a door leads from a corridor into one room with a bed");
        if (symbol == kFloor && m_Map.Is_Corridor(cell)) {
            // The range is 22 times the number of flats, and only results below that number place
            // one. With 3 flats the range is 66 and 0 to 2 count, so most corridor tiles stay
            // bare.
            if (const int flat = Variant_At(cell + m_Map.size, kFlats.count * kCorridorTilesPerFlat);
                flat < kFlats.count)
                Place(kFlats[flat], cell);
        }
    }

    // A wall that shows its face to a floor carries a lamp every few tiles, and something else halfway between.
    void Raise_Wall(Cell cell) {
        // The neighbours go in the order up, right, down, left.
        Place(Wall_Piece(m_Map.Is_Wall(cell + kUp), m_Map.Is_Wall(cell + kRight), m_Map.Is_Wall(cell - kUp),
                         m_Map.Is_Wall(cell - kRight)),
              cell);
        const bool shows_Face = m_Map.Is_Floor(cell - kUp) && m_Map.At(cell - kUp) != Terrain::Doorway;
        // The wall just right of a door stays bare, whatever its column.
        if (!shows_Face || Symbol(cell - kRight) == kDoor) return;
        // Lamps fall on columns 0, 4, 8 and hangings on 2, 6, 10, so the two never share a tile.
        if (cell.x % kLampSpacing == 0) Place(kLamp, cell);
        // The last of the hangings is too shabby for a bedroom.
        const int choices = kHangings.count - (m_Map.Is_Corridor(cell - kUp) ? 1 : 2);
        // Skips entry 0. With 5 hangings a wall facing a corridor draws from entries 1 to 4, and
        // one facing a room from 1 to 3.
        if (cell.x % kLampSpacing == kLampSpacing / 2) Place(kHangings[1 + Variant_At(cell, choices)], cell);
    }

    // Only the tutorial's room may carry its name.
    void Name_Rooms() {
        int number = 0;
        for (Room_Layout& room : m_Map.rooms) {
            // The exchange sets the flag and returns its former value, so the first room with a
            // name passes and a second one is reported.
            if (!room.name.empty() && std::exchange(m_Map.has_Tutorial_Room, true))
                Complain(room.bed, "a map has at most one tutorial bed");
            // A number whose name belongs to the tutorial's room is used up, and the next one is
            // tried.
            while (room.name.empty()) {
                if (std::string name = fmt::format("Room_{}", ++number); name != Room_Controller::kTutorialRoomName)
                    room.name = std::move(name);
            }
        }
    }

    void Place(Type_Tile tile, Cell cell) { m_Map.list_Prefap_Holder.push_back({m_Map.theme, tile, cell}); }

    char Symbol(Cell cell) const {
        // Lets callers ask about neighbours beyond the edge without checking bounds.
        if (!m_Map.Contains(cell)) return kOutside;
        // Turns rows upside down: in a grid 10 high, y = 9 is m_Lines[1] and y = 0 is m_Lines[10].
        // Entry 0 is the theme's line.
        const std::string& line = m_Lines[m_Map.size.y - cell.y];
        return cell.x < std::ssize(line) ? line[cell.x] : kOutside;
    }

    // Only records the problem; the caller decides whether to go on.
    void Complain(Cell cell, std::string rule) {
        m_Problems.Add_Broken_Rule(m_Map.file, m_Map.Describe(cell), std::move(rule));
    }

    Content_Problems& m_Problems;
    std::vector<std::string> m_Lines;
    std::vector<int> m_Door_Rooms;  // by Index_Of: how many rooms each doorway leads into
    // Counts beds as they are read, since rooms are built later and some may be dropped.
    std::size_t m_Beds = 0;
    bool m_Is_Beyond_Bounds = false;
    Map_Layout m_Map;
};

}  // namespace

// Goes in the order of the text, top row first and left to right, which also sets the order of
// rooms, their numbers and the points read.
std::vector<Cell> Map_Layout::All_Cells() const {
    std::vector<Cell> cells;
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) cells.emplace_back(x, y);
    }
    return cells;
}

// Visits the points where four tiles meet, including the outer edge, hence one more than the size
// each way. The callback returns false to stop.
void Map_Layout::For_Each_Floor_Corner(const std::function<bool(Cell)>& corner) const {
    for (int y = size.y; y >= 0; --y) {
        for (int x = 0; x <= size.x; ++x) {
            const bool upper_Left = Is_Walkable({x - 1, y}), upper_Right = Is_Walkable({x, y});
            const bool lower_Left = Is_Walkable({x - 1, y - 1}), lower_Right = Is_Walkable({x, y - 1});
            const int open = upper_Left + upper_Right + lower_Left + lower_Right;
            // One or three walkable tiles make a corner. Two make one only when they are diagonal,
            // that is when upper left equals lower right; two side by side are a straight edge.
            if (open % 2 == 0 && (open != 2 || upper_Left != lower_Right)) continue;
            if (!corner({x, y})) return;
        }
    }
}

engine::WalkGrid Map_Layout::Walk_Grid() const {
    // The second argument is the last tile, not the size.
    engine::WalkGrid grid({}, size - 1);
    for (const Cell& cell : All_Cells()) grid.set_open(cell, Is_Walkable(cell));
    return grid;
}

// The average of the start points: (2, 4) and (4, 4) give (3, 4). It needs at least one, as it
// divides by their number.
Vec2 Map_Layout::Lobby() const {
    return std::reduce(start_Points.begin(), start_Points.end()) / static_cast<float>(start_Points.size());
}

std::string Map_Layout::Describe(Vec2 place) const {
    const Cell cell = MyExtensions::To_Vector2Int(place);
    return fmt::format("line {}, column {}", size.y - cell.y + 1, cell.x + 1);
}

// The file name made here serves only to label problems; nothing is opened.
Map_Layout Read_Map_Layout(const std::string& name, std::string_view text, Content_Problems& problems) {
    return Map_Reader(name, fmt::format("maps/{}.txt", name), problems).Read(text);
}

// A file that cannot be read is reported as a problem instead of throwing the FileError on, and
// gives a layout with only its name and file.
Map_Layout Read_Map_File(const std::filesystem::path& path, const std::string& name, std::string_view file,
                         Content_Problems& problems) {
    std::string text;
    try {
        // One byte past the bounds is enough for the reader to name the line that goes beyond them.
        text = engine::read_file_start(path, Map_Bounds::kLongestText + 1);
    } catch (const engine::FileError& failure) {
        std::string shown = engine::printable(file);
        problems.Add_Broken_Rule(
            shown, "", failure.code() == engine::kNotAFile ? failure.reason() : std::string("cannot be read"));
        return {.name = name, .file = std::move(shown)};
    }
    return Map_Reader(name, file, problems).Read(text);
}
