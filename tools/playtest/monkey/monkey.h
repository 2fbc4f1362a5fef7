// A player with no idea of the game, who touches whatever there is and has no respect for the clock.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "foundation/data/named_enum.h"
#include "playtest/playtest.h"

// Both are spelt as on the command line.
NAMED_ENUM(Monkey_Save, fresh, rich);
NAMED_ENUM(Monkey_Side, player, monster);

// What the monkeys of one command have reached between them.
struct Monkey_Coverage {
    std::map<std::string, int> panels;    // times opened; 0 for one that was only ever hidden
    std::map<std::string, int> warnings;  // times logged
    std::map<std::string, int> results;   // nights played to their result, by mode and outcome
    std::set<std::string> devices;        // that have stood in its room
    std::int64_t actions = 0;
};

class Monkey {
public:
    struct Options {
        Monkey_Save save = Monkey_Save::fresh;
        Monkey_Side side = Monkey_Side::player;
        bool trace = false;  // prints each action before it is made, for a run that crashes
    };

    Monkey(Playtest::Options game, Options options, Monkey_Coverage& coverage);

    // Ends at home. Throws Playtest_Failure on a guarded failure, a logged error, a broken rule or a dead end.
    void Play(float minutes);

    std::string Describe_Last_Actions() const;
    Playtest& Game() { return m_Game; }

private:
    struct Habit {
        void (Monkey::*act)();
        int weight_At_Home, weight_At_Night;
    };
    static const Habit kHabits[];

    Playtest::Options Listening(Playtest::Options game);
    void Act();
    bool Return_To_Own_Side();
    void Find_Way_Home();
    void Note(std::string action);
    void Look_Around();
    void Note_Panels(std::span<Object* const> siblings, bool hidden_Too, std::set<std::string>& open);
    void Require_Running_Time();
    float Seconds() const { return static_cast<float>(m_Game.Frames()) / engine::kUpdatesPerSecond; }

    bool Chance(float share) { return m_Random.range(0.f, 1.f) < share; }
    Vec2 Any_Point();
    std::optional<Tappable> Choose_Tappable();
    void Touch(Vec2 point);
    bool Tap_One_Of(std::string_view targets);
    void Tap_A_Way_Out();
    static bool Is_Night_Covered();

    void Tap_Something();
    void Tap_Hastily();
    void Tap_Anywhere();
    void Use_The_Room();
    void Come_Into_Money();
    void Run_For_A_Bed();
    void Hold();
    void Drag();
    void Turn_Wheel();
    void Type();
    void Wait();
    void Move_Clock();
    void Minimise();
    void Restart();

    Options m_Options;
    Monkey_Coverage& m_Coverage;
    engine::Random m_Random;
    std::deque<std::string> m_Last_Actions;
    std::map<std::string, int> m_Taps;  // by path
    std::set<std::string> m_Open_Panels;
    std::string m_Scene;
    std::string m_Logged_Error;
    bool m_Sees_Night_Out = false;  // neither leaves this night nor restarts during it
    bool m_Is_Lazy = false;         // leaves its room as it is this night, so that the door falls
    float m_Last_Seen_Running = 0;
    Playtest m_Game;  // last, because its log writes to the members above
};
