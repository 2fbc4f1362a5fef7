/*
 * Builds a well advanced save by writing through DataSaved and Database, picks a settings file for
 * a launch, and checks that no balance has gone below 0. The save is made in steps that share one
 * random generator, and the wallet comes last, so its amounts stand whatever the steps before did
 * to them. The check changes nothing: it reads the balances kept at home and then, if a match has
 * its Player_Manager, the purse of each player slot. A balance below 0 is reported by throwing
 * Playtest_Failure, which ends the check at the first one found.
 */
#include "playtest/monkey/monkey_saves.h"

#include "engine/storage/files.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "playtest/playtest.h"
#include "screens/home/characters/character_growth.h"
#include "screens/home/hub/mode_unlocks.h"
#include "screens/home/perks/perk.h"

namespace {

void Finish_Lessons() {
    // All the setters in the list must have the same signature, or the loop has no single type to
    // deduce.
    for (const auto finish :
         {DataSaved::Set_Is_Complete_Tutorial, DataSaved::Set_Is_Complete_Tut_Fix_Door,
          DataSaved::Set_Is_Complete_Tut_Gift_In_Game, DataSaved::Set_Complete_Tut_Use_Item,
          DataSaved::Set_Complete_Tut_Use_Packback_Item, DataSaved::Set_Complete_Tut_Home_Shop_Item,
          DataSaved::Set_Complete_Tut_Home_Buy_Item_Door, DataSaved::Set_Complete_Tut_Home_Shop_Item_Repair,
          DataSaved::Set_Complete_Tut_Back_Shop, DataSaved::Set_Complete_Show_Tut_Chest}) {
        finish(true);
    }
    // One past Mission_7, so that mission counts as claimed along with those before it.
    DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_7) + 1);
}

void Win_Some_Nights(engine::Random& random) {
    const auto draw = [&random](Type_Mode_Gameplay mode, int least) {
        const int all = static_cast<int>(content().Get_Levels(mode).m_All_Level.size());
        // The draw runs to half as much again as there are levels and is then cut back, so that
        // finished modes are common. With 20 levels and a least of 0, about a third of the draws
        // come out as 20.
        return std::min(random.range(least, all + all / 2), all);
    };
    // The least number of wins here is what opens the challenge mode, whose own wins are drawn
    // next. The draw is made once, in the loop's first clause, and not on each pass.
    for (int level = 0, won = draw(Type_Mode_Gameplay::Story, Mode_Unlocks::kChallengeNight); level < won; ++level) {
        DataSaved::Set_Current_Loading_Level(level);
        DataSaved::Set_Level_Complete(level);
    }
    for (int level = 0, won = draw(Type_Mode_Gameplay::Challenge, 0); level < won; ++level) {
        DataSaved::Set_Level_Complete_Mode_Challenge(level);
    }
    // This mode is advanced one unlock at a time, so only the number of wins matters.
    for (int won = draw(Type_Mode_Gameplay::Story_Level, 0); won > 0; --won) {
        Database::instance->Increase_Unlock_Level_Story();
    }
}

void Grow_A_Character(engine::Random& random) {
    const Type_Character character = random.pick(kAllCharacters);
    DataSaved::Set_Skin_Character_Bought(character, true);
    DataSaved::Set_Skin_Character_Equipped(character);
    DataSaved::Set_Is_Show_Star_Lv_SKin(character, Character_Growth::kStars, false);
    // Character_Growth is built after the stars have been saved, so the cap is asked for with all
    // of them in place.
    DataSaved::Set_Is_Show_Lv_Rank_SKin(character, Character_Growth(character).Level_Cap(), false);
    DataSaved::Set_Is_Unlock_Skill_2(character, true);
    DataSaved::Set_Is_Unlock_Skill_3(character, true);
}

void Buy_Some_Perks(engine::Random& random) {
    for (const Type_Money currency : {Type_Money::Money, Type_Money::Coin}) {
        const auto track = Perk::Get_Track(currency);
        // Perks are bought from the front of the track without gaps. The count may equal the
        // track's size but must not pass it, since it bounds the index below.
        const int count = random.range(0, static_cast<int>(track.size()) + 1);
        for (int i = 0; i < count; ++i) track[i].Buy();
    }
}

// Some fortunes are small enough to run out.
void Fill_Wallet(engine::Random& random) {
    constexpr int kCards = 2000, kOfEachItem = 3;
    // A power of two, so modest fortunes are as likely as huge ones: 10 gives 1,024 and 20 gives
    // 1,048,576. Both currencies get the same amount.
    const int fortune = 1 << random.range(10, 22);
    DataSaved::Set_Coin(fortune, false);
    DataSaved::Set_Money(fortune, false);
    for (const Type_Character character : kAllCharacters) DataSaved::Set_Card_Character(kCards, character, false);
    for (const auto& [booster, name] : kEnumMembers<Type_Item_Support>) {
        DataSaved::Set_Sum_Item_Support(booster, kOfEachItem);
    }
    for (const auto& [rank, name] : kEnumMembers<Type_Key_Chest_Rank>) {
        DataSaved::Set_Key_Card_Character(rank, kOfEachItem);
    }
    for (const Type_Turret device : content().shop_Devices.m_All_Turret) {
        DataSaved::Set_Sum_Item_Shop_Turret(device, kOfEachItem);
    }
}

void Require_Not_Negative(int balance, std::string_view what, std::string_view whose = {}) {
    // A balance of exactly 0 passes. A purse at -3 would read "negative balance: -3 gold
    // Player_1".
    if (balance < 0) throw Playtest_Failure(fmt::format("negative balance: {} {} {}", balance, what, whose));
}

// Kind is deduced from the getter passed in, so a new kind of balance needs only a getter that
// takes its enum. Every member of the enum is asked for.
template <Named_Enum Kind>
void Require_None_Negative(int (*balance)(Kind), std::string_view what) {
    for (const auto& [kind, name] : kEnumMembers<Kind>) Require_Not_Negative(balance(kind), what, name);
}

}  // namespace

void Make_Save_Rich(engine::Random& random) {
    // The steps draw from the generator in this order, so moving one or adding a draw gives a
    // different save for the same seed.
    Finish_Lessons();
    Win_Some_Nights(random);
    Grow_A_Character(random);
    Buy_Some_Perks(random);
    Fill_Wallet(random);
}

std::string Vary_Settings(engine::Random& random) {
    // Four of the eight entries are empty objects, so half of the draws leave the settings at
    // their defaults.
    static constexpr auto kVariants = std::to_array<std::string_view>(
        {"{}", "{}", "{}", "{}", R"({"online": false})",
         R"({"root": {"test_mode": true}, "test": {"monster_ai": "Line_Up", "auto_sleep": false}})",
         R"({"root": {"test_mode": true}, "test": {"monster_ai": "AI_ATK", "monster_attack_timing": true}})",
         R"({"root": {"test_mode": true}, "test": {"level_variant": "Hard", "very_hard_levels": true}})"});
    const std::string_view variant = random.pick(kVariants);
    // Written even for an empty object, so that a variant from an earlier launch does not linger.
    engine::replace_file(app().config().config_dir / "settings.json", variant);
    return std::string(variant);
}

void Require_No_Debts() {
    // The labels are not the getters' names: here Coin is reported as gems and Money as blood,
    // while in a match Coin is gold and Energy is power.
    Require_Not_Negative(DataSaved::Get_Sum_Coin(), "gems");
    Require_Not_Negative(DataSaved::Get_Sum_Money(), "blood");
    Require_Not_Negative(DataSaved::Get_Sum_Energy(), "energy");
    Require_None_Negative(DataSaved::Get_Sum_Key_Card_Character, "keys");
    Require_None_Negative(DataSaved::Get_Sum_Card_Character, "cards");
    Require_None_Negative(DataSaved::Get_Sum_Item_Support, "boosters");
    Require_None_Negative(DataSaved::Get_Sum_Item_Shop_Turret, "in the backpack");
    // With no match there are no purses, and the check ends with the balances at home.
    if (!Player_Manager::Instance) return;
    for (const Type_Player slot : kAllPlayerSlots) {
        if (const Ref<Data_Player> purse = Player_Manager::Instance->Get_Data_Player(slot)) {
            Require_Not_Negative(purse->Get_Sum_Coin(), "gold", Enum_Name(slot));
            Require_Not_Negative(purse->Get_Sum_Energy(), "power", Enum_Name(slot));
        }
    }
}

std::string Describe_Night() {
    // Gives, for example, "Story Player_Mode_Win_Out_Of_Time".
    return fmt::format("{} {}", Enum_Name(DataSaved::Get_Type_Mode_Gameplay_Playing()),
                       Enum_Name(Database::instance->GetStatusWinLose()));
}
