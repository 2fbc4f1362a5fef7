/*
 * Plays one night as a loop of glances at the screen until the result shows. A glance first
 * answers a prompt; only when there is none, and the level has not ended, does the player take a
 * turn, which looks at the room afresh and does at most one thing: walk to a bed, save the door or
 * buy. Lessons come before the player's own choice of purchase. The result gathers over the turns
 * and is completed from the game's final state.
 */
#include "playtest/players/player.h"

#include "defences/bed/bed_controller.h"
#include "foundation/data/content.h"
#include "foundation/save/database.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "monsters/boss_manager.h"
#include "playtest/players/night_taps.h"
#include "playtest/players/skilled_plan.h"
#include "playtest/playtest.h"
#include "screens/match/canvas_in_game.h"

#include "screens/match/loading/ui_loading.h"
#include "screens/match/result/ui_win_lose.h"
#include "screens/match/tutorial/ui_notice_tutorials.h"

namespace {

constexpr float kLongestNightSeconds = 1200;
constexpr float kGlanceSeconds = 0.4f;  // between two looks at the screen
constexpr float kShortestCasualPause = 2, kLongestCasualPause = 5;
constexpr int kMostCasualOfAKind = 3;
constexpr float kCasualMendsBelow = 0.4f, kSkilledMendsBelow = 0.55f, kSkilledShieldsBelow = 0.2f;
// A room 10 tiles away with 6 empty ones scores 10 - 4.2 = 5.8 and beats one 8 away with 2, at 8 -
// 1.4 = 6.6.
constexpr float kTilesWorthAStep = 0.7f;  // to the skilled player, in choosing a room

// The first lesson that is due decides. Its offer is returned whatever its price, so one that is
// too dear still holds back other purchases; when the lesson yields no offer, the player's own
// choice follows.
std::optional<Offer> Lesson_Purchase(const Room_View& view) {
    constexpr auto Is_Lesson = Game_Controller::Is_Lesson_Due;
    if (Is_Lesson(Type_Mission_Tut::Mission_2)) return view.Upgrade_Of_Lowest(Type_Turret::Bed);
    if (Is_Lesson(Type_Mission_Tut::Mission_3)) return view.Upgrade_Of_Lowest(Type_Turret::Door);
    if (Is_Lesson(Type_Mission_Tut::Mission_5)) return view.Upgrade_Of_Lowest(Type_Turret::Turret);
    if (Is_Lesson(Type_Mission_Tut::Mission_4)) return view.New(Type_Turret::Turret);
    if (Is_Lesson(Type_Mission_Tut::Mission_6)) return view.New(Type_Turret::Energy_Tower);
    return My_Utils::Check_Tut_Mission_7(Type_Player::Player_1) ? view.New(Type_Turret::Cross) : std::nullopt;
}

// Any upgrade, or anything on the build menu's first tab.
std::optional<Offer> Casual_Purchase(const Room_View& view, engine::Random& whim) {
    std::vector<Offer> affordable;
    const auto consider = [&](const std::optional<Offer>& offer) {
        if (offer && view.Purse().Can_Pay(offer->price)) affordable.push_back(*offer);
    };
    for (const Ref<Base_Turret>& device : view.Devices()) consider(view.Upgrade_Of(*device));
    for (const auto& entry : content().build_Tabs.Get_Data_Tab(Type_Tab_Buy_Turret::Tab_Basic).Get_All_Data_In_Tab()) {
        if (view.Count(entry.type_Turret) < kMostCasualOfAKind) consider(view.New(entry.type_Turret));
    }
    return affordable.empty() ? std::nullopt : std::optional(whim.pick(affordable));
}

class Night_In_Play {
public:
    // The player's whims come from a copy of the game's generator, so that they take no draw from it.
    Night_In_Play(Playtest& game, Player player)
        : m_Game(game), m_Player(player), m_Whim(engine::Random(engine::random()).next()) {}

    Night_Result Play() {
        for (; !Canvas_In_Game::Instance->m_UI_Win_Lose->object().active(); m_Game.Wait(kGlanceSeconds)) {
            if (m_Game.Seconds() - m_Start > kLongestNightSeconds) throw Playtest_Failure("the night does not end");
            if (!Night_Taps::Answer_Prompt(m_Game) && !Game_Controller::Get_Is_End_Level()) Take_Turn();
        }
        return Sum_Up();
    }

private:
    void Take_Turn() {
        const Ref<Room_Controller> room = Level_Controller::Instance->Find_Room_Curr_Player();
        if (!room) return Find_A_Bed();
        // The steps below read both, so a turn is skipped once either is gone.
        if (!room->m_Bed || !room->m_Door) return;

        const Room_View view(*room);
        // Levels count from 0 and are shown from 1. This figure and the door's are taken before
        // the idle player leaves, so that its result has them as well.
        m_Result.bed_Level = room->m_Bed->level_Curr + 1;
        if (view.Is_Attacked()) m_Result.lowest_Door = std::min(m_Result.lowest_Door, view.Door_Share());
        if (m_Player == Player::idle || Save_Door(view)) return;
        if (const std::optional<Offer> offer = Choose_Purchase(view)) Night_Taps::Buy(m_Game, *offer);
    }

    // Whoever stands still is walked to a bed when the count-down ends.
    void Find_A_Bed() {
        if (m_Player == Player::idle || !Canvas_In_Game::Instance->m_Obj_Joystick->active() ||
            !Game_Controller::Instance->Get_Curr_Character_Controller()) {
            return;
        }
        const std::vector<Ref<Room_Controller>> rooms = Night_Taps::Free_Rooms();
        const auto drawback = [this](const Ref<Room_Controller>& room) {
            // Only the skilled player weighs empty tiles; for the casual one the shortest walk
            // wins.
            const int tiles = m_Player == Player::skilled ? Room_View(*room).Count_Empty_Tiles() : 0;
            return Night_Taps::Measure_Walk(*room) - kTilesWorthAStep * static_cast<float>(tiles);
        };
        if (!rooms.empty()) Night_Taps::Walk_To_Bed(m_Game, *std::ranges::min(rooms, {}, drawback));
    }

    bool Save_Door(const Room_View& view) {
        const bool is_Skilled = m_Player == Player::skilled;
        // Mend_Door taps as it answers, so it is asked only once the share is low enough. At a
        // share of 0.15 under attack, the skilled player tries to mend first and turns to the
        // shield when that cannot be done.
        if (view.Door_Share() < (is_Skilled ? kSkilledMendsBelow : kCasualMendsBelow) && Night_Taps::Mend_Door(m_Game))
            return true;
        return is_Skilled && view.Is_Attacked() && view.Door_Share() < kSkilledShieldsBelow &&
               Night_Taps::Shield_Door(m_Game);
    }

    std::optional<Offer> Choose_Purchase(const Room_View& view) {
        if (const std::optional<Offer> lesson = Lesson_Purchase(view)) return lesson;
        if (m_Player == Player::skilled) return Plan_Purchase(view);
        if (m_Game.Seconds() < m_Next_Whim) return {};
        // The pause is set before the choice, so a look that finds nothing affordable also costs
        // one. A whim at 40 s with a draw of 3.5 puts the next at 43.5 s.
        m_Next_Whim = m_Game.Seconds() + m_Whim.range(kShortestCasualPause, kLongestCasualPause);
        return Casual_Purchase(view, m_Whim);
    }

    Night_Result Sum_Up() {
        const Status_Win_Lose status = Database::instance->GetStatusWinLose();
        m_Result.won = Game_Controller::Is_Win(status);
        m_Result.killed_All = status == Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire;
        m_Result.game_Seconds = static_cast<float>(m_Game.Seconds() - m_Start);
        m_Result.monster_Level = Boss_Manager::Instance->Get_Max_Level_Boss() + 1;
        for (const Ref<Room_Controller>& room : Level_Controller::Instance->Get_All_Room_Has_Player()) {
            // Adds 1 for a room whose bed still stands and whose owner is a computer, which leaves
            // out the human.
            m_Result.owners_Left += room->m_Bed && room->data_Player && room->data_Player->Get_Is_AI();
        }
        return m_Result;
    }

    Playtest& m_Game;
    Player m_Player;
    engine::Random m_Whim;
    // Reads m_Game, so it must stay declared after it. The object is made once the level has
    // loaded, and both the time limit and the night's length count from here.
    double m_Start = m_Game.Seconds();
    double m_Next_Whim = 0;
    Night_Result m_Result;
};

}  // namespace

Night_Result Play_Night(Playtest& game, Player player) {
    // The order matters: the controller may not exist yet, so it is tested before it is asked.
    const auto has_Loaded = [] {
        return Game_Controller::Instance && Game_Controller::Instance->Check_Spawn_Character_Done() &&
               !Canvas_In_Game::Instance->m_UI_Loading->object().active();
    };
    if (!game.Wait_For(has_Loaded, Playtest::kUntilSeconds)) throw Playtest_Failure("no night has begun");
    return Night_In_Play(game, player).Play();
}
