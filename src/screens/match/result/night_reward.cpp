#include "screens/match/result/night_reward.h"

#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"

namespace {

constexpr int kConsolationGems = 1;
constexpr int kFirstWinGems = 5;
constexpr int kConsolationBlood = 100;
constexpr int kKillAllBlood = 100;
constexpr float kNightBlood = 500;
constexpr float kFirstWinBlood = 2500;
constexpr int kChallengeFactor = 2;  // on what a first win pays

// Rises from five sixths of `base` towards five times it.
int Scale_With_Level(float base) {
    const auto level = static_cast<float>(DataSaved::Get_Current_Loading_Level());
    return MyExtensions::Round_To_Int_Neareast((5 * level + 5) * base / (level + 6));
}

}  // namespace

Night_Reward Get_Night_Reward(Type_Mode_Gameplay mode, Status_Win_Lose status, bool is_First_Win) {
    const bool is_Challenge = mode == Type_Mode_Gameplay::Challenge;
    const bool killed_All = status == Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire;
    if (!killed_All && status != Status_Win_Lose::Player_Mode_Win_Out_Of_Time) {
        // The bonus line reads the consolation too; only a first win's bonus is brought home.
        return {is_Challenge ? 0 : kConsolationGems, kConsolationBlood, kConsolationBlood};
    }

    const int for_Kills = killed_All ? kKillAllBlood : 0;
    const int blood = Scale_With_Level(kNightBlood) + for_Kills;
    if (!is_First_Win) return {.blood = blood};
    const int factor = is_Challenge ? kChallengeFactor : 1;
    return {kFirstWinGems * factor, blood, Scale_With_Level(kFirstWinBlood) * factor + for_Kills};
}
