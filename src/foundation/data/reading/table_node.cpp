/*
 * Loads a table file and gives typed access to its values, noting each complaint with the file and
 * row it concerns. Read_File parses the text, hands the root node to the caller's function and
 * then looks for keys that nobody asked for. Nodes are light: they point into the parsed document
 * and to one shared File record, where Member marks what has been read. Require notes a problem
 * and returns, while Fail also throws, and Read_File catches that, so one bad file doesn't stop
 * the caller.
 */
#include "foundation/data/reading/table_node.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/storage/files.h"
#include "engine/storage/json_reading.h"

using Json = nlohmann::ordered_json;

// Shared by the nodes of one file. It lives on the stack of Read_File, so a node must not be kept
// after that call.
struct Table_Node::File {
    std::string name;
    Content_Problems& problems;
    // Values are known by their address, which works because the document is neither changed nor
    // moved while nodes point into it.
    std::unordered_set<const Json*> read;
};

namespace {

// Thrown, once the problem has been noted, to stop reading a file.
struct Unreadable_Table {};

// Each takes what it names off the front of `text`, and says whether it was there.
bool Take_Mark(std::string_view& text, char mark) {
    if (!text.starts_with(mark)) return false;
    text.remove_prefix(1);
    return true;
}

bool Take_Number(std::string_view& text, int& number, int base = 10) {
    // Without a digit nothing is taken and the number keeps its old value. From "2:30" it takes 2
    // and leaves ":30". A minus sign would be accepted by from_chars, hence the extra test for
    // negative numbers; one too large for an int comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    text.remove_prefix(end - text.data());
    return error == std::errc() && number >= 0;
}

}  // namespace

// If the file can't be opened or parsed, `read` is never called and the problem is noted with an
// empty row, since it concerns the whole file.
void Table_Node::Read_File(const std::filesystem::path& path, Content_Problems& problems,
                           const std::function<void(const Table_Node&)>& read) {
    File file{path.filename(), problems, {}};
    std::string text;
    try {
        text = engine::read_json_file(path);
    } catch (const engine::FileError& failure) {
        return problems.Add_Broken_Rule(file.name, "",
                                        failure.code().category() == std::generic_category()
                                            ? "cannot be opened"
                                            : engine::printable(failure.reason()));
    }
    engine::RepeatedMembers repeated;
    Json json;
    try {
        json = engine::parse_json<Json>(text, &repeated);
    } catch (const Json::exception& error) {
        return problems.Add_Broken_Rule(file.name, "", engine::printable(error.what()));
    } catch (const std::runtime_error& beyond_Bounds) {
        return problems.Add_Broken_Rule(file.name, "", engine::printable(beyond_Bounds.what()));
    }
    // No editor of ours writes one, and the library kept the last; so it is told, and what was read stands.
    if (!repeated.empty()) {
        engine::log::warn("{} names a member more than once, and the last is read: {}", path.string(),
                          engine::printable(fmt::format("{}", fmt::join(repeated, ", "))));
    }
    try {
        const Table_Node root(file, json, "");
        // A root that is a list must skip this, because asking it for a key would fail.
        if (json.is_object()) root.Or<std::string>("about", "");  // the file's note to its designer
        read(root);
        // Reached only if `read` ran to its end. After a Fail, the keys it had not come to yet
        // would all be reported as unknown.
        root.Report_Unread_Keys();
    } catch (const Json::exception& error) {
        problems.Add_Broken_Rule(file.name, "", engine::printable(error.what()));
    } catch (const Unreadable_Table&) {
    }
}

Table_Node::Table_Node(File& file, const Json& json, std::string row)
    : m_File(&file), m_Json(&json), m_Row(std::move(row)) {}

Table_Node Table_Node::Member(const std::string& key, const Json& json) const {
    m_File->read.insert(&json);
    // Builds the path shown in complaints: "sprite" in row "avatars[3]" becomes
    // "avatars[3].sprite", and a member of the root has no dot before it.
    return {*m_File, json, m_Row.empty() ? key : m_Row + "." + key};
}

// Goes down through lists and through the members that were read. An unread member is reported
// once, without its contents. List entries carry no mark of their own, so a skipped entry shows
// through its unread keys.
void Table_Node::Report_Unread_Keys() const {
    if (m_Json->is_array()) {
        for (const Table_Node& row : Rows_If_Any()) row.Report_Unread_Keys();
    } else if (m_Json->is_object()) {
        for (const auto& [key, value] : m_Json->items()) {
            if (!m_File->read.contains(&value)) {
                Require(false, fmt::format("\"{}\" means nothing here", key));
            } else if (value.is_structured()) {
                Member(key, value).Report_Unread_Keys();
            }
        }
    }
}

// Asking whether a key is there doesn't mark it as read; taking it with [] does.
bool Table_Node::Has(std::string_view key) const {
    if (!m_Json->is_object()) Fail("must be an object");
    return m_Json->contains(std::string(key));
}

Table_Node Table_Node::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    const std::string name(key);
    return Member(name, m_Json->at(name));
}

std::vector<Table_Node> Table_Node::Rows_If_Any() const {
    if (!m_Json->is_array()) Fail("must be a list");
    std::vector<Table_Node> rows;
    // The size before the push is the index of the new row, so rows count from 0 in complaints.
    for (const Json& json : *m_Json) rows.push_back({*m_File, json, fmt::format("{}[{}]", m_Row, rows.size())});
    return rows;
}

std::vector<Table_Node> Table_Node::Rows() const {
    std::vector<Table_Node> rows = Rows_If_Any();
    if (rows.empty()) Fail("must not be empty");
    return rows;
}

std::vector<Table_Node> Table_Node::Rows(int exact_Count) const {
    std::vector<Table_Node> rows = Rows_If_Any();
    if (std::ssize(rows) != exact_Count) Fail(fmt::format("must have {} entries, not {}", exact_Count, rows.size()));
    return rows;
}

Table_Node::Keyed_Rows<std::string> Table_Node::Members() const {
    if (!m_Json->is_object() || m_Json->empty()) Fail("must be an object with at least one entry");
    Keyed_Rows<std::string> rows;
    // Marks every member as read, so a name that doesn't belong here won't be reported as unread.
    // Judging the names is up to the caller.
    for (const auto& [key, value] : m_Json->items()) rows.emplace_back(key, Member(key, value));
    return rows;
}

void Table_Node::Read(bool& value) const {
    if (!m_Json->is_boolean()) Fail("must be true or false");
    value = m_Json->get<bool>();
}

void Table_Node::Read(int& value) const {
    constexpr unsigned kLargest = std::numeric_limits<int>::max();
    // The parser stores whole numbers without a minus sign as unsigned, so -1 and 2.0 are both
    // turned away. The comparison uses 64 bits, before the value is narrowed: 2147483648 is
    // already too large.
    if (!m_Json->is_number_unsigned() || m_Json->get<std::uint64_t>() > kLargest) {
        Fail(fmt::format("must be a whole number from 0 to {}", kLargest));
    }
    value = m_Json->get<int>();
}

void Table_Node::Read(float& value) const {
    // Something that isn't a number becomes -1, so a single test covers it together with negative
    // values. The test for finite values catches numbers too large for a float.
    value = m_Json->is_number() ? m_Json->get<float>() : -1;
    if (value < 0 || !std::isfinite(value)) Fail("must be a number, 0 or more");
}

// Lets an empty text through, unlike Read, which notes it as a broken rule and carries on.
std::string Table_Node::Text_If_Any() const {
    if (!m_Json->is_string()) Fail("must be a text");
    return m_Json->get<std::string>();
}

void Table_Node::Read(std::string& value) const {
    value = Text_If_Any();
    Require(!value.empty(), "must not be empty");
}

void Table_Node::Read(Model_Name& value) const {
    Read(value.name_EN, value.name_VI);
}

void Table_Node::Read(std::string& english, std::string& vietnamese) const {
    (*this)["en"].Read(english);
    (*this)["vi"].Read(vietnamese);
}

void Table_Node::Read(Model_Time& value) const {
    constexpr int kLongestMinutes = 99;
    const auto text = As<std::string>();
    std::string_view rest = text;
    // Each part is taken only if those before it were there. "2:30+5" gives minute 2, seconds 30
    // and a level jump of 5; without the "+" the jump keeps its old value, and a "+" with no
    // number after it fails.
    const bool is_Time = Take_Number(rest, value.minute) && Take_Mark(rest, ':') && Take_Number(rest, value.seconds) &&
                         (!Take_Mark(rest, '+') || Take_Number(rest, value.level_Jump));
    // The leftover text is tested as well, or "2:30x" would pass as 2:30.
    if (!is_Time || !rest.empty() || value.seconds >= 60 || value.minute > kLongestMinutes) {
        Fail("must be a time such as \"2:30\", with seconds below 60");
    }
}

void Table_Node::Read(engine::Color& value) const {
    const auto text = As<std::string>();
    std::string_view rest = text;
    int hex = 0;
    // Seven characters are the mark and six digits. A letter that is not a hex digit stops the
    // number early and is left in `rest`, which then isn't empty.
    if (text.size() != 7 || !Take_Mark(rest, '#') || !Take_Number(rest, hex, 16) || !rest.empty()) {
        Fail("must be a colour such as \"#FFC53D\"");
    }
    value = engine::Color::rgb(hex);
}

// An unknown picture is noted as a missing asset rather than a broken rule, and reading goes on
// with the empty sprite.
engine::Sprite Table_Node::Find_Sprite(const std::string& name) const {
    const engine::Sprite sprite = engine::find_sprite(name);
    if (!sprite) {
        m_File->problems.Add_Missing_Asset(m_File->name, engine::printable(m_Row),
                                           engine::printable(fmt::format("there is no picture \"{}\"", name)));
    }
    return sprite;
}

// Returns even when the rule is broken, so code after it must cope with the bad value. Where it
// can't, as before an index, Fail is needed.
void Table_Node::Require(bool holds, std::string_view rule) const {
    if (!holds) m_File->problems.Add_Broken_Rule(m_File->name, engine::printable(m_Row), engine::printable(rule));
}

void Table_Node::Fail(std::string_view rule) const {
    Require(false, rule);
    throw Unreadable_Table();
}
