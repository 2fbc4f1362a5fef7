#include "playtest/players/home_taps.h"

#include "foundation/save/data_saved.h"
#include "playtest/players/account.h"
#include "playtest/playtest.h"

namespace Home_Taps {
namespace {

constexpr float kPauseSeconds = 0.6f;  // for a screen to finish opening
constexpr int kMostPauses = 100;
// As long as a tap waits for its target to come within reach.
constexpr int kPatientPauses = static_cast<int>(Playtest::kUntilSeconds / kPauseSeconds);

// The first that can be tapped is: the result's buttons, then the steps of the lessons.
constexpr const char* kWayHome[]{
    "UI_Reward_Mission_Complete/Btn_Claim",
    "UI_Win_Lose/Btn_Claim",
    "Door_Protect/\"Free\"",
    "Repair_Station/\"Free\"",
    "UI_Popup_Chest/Btn_Close",
    "UI_Popup_Chest/Btn_Open",
    "Tutorial_Spotlight/Tab_*",
};

// The popups that Home opens by itself, with the player's answer to each. The daily gift or the wheel comes a moment
// after the hub shows, or after the reward of a night, by which time the player may be on another tab; the wheel also
// follows the gift. The gift is claimed and the wheel closed. The reward notices go by themselves, and a tap waits
// for them.
constexpr std::string_view kPopupAnswers[]{
    "UI_Daily_Gift/Btn_Claim",
    "UI_Daily_Gift/Btn_Close",
    "UI_Spin/Btn_Close",
};

// Answers the first popup that is open, unless it holds the target. False when there is none.
bool Answer_Popup(Playtest& game, std::string_view target = {}) {
    for (const std::string_view answer : kPopupAnswers) {
        const std::string_view popup = answer.substr(0, answer.find('/') + 1);
        if (target.starts_with(popup) || !game.Can_Tap(answer)) continue;
        game.Tap(answer);
        game.Wait(kPauseSeconds);
        return true;
    }
    return false;
}

// Whatever popup opens in the way meanwhile is answered first.
void Tap(Playtest& game, std::string_view target) {
    const auto in_Reach = [&] { return game.Can_Tap(target); };
    for (int pause = 0; pause < kPatientPauses && !game.Wait_For(in_Reach, kPauseSeconds); ++pause) {
        Answer_Popup(game, target);
    }
    game.Tap(target);
    game.Wait(kPauseSeconds);
}

// Looks up the list, then down it.
void Scroll_To_And_Tap(Playtest& game, std::string_view target) {
    constexpr int kMostNotches = 120;
    for (const float way : {1.f, -1.f}) {
        for (int notch = 0; notch < kMostNotches && !game.Can_Tap(target); ++notch) {
            Answer_Popup(game, target);
            game.Wheel({0, 0}, way);
            game.Wait(0.1f);
        }
    }
    game.Wait(kPauseSeconds);
    Tap(game, target);
}

void Raise_Level(Playtest& game) {
    Tap(game, "UI_Info_Skin/Btn_Upgrade");
    Tap(game, "Btn_Level_Up");
    // The lesson asks for a level even of a character that needs cards for its next.
    if (game.Sees("UI_Not_Enough_Gem")) Tap(game, "UI_Not_Enough_Gem/Btn_Close");
    Tap(game, "UI_Info_Skin/Btn_Back");
}

// False when nothing asks to be tapped.
bool Follow_Lead(Playtest& game) {
    const auto lead = std::ranges::find_if(kWayHome, [&](const char* target) { return game.Can_Tap(target); });
    if (lead == std::end(kWayHome)) return Answer_Popup(game);

    const bool is_Chest_Lesson = game.Can_Tap("Tutorial_Spotlight/Tab_Shop");
    const bool is_Level_Lesson = game.Can_Tap("Tutorial_Spotlight/Tab_Characters");
    game.Tap(*lead);
    if (is_Chest_Lesson) Tap(game, "Common_Chest/Btn_Open_Chest");
    if (is_Level_Lesson) {
        Raise_Level(game);
        Tap(game, "Tab_Home");
    }
    return true;
}

void Make(Playtest& game, const Perk& perk) {
    if (!game.Sees("UI_Skill_Tree")) Tap(game, "Tab_Perks");
    Scroll_To_And_Tap(game, perk.Get_Kind_Name());
    Tap(game, "UI_Detail_Skill_Tree/Btn_Buy");
}

void Make(Playtest& game, Level_Up) {
    Tap(game, "Tab_Characters");
    Raise_Level(game);
}

void Make(Playtest& game, Hire hire) {
    Tap(game, "Tab_Characters");
    const auto& order = content().characters.m_All_Type_Characters;
    const auto steps =
        std::ranges::find(order, hire.character) - std::ranges::find(order, DataSaved::Get_Skin_Character_Equipped());
    for (int step = 0; step < std::abs(steps); ++step)
        Tap(game, steps > 0 ? "UI_Info_Skin/Btn_Next" : "UI_Info_Skin/Btn_Prev");
    Tap(game, "UI_Info_Skin/Btn_Buy");
    if (game.Can_Tap("UI_Info_Skin/Btn_Equip")) Tap(game, "UI_Info_Skin/Btn_Equip");
}

}  // namespace

void Come_Home(Playtest& game) {
    constexpr int kQuietPauses = 3;  // one offer opens a moment after another has closed
    for (int pause = 0, quiet = 0; quiet < kQuietPauses; ++pause) {
        if (pause == kMostPauses) throw Playtest_Failure("cannot get back to the hub: " + Describe_Screen());
        const bool is_Quiet = !Follow_Lead(game) && game.Can_Tap("Btn_Play") && !game.Sees("UI_Notice_Collect_Reward");
        quiet = is_Quiet ? quiet + 1 : 0;
        game.Wait(kPauseSeconds);
    }
}

void Spend(Playtest& game) {
    const auto wealth = [] { return DataSaved::Get_Sum_Money() + DataSaved::Get_Sum_Coin(); };
    while (const std::optional<Home_Purchase> purchase = Choose_Home_Purchase()) {
        const int before = wealth();
        std::visit([&](const auto& wanted) { Make(game, wanted); }, *purchase);
        if (wealth() >= before) throw Playtest_Failure("a purchase came to nothing: " + Describe_Screen());
    }
    Tap(game, "Tab_Home");
    Come_Home(game);
}

void Restock_Shield(Playtest& game) {
    constexpr Type_Item_Support kShield = Type_Item_Support::Door_Protect;
    const int price = content().boosters.Get_Data_Item_Support(kShield).m_Price;
    if (DataSaved::Get_Sum_Item_Support(kShield) > 0 || DataSaved::Get_Sum_Coin() < price) return;
    Tap(game, "Tab_Items");
    Scroll_To_And_Tap(game, "Door_Protect/Btn_Buy");
    Tap(game, "Tab_Home");
}

void Start_Night(Playtest& game, const Track& track, int night) {
    if (track.mode == Type_Mode_Gameplay::Story_Level) {
        Tap(game, "Btn_Story");
        Tap(game, track.is_Hard ? "Btn_Hard" : "Btn_Normal");
    } else {
        Tap(game, track.mode == Type_Mode_Gameplay::Challenge ? "Btn_Challenge" : "Btn_Play");
    }
    Scroll_To_And_Tap(game, fmt::format("Level_{}/Cell", night));
    if (game.Sees("UI_Try_Skin")) Tap(game, "UI_Try_Skin/Btn_Close");
    Tap(game, "Btn_Ready");
}

}  // namespace Home_Taps
