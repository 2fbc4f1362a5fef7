/*
 * Brings the save to the state an account would have before a given night. For an earned account
 * it goes through the earlier nights one by one, adds each reward and spends at once, with
 * Choose_Home_Purchase naming one purchase at a time until it finds none. For a max account it
 * grants perks and a fully grown character directly. Progress is held in DataSaved alone, so each
 * choice sees the result of the purchase before it.
 */
#include "playtest/players/account.h"

#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "screens/home/characters/character_growth.h"
#include "screens/home/hub/mode_unlocks.h"
#include "screens/home/shop/wallet.h"
#include "screens/match/result/night_reward.h"
#include "screens/match/result/ui_reward_mission_complete.h"

namespace {

// The only character that Choose_Home_Purchase ever hires.
constexpr Type_Character kBestForBlood = Type_Character::Vampire_Hunter;
constexpr Type_Character kBestOfAll = Type_Character::Calida;

Model_Type_Money Price_Of(Type_Character character) {
    const Data_Info_Character& info = content().characters.Get_Data_Info_Character(character);
    return {info.price, info.type_Money};
}

std::optional<Perk> Next_Open_Perk(Type_Money currency) {
    for (const Perk& perk : Perk::Get_Track(currency)) {
        // Only the first perk not yet bought counts. If it is still closed the result is empty,
        // just as when the track is finished.
        if (!perk.Is_Bought()) return perk.Is_Open() ? std::optional(perk) : std::nullopt;
    }
    return {};
}

void Own_And_Equip(Type_Character character) {
    DataSaved::Set_Skin_Character_Bought(character, true);
    DataSaved::Set_Skin_Character_Equipped(character);
}

void Spend() {
    // Each purchase has to change the save, by paying or by marking something as owned, or the
    // same one would be chosen for ever.
    while (const std::optional<Home_Purchase> purchase = Choose_Home_Purchase()) {
        if (const Perk* perk = std::get_if<Perk>(&*purchase)) {
            perk->Buy();
        } else if (const Hire* hire = std::get_if<Hire>(&*purchase)) {
            Wallet::Try_Pay(Price_Of(hire->character));
            Own_And_Equip(hire->character);
        } else {
            const Type_Character character = DataSaved::Get_Skin_Character_Equipped();
            // The price has to be read and paid before the level goes up, because Next_Price
            // follows the current level. Choose_Home_Purchase has already checked that it can be
            // paid.
            Wallet::Try_Pay(Character_Growth(character).Next_Price());
            DataSaved::Increase_Lv_SKin_Character(1, character, false);
        }
    }
}

void Win_Nights(const Track& track, int count) {
    for (int level = 0; level < count; ++level) {
        // Only main nights are recorded as won. On the other tracks a win brings its reward and
        // nothing else.
        if (track.mode == Type_Mode_Gameplay::Story) {
            DataSaved::Set_Current_Loading_Level(level);
            DataSaved::Set_Level_Complete(level);
            if (level == 0) DataSaved::Increase_Coin(UI_Reward_Mission_Complete::kGems, false);
        }
        const Night_Reward reward = Get_Night_Reward(track.mode, Status_Win_Lose::Player_Mode_Win_Out_Of_Time, true);
        DataSaved::Increase_Coin(reward.gems, false);
        DataSaved::Increase_Money(reward.blood + reward.first_Win_Blood, false);
        // Spending after every night, and not once at the end, makes the purchases follow the
        // order in which the money came in.
        Spend();
    }
}

int Main_Nights_Won_Before(const Track& track, int night) {
    switch (track.mode) {
        case Type_Mode_Gameplay::Challenge:
            // Nights count from 1. Were kChallengeNight 5, night 2 would need 4 main wins and
            // night 7 would have 7.
            return std::max(night, Mode_Unlocks::kChallengeNight - 1);
        case Type_Mode_Gameplay::Story_Level:
            // The first night of the story track comes after kStoryNight - 1 main wins, and each
            // later one adds a win. The hard track has the whole main track behind it.
            return track.is_Hard ? kMainTrack.Count_Nights() : night + Mode_Unlocks::kStoryNight - 2;
        default:
            return night - 1;
    }
}

void Earn(const Track& track, int night) {
    Win_Nights(kMainTrack, Main_Nights_Won_Before(track, night));
    if (track.is_Hard) Win_Nights(kStoryTrack, kStoryTrack.Count_Nights());
    // For the main track the first call has already won these nights, and a second pass would pay
    // for them twice.
    if (track.mode != Type_Mode_Gameplay::Story) Win_Nights(track, night - 1);
}

void Grant_Everything() {
    for (const Type_Money currency : {Type_Money::Money, Type_Money::Coin}) {
        for (const Perk& perk : Perk::Get_Track(currency)) perk.Buy();
    }
    Own_And_Equip(kBestOfAll);
    DataSaved::Set_Is_Show_Star_Lv_SKin(kBestOfAll, Character_Growth::kStars, false);
    DataSaved::Set_Is_Show_Lv_Rank_SKin(kBestOfAll, Character_Growth(kBestOfAll).Level_Cap(), false);
    DataSaved::Set_Is_Unlock_Skill_2(kBestOfAll, true);
    DataSaved::Set_Is_Unlock_Skill_3(kBestOfAll, true);
}

}  // namespace

// Levels are cheap and perks are the most for the price, so a better character waits until no perk does.
std::optional<Home_Purchase> Choose_Home_Purchase() {
    const Character_Growth growth(DataSaved::Get_Skin_Character_Equipped());
    // At a star boundary levelling stops, and the money is free for perks.
    if (!growth.Is_Max() && !growth.Is_Star_Boundary() && Wallet::Can_Pay(growth.Next_Price())) return Level_Up{};
    if (const std::optional<Perk> perk = Next_Open_Perk(Type_Money::Coin); perk && perk->Can_Afford()) return *perk;
    if (const std::optional<Perk> perk = Next_Open_Perk(Type_Money::Money)) {
        // An open perk that is still too dear ends the choice, so the money is saved for it and
        // not spent on the hire below. The Coin perk above does not block in this way.
        return perk->Can_Afford() ? std::optional<Home_Purchase>(*perk) : std::nullopt;
    }
    if (!DataSaved::Get_Skin_Character_Bought(kBestForBlood) && Wallet::Can_Pay(Price_Of(kBestForBlood)))
        return Hire{kBestForBlood};
    return {};
}

void Set_Up_Account(Account account, const Track& track, int night) {
    // Any other account leaves the save as it is.
    if (account == Account::earned) Earn(track, night);
    if (account == Account::max) Grant_Everything();
}
