/*
 * Runs a script against the game, one step per line. Run_Journey reads the lines, Run_Line splits
 * each into words, looks the first up in a table of verbs and checks the number of arguments, and
 * the verb's function then acts on the game through a Step. Problems at any stage are thrown as
 * exceptions, which Run_Journey catches and throws again with the script's name and line, so the
 * first failure ends the run. Reports from steps go to the given stream.
 */
#include "playtest/journey.h"

#include <istream>
#include <map>
#include <ostream>

#include "playtest/players/player.h"
#include "playtest/playtest.h"

namespace {

// One line being run: its words, and what it acts on.
struct Step {
    Playtest& game;
    std::ostream& out;
    std::vector<std::string> arguments;

    bool Has(std::size_t index) const { return index < arguments.size(); }
    // Gives the word as written, quotes included, unlike Text. Neither checks the index, so a
    // verb's `least` has to cover the words it reads without asking Has.
    const std::string& Target() const { return arguments[0]; }

    // Drops one pair of quotes around the whole word: "a b" in quotes becomes a b, while quotes
    // inside a word stay. The length check keeps a single quote mark from counting as both ends.
    std::string Text(std::size_t index) const {
        const std::string& word = arguments[index];
        return word.size() > 1 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2) : word;
    }

    // The fallback stands in only for a missing word. A word that is there but does not parse is a
    // failure, so a typing slip cannot pass as the default.
    float Number(std::size_t index, float fallback = 0) const {
        if (!Has(index)) return fallback;
        if (const auto number = Parse_Number<float>(arguments[index])) return *number;
        throw Playtest_Failure(arguments[index] + " is not a number");
    }

    Vec2 Point(std::size_t index) const {
        if (const auto point = Parse_Point(arguments[index])) return *point;
        throw Playtest_Failure(arguments[index] + " is not a point X,Y");
    }
};

// Joins the words with single spaces, so a run of blanks survives only inside quotes.
void Type_Words(const Step& step) {
    std::string text = step.Text(0);
    for (std::size_t i = 1; step.Has(i); ++i) text += " " + step.Text(i);
    step.game.Type(text);
}

void Press_Key(const Step& step) {
    using engine::Key;
    const std::map<std::string, Key> keys{{"backspace", Key::Backspace}, {"delete", Key::Delete}, {"enter", Key::Enter},
                                          {"escape", Key::Escape},       {"left", Key::Left},     {"right", Key::Right},
                                          {"home", Key::Home},           {"end", Key::End},       {"copy", Key::Copy},
                                          {"paste", Key::Paste}};
    const auto key = keys.find(step.Text(0));
    if (key == keys.end()) throw Playtest_Failure("there is no such key");
    // The count is 1 when left out, and zero or a negative number presses nothing.
    for (int times = engine::to_int(step.Number(1, 1)); times > 0; --times) step.game.Press(key->second);
}

// With one argument it reports the value, with two it fails on a difference. A key with no value
// reads as the word unset, so a script can also check that nothing is saved.
void Check_Saved(const Step& step) {
    const std::string value = step.game.Saved(step.Text(0)).value_or("unset");
    if (!step.Has(1)) {
        step.out << step.Text(0) << " = " << value << '\n';
    } else if (value != step.Text(1)) {
        throw Playtest_Failure("it is " + value);
    }
}

void Move_Clock(const Step& step) {
    step.game.Move_Clock(std::chrono::seconds(engine::to_int(step.Number(0))));
}

// A lost night is reported and not thrown, so the journey goes on after it; only an unknown player
// fails here.
void Autoplay(const Step& step) {
    const std::optional<Player> player = Enum_From_Name<Player>(step.Text(0));
    if (!player) throw Playtest_Failure("there is no such player");
    step.out << (Play_Night(step.game, *player).won ? "won\n" : "lost\n");
}

struct Verb {
    std::string_view name;
    std::size_t least, most;  // arguments
    void (*run)(const Step&);
};

// The functions are plain pointers, so a lambda here cannot capture anything. SIZE_MAX leaves
// `type` without an upper limit.
constexpr Verb kVerbs[]{
    {"wait", 1, 1, [](const Step& s) { s.game.Wait(s.Number(0)); }},
    {"until", 1, 2, [](const Step& s) { s.game.Until(s.Target(), s.Number(1, Playtest::kUntilSeconds)); }},
    {"until-no", 1, 2, [](const Step& s) { s.game.Until_No(s.Target(), s.Number(1, Playtest::kUntilSeconds)); }},
    {"expect", 1, 1, [](const Step& s) { s.game.Expect(s.Target()); }},
    {"expect-no", 1, 1, [](const Step& s) { s.game.Expect_No(s.Target()); }},
    {"tap", 1, 2, [](const Step& s) { s.game.Tap(s.Target(), s.Number(1, Playtest::kTapPatienceSeconds)); }},
    {"drag", 2, 3, [](const Step& s) { s.game.Drag(s.Point(0), s.Point(1), s.Number(2, Playtest::kDragSeconds)); }},
    {"wheel", 2, 2, [](const Step& s) { s.game.Wheel(s.Point(0), s.Number(1)); }},
    {"type", 1, SIZE_MAX, Type_Words},
    {"key", 1, 2, Press_Key},
    {"see", 0, 0, [](const Step& s) { s.out << Describe_Screen() << '\n'; }},
    {"shot", 1, 2, [](const Step& s) { s.game.Shot(s.Text(0), engine::to_int(s.Number(1, Playtest::kShotWidth))); }},
    {"window", 2, 2,
     [](const Step& s) { s.game.Set_Window(engine::to_int(s.Number(0)), engine::to_int(s.Number(1))); }},
    {"saved", 1, 2, Check_Saved},
    {"set", 2, 2, [](const Step& s) { s.game.Set(s.Text(0), s.Text(1)); }},
    {"clock", 1, 1, Move_Clock},
    {"autoplay", 1, 1, Autoplay},
    {"restart", 0, 0, [](const Step& s) { s.game.Restart(); }},
};

// Splits at blanks outside double quotes, which are kept, and stops at a word that starts with #.
std::vector<std::string> Split_Words(std::string_view line) {
    std::vector<std::string> words;
    bool in_quotes = false, in_word = false;
    for (const char c : line) {
        if (!in_quotes && (c == ' ' || c == '\t' || c == '\r')) {
            in_word = false;
            continue;
        }
        if (!in_word && c == '#') break;
        // The exchange opens a new word only at its first character, so runs of blanks never make
        // empty words. A # inside a word, as in a#1, is kept as part of it.
        if (!std::exchange(in_word, true)) words.emplace_back();
        words.back() += c;
        in_quotes ^= c == '"';
    }
    if (in_quotes) throw Playtest_Failure("a quote is not closed");
    return words;
}

void Run_Line(Playtest& game, std::string_view line, std::ostream& out) {
    const std::vector<std::string> words = Split_Words(line);
    // Blank lines and lines that hold only a remark end here and count as passed.
    if (words.empty()) return;
    const Verb* verb = std::ranges::find(kVerbs, words.front(), &Verb::name);
    if (verb == std::end(kVerbs)) throw Playtest_Failure("there is no such step");

    const Step step{game, out, {words.begin() + 1, words.end()}};
    if (step.arguments.size() < verb->least) throw Playtest_Failure("too few arguments");
    if (step.arguments.size() > verb->most) throw Playtest_Failure("too many arguments");
    verb->run(step);
}

}  // namespace

void Run_Journey(Playtest& game, std::istream& script, std::string_view name, std::ostream& out) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Run_Line(game, line, out);
        } catch (const std::exception& failure) {
            // Blank lines are counted too, so the number matches the script as an editor shows it:
            // name:3: the line: the reason.
            throw Playtest_Failure(fmt::format("{}:{}: {}: {}", name, number, line, failure.what()));
        }
        // Flushes after each line, so that the reports so far can be read even if a later step
        // hangs.
        out.flush();
    }
}
