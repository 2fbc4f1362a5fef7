/*
 * Plays the game with random input and fails when something goes wrong. Play alternates stretches
 * of random acts with a forced return home, and Look_Around checks after each input for logged
 * errors, debts and stopped time, and counts the panels that open. Errors reach it through a log
 * listener, which only stores the first one, so the failure is thrown at the next look and not
 * from inside the logger. The last actions are kept to explain a failure, and the coverage belongs
 * to the caller.
 */
#include "playtest/monkey/monkey.h"

#include "engine/scene/world.h"
#include "foundation/base_ui.h"
#include "foundation/save/data_saved.h"
#include "playtest/monkey/monkey_saves.h"
#include "screens/match/canvas_in_game.h"

namespace {

constexpr std::size_t kActionsKept = 25;
constexpr float kSecondsBetweenHomecomings = 300;
constexpr float kSecondsToGetHome = 1200;  // longer than any night
constexpr float kLongestUnexplainedFreeze = 10;
constexpr float kShareOfNightsSeenOut = 0.7f;
constexpr float kShareOfLazyNights = 0.35f;

bool Is_At_Home() {
    return Find_Tap_Point("UI_Home/Btn_Play").has_value();
}

bool Leads_Out(const Tappable& tappable) {
    constexpr std::string_view kWaysOut[]{"Btn_Close", "Btn_Back", "Btn_Home", "Tab_Home", "Btn_Pause", "Btn_Claim"};
    return std::ranges::count(kWaysOut, tappable.object->name()) > 0;
}

}  // namespace

// Flips the seed's bits, so the monkey's choices repeat from run to run without using the very
// seed the game gets.
Monkey::Monkey(Playtest::Options game, Options options, Monkey_Coverage& coverage)
    : m_Options(options), m_Coverage(coverage), m_Random(~game.seed), m_Game(Listening(std::move(game))) {}

Playtest::Options Monkey::Listening(Playtest::Options game) {
    // Wraps the caller's start function, and sets the listener first so that messages logged
    // during the start are heard too. The listener holds `this`, so the monkey must stay in place
    // while the game can log.
    game.start = [this, start = game.start](engine::Application& application) {
        application.logger().listener = [this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) ++m_Coverage.warnings[std::string(line)];
            if (Playtest::Is_Error(level, line) && m_Logged_Error.empty()) m_Logged_Error = line;
        };
        start(application);
    };
    return game;
}

void Monkey::Play(float minutes) {
    if (m_Options.save == Monkey_Save::rich) {
        m_Game.Until("UI_Home");
        Make_Save_Rich(m_Random);
        Note("settings " + Vary_Settings(m_Random));
        // The save was changed under a running game; the restart makes it begin again from the new
        // one.
        m_Game.Restart();
    }
    const float end = Seconds() + minutes * 60;
    while (Seconds() < end) {
        const float homecoming = std::min(end, Seconds() + kSecondsBetweenHomecomings);
        // A round lasts up to 300 seconds and goes on past that only while a night is being seen
        // out, never starting an act after the end. The way home is still made then, so a run can
        // take longer than the minutes asked for.
        while (Seconds() < homecoming || (m_Sees_Night_Out && Seconds() < end)) {
            Act();
            Look_Around();
        }
        Find_Way_Home();
    }
}

// Prefers the buttons that close things, but tries everything: a lesson may insist on another.
void Monkey::Find_Way_Home() {
    Note("make for home");
    m_Sees_Night_Out = false;
    for (const float limit = Seconds() + kSecondsToGetHome; !Is_At_Home(); Look_Around()) {
        if (Seconds() > limit) throw Playtest_Failure("no input leads home from " + Describe_Screen());
        std::vector<Tappable> ways = Find_Tappables();
        // In four of five tries with a way out on screen, only the ways out remain to pick from.
        // One try in ten goes elsewhere even so, which gets past screens where the obvious button
        // does not help.
        if (std::ranges::any_of(ways, Leads_Out) && Chance(0.8f)) std::erase_if(ways, std::not_fn(Leads_Out));
        if (ways.empty() || Chance(0.1f)) {
            Chance(0.5f) ? Tap_Anywhere() : Use_The_Room();
        } else {
            const Tappable& way = m_Random.pick(ways);
            Note("tap " + Path_Of(*way.object));
            m_Game.Tap_At(way.point);
        }
        m_Game.Wait(0.5f);
    }
}

void Monkey::Note(std::string action) {
    ++m_Coverage.actions;
    m_Last_Actions.push_back(fmt::format("{:8.2f} s  {}", Seconds(), action));
    if (m_Options.trace) fmt::print(stderr, "{}\n", m_Last_Actions.back());
    // Keeps the latest 25 actions: the 26th pushes out the oldest.
    if (m_Last_Actions.size() > kActionsKept) m_Last_Actions.pop_front();
}

std::string Monkey::Describe_Last_Actions() const {
    return fmt::format("{}", fmt::join(m_Last_Actions, "\n"));
}

void Monkey::Look_Around() {
    if (!m_Logged_Error.empty()) throw Playtest_Failure("logged error: " + m_Logged_Error);
    Require_No_Debts();
    Require_Running_Time();

    // The exchange stores the current scene's name and returns the previous one, so this is true
    // just once per change of name.
    const bool is_New_Scene = std::exchange(m_Scene, app().scenes().current_name()) != app().scenes().current_name();
    if (is_New_Scene) {
        m_Sees_Night_Out = Canvas_In_Game::Instance && Chance(kShareOfNightsSeenOut);
        m_Is_Lazy = Chance(kShareOfLazyNights);
    }

    std::set<std::string> open;
    Note_Panels(app().world().roots(), is_New_Scene, open);
    for (const std::string& panel : open) {
        // Counts a panel when it opens, not while it stays open; one that closes and is seen open
        // again later counts again.
        if (m_Open_Panels.contains(panel)) continue;
        ++m_Coverage.panels[panel];
        if (panel == "UI_Win_Lose") ++m_Coverage.results[Describe_Night()];
    }
    m_Open_Panels = std::move(open);
}

void Monkey::Note_Panels(std::span<Object* const> siblings, bool hidden_Too, std::set<std::string>& open) {
    for (const Object* object : siblings) {
        if (!object->active() && !hidden_Too) continue;
        if (object->get<Base_UI>()) {
            // Enters the panel with a count of zero and leaves an existing count alone, so panels
            // that are never opened still appear in the coverage. Hidden ones are searched only on
            // a new scene.
            m_Coverage.panels.try_emplace(object->name());
            if (object->active()) open.insert(object->name());
        }
        Note_Panels(object->children(), hidden_Too, open);
    }
}

// Whatever stops game time must also be there to be answered, over the middle of the screen.
void Monkey::Require_Running_Time() {
    const bool is_Stopped = engine::clock().game_delta_ticks() == 0;
    // The mark also moves while a covered night holds time still, so a popup over the match may
    // stay up for any length. Otherwise, with time last seen running at 50 seconds, the first look
    // after 60 fails.
    if (!is_Stopped || (Is_Night_Covered() && !Is_At_Home())) m_Last_Seen_Running = Seconds();
    if (Seconds() - m_Last_Seen_Running > kLongestUnexplainedFreeze) {
        throw Playtest_Failure("game time stands still in " + Describe_Screen());
    }
}
