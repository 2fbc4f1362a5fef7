// The part of DataSaved that counts what the player owns: currencies, energy, keys, boosters, devices and perks.
#pragma once

#include "foundation/data/device_types.h"
#include "foundation/data/home_types.h"
#include "foundation/data/perk_types.h"
#include "foundation/save/saved_value.h"

// Static wrappers over the constants at the bottom, so no object is needed and no amount is cached
// here. A Saved_Balance carries a channel and can announce a change; a plain Saved or a Saved_Date
// changes silently. The notice itself is just true, without the amount, so a listener has to read
// the balance again through the getter.
class Saved_Wallet {
public:
    // "Coin" means gems.
    static int Get_Sum_Coin() { return kGems.Get(); }
    // Stores the value as given, without limits. With isNotify false, listeners hear nothing until
    // Notify_Data_Coin_Change is called, which lets several changes share one notice.
    static void Set_Coin(int value, bool isNotify) { kGems.Set(value, isNotify); }
    // An amount of 0 or less is dropped without a notice, even when isNotify is true. A sum too
    // large for an int stops at the largest int.
    static void Increase_Coin(int value, bool isNotify) { kGems.Increase(value, isNotify); }
    // The flag is ignored because Decrease notifies in either case. Spending 50 out of 30 leaves 0
    // and reports no failure, so the caller has to compare the balance first.
    static void Decrease_Coin(int value, bool /*isNotify*/) { kGems.Decrease(value); }
    static void Notify_Data_Coin_Change() { kGems.Notify(); }

    // "Money" means blood.
    static int Get_Sum_Money() { return kBlood.Get(); }
    static void Set_Money(int value, bool isNotify) { kBlood.Set(value, isNotify); }
    static void Increase_Money(int value, bool isNotify) { kBlood.Increase(value, isNotify); }
    static void Decrease_Money(int value, bool /*isNotify*/) { kBlood.Decrease(value); }
    static void Notify_Data_Money_Change() { kBlood.Notify(); }

    static int Get_Sum_Energy() { return kEnergy.Get(); }
    // Writes the number alone. Neither the maximum nor the full flag is consulted, so a caller
    // that moves the meter across the maximum has to set the flag as well.
    static void Set_Energy(int value, bool isNotify) { kEnergy.Set(value, isNotify); }
    static void Notify_Data_Energy_Change() { kEnergy.Notify(); }
    // Stops at the maximum, and leaves alone a meter that rewards have pushed above it.
    static void Increase_Energy(int value, bool isNotify);
    // May pass the maximum: with a maximum of 10, 8 plus 5 gives 13, and the full flag is set
    // because 13 is at least 10.
    static void Force_Increase_Energy(int value, bool isNotify);
    static void Decrease_Energy(int value, bool isNotify);
    static bool Get_Is_Full_Energy() { return kEnergyFull.Get(); }
    static void Set_Is_Full_Energy(bool value) { kEnergyFull.Set(value); }
    // Decrease_Energy does not consult this flag and subtracts all the same, so the caller decides
    // whether to spend.
    static bool Get_Is_Energy_Infinity() { return kEnergyUnlimited.Get(); }
    static void Set_Is_Energy_Infinity(bool value) { kEnergyUnlimited.Set(value); }
    static DateTime Get_Last_Time_Claim_Energy() { return kEnergyRefillStart.Get(); }
    static void Set_Last_Time_Claim_Energy(DateTime date) { kEnergyRefillStart.Set(date); }
    // Erases the stamp instead of writing one, so the next read falls back to MyExtensions::Today.
    static void Reset_Last_Time_Claim_Energy() { kEnergyRefillStart.Remove(); }

    // The gold and power in the match's gift box.
    static int Get_Coin_In_Game() { return kGiftGold.Get(); }
    // The gift box has no decrease, so this setter is the way to empty it.
    static void Set_Coin_In_Game(int value, bool isNotify) { kGiftGold.Set(value, isNotify); }
    static void Increase_Coin_In_Game(int value, bool isNotify) { kGiftGold.Increase(value, isNotify); }
    static void Notify_Data_Coin_In_Game_Change() { kGiftGold.Notify(); }
    static int Get_Energy_In_Game() { return kGiftPower.Get(); }
    static void Set_Energy_In_Game(int value, bool isNotify) { kGiftPower.Set(value, isNotify); }
    static void Increase_Energy_In_Game(int value, bool isNotify) { kGiftPower.Increase(value, isNotify); }
    static void Notify_Data_Energy_In_Game_Change() { kGiftPower.Notify(); }

    // The last match's reward, waiting to be credited at home.
    static int Get_Coin_Reward_In_Game() { return kPendingGems.Get(); }
    // Replaces the waiting amount instead of adding to it. Neither the amounts nor the two flags
    // below touch kGems or kBlood; crediting them is a separate step for the caller.
    static void Set_Coin_Reward_In_Game(int value) { kPendingGems.Set(value); }
    static int Get_Blood_Reward_In_Game() { return kPendingBlood.Get(); }
    static void Set_Blood_Reward_In_Game(int value) { kPendingBlood.Set(value); }
    static bool Get_Is_Collecting_Reward() { return kRewardPending.Get(); }
    static void Set_Is_Collecting_Reward(bool value) { kRewardPending.Set(value); }
    static bool Get_Is_Win_Game() { return kRewardFromWin.Get(); }
    static void Set_Is_Win_Game(bool value) { kRewardFromWin.Set(value); }

    // Chest keys, and the wait for the daily free one.
    static int Get_Sum_Key_Card_Character(Type_Key_Chest_Rank rank) { return kKeys.Get(rank); }
    static void Set_Key_Card_Character(Type_Key_Chest_Rank rank, int value) { kKeys.Set(rank, value); }
    // Unlike Increase on a balance, Add applies a negative delta too. Keys have no channel, so a
    // change is not announced.
    static void Increase_Sum_Key_Card_Character(Type_Key_Chest_Rank rank, int delta) { kKeys.Add(rank, delta); }
    static void Decrease_Sum_Key_Card_Character(Type_Key_Chest_Rank rank, int delta) { kKeys.Take(rank, delta); }
    static bool Get_Is_Full_Time_KEY() { return kFreeKeyReady.Get(); }
    static void Set_Is_Full_Time_KEY(bool value) { kFreeKeyReady.Set(value); }
    static DateTime Get_Last_Time_Key_Card() { return kFreeKeyWaitStart.Get(); }
    static void Set_Last_Time_Key_Card(DateTime date) { kFreeKeyWaitStart.Set(date); }
    // With the stamp gone, Get_Last_Time_Key_Card returns the current moment on each read, so the
    // elapsed wait measures about zero until a start is set.
    static void Reset_Last_Time_Key_Card() { kFreeKeyWaitStart.Remove(); }
    static bool Get_Is_Show_Time() { return kFreeKeyTimerShown.Get(); }
    static void Set_Is_Show_Time(bool value) { kFreeKeyTimerShown.Set(value); }

    static int Get_Data_Common_Chest_Remaining() { return kCommonChests.Get(); }
    // Passes false, so a new count stays unannounced until the notify method below is called. The
    // decrease announces itself.
    static void Set_Data_Common_Chest_Remaining(int value) { kCommonChests.Set(value, false); }
    static void Decrease_Data_Common_Chest_Remaining(int delta) { kCommonChests.Decrease(delta); }
    static void Notify_Data_Common_Chest_Remainning() { kCommonChests.Notify(); }

    // Boosters.
    static int Get_Sum_Item_Support(Type_Item_Support booster) { return kBoosters.Get(booster); }
    static void Set_Sum_Item_Support(Type_Item_Support booster, int value) { kBoosters.Set(booster, value); }
    static void Increase_Sum_Item_Support(Type_Item_Support booster, int delta) { kBoosters.Add(booster, delta); }
    static void Decrease_Sum_Item_Support(Type_Item_Support booster, int delta) { kBoosters.Take(booster, delta); }

    // Backpack devices. Alone among the counts, this one may go below 0.
    static int Get_Sum_Item_Shop_Turret(Type_Turret device) { return kBackpack.Get(device); }
    static void Set_Sum_Item_Shop_Turret(Type_Turret device, int value) { kBackpack.Set(device, value); }
    static void Increase_Sum_Item_Shop_Turret(Type_Turret device, int delta) { kBackpack.Add(device, delta); }
    // Add with a negated delta has no floor at 0, where Take would stop: 1 minus 3 is stored as
    // -2.
    static void Decrease_Sum_Item_Shop_Turret(Type_Turret device, int delta) { kBackpack.Add(device, -delta); }

    // Perks of the blood track and of the gem track, and how far along each the player is.
    static bool Get_Unlock_Skill_Tree_Player(Type_Skill_Tree perk) { return kPerk.Get(perk); }
    // The flags and the progress numbers lie under separate keys, and setting one leaves the other
    // as it was.
    static void Set_Unlock_Skill_Tree_Player(Type_Skill_Tree perk, bool value) { kPerk.Set(perk, value); }
    static bool Get_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem perk) { return kGemPerk.Get(perk); }
    static void Set_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem perk, bool value) { kGemPerk.Set(perk, value); }
    static int Get_Data_Id_Tree_Unlock() { return kPerkProgress.Get(); }
    static void Set_Data_Id_Tree_Unlock(int value) { kPerkProgress.Set(value); }
    static int Get_Data_Id_Gem_Unlock() { return kGemPerkProgress.Get(); }
    static void Set_Data_Id_Gem_Unlock(int value) { kGemPerkProgress.Set(value); }

private:
    // These key strings are part of the save format. Changing one, even its odd spelling or a
    // space, leaves the value already stored out of reach, and the default is read instead.
    static constexpr Saved_Balance<> kGems{"key_coin", &Saved_Channels::m_Live_Data_Coin_Change};
    static constexpr Saved_Balance<> kBlood{"key_Money", &Saved_Channels::m_Live_Data_Blood_Change};
    static constexpr Saved_Balance<> kEnergy{"key_Energy", &Saved_Channels::m_Live_Data_Energy_Change, 10};
    // True by default, so on a new save the first Decrease_Energy finds the meter full and starts
    // the refill clock.
    static constexpr Saved<bool> kEnergyFull{"KEY_Is_Full_Energy", true};
    static constexpr Saved<bool> kEnergyUnlimited{"KEY_Is_Energy_Infinity"};
    static constexpr Saved_Date kEnergyRefillStart{"KEY_Last_Time_Claim_Energy", MyExtensions::Today};
    static constexpr Saved_Balance<> kGiftGold{"Key_Coin_In_Game", &Saved_Channels::m_Live_Data_Coin_In_Game_Change};
    static constexpr Saved_Balance<> kGiftPower{"Key_Energy_In_Game",
                                                &Saved_Channels::m_Live_Data_Energy_In_Game_Change};
    static constexpr Saved<int> kPendingGems{"KEY_Coin_Reward_In_Game"};
    static constexpr Saved<int> kPendingBlood{"KEY_Blood_Reward_In_Game"};
    static constexpr Saved<bool> kRewardPending{"KEY_Is_Collecting_Reward"};
    static constexpr Saved<bool> kRewardFromWin{"KEY_Is_Win_Game"};
    // The rank's name follows this key with no separator, while the booster, device and perk keys
    // bring their own underscore. Enum names are part of the stored key, so renaming a member
    // loses sight of its saved value.
    static constexpr Saved<int, Type_Key_Chest_Rank> kKeys{"KEY_Chest_Currency_Unit"};
    static constexpr Saved<bool> kFreeKeyReady{"KEY_Is_Full_Time Key"};
    static constexpr Saved_Date kFreeKeyWaitStart{"KEY_Last_Time_Key_Card", MyExtensions::Now};
    static constexpr Saved<bool> kFreeKeyTimerShown{"Key_Get_Is_Show_Time"};
    static constexpr Saved_Balance<> kCommonChests{"KEY_Data_Common_Chest_Remaining",
                                                   &Saved_Channels::m_Live_Data_Common_Chest_Remainning, 3};
    // An untouched booster reads as 1, so adding 2 to it stores 3.
    static constexpr Saved<int, Type_Item_Support> kBoosters{"KEY_Sum_Item_Support_", 1};
    static constexpr Saved<int, Type_Turret> kBackpack{"KEY_Sum_Item_Shop_Turret_"};
    static constexpr Saved<bool, Type_Skill_Tree> kPerk{"KEY_Unlock_Skill_Tree_Player_"};
    static constexpr Saved<bool, Type_Skill_Tree_Gem> kGemPerk{"KEY_Unlock_Skill_Tree_Gem_Player_"};
    static constexpr Saved<int> kPerkProgress{"KEY_Data_Id_Tree_Unlock"};
    static constexpr Saved<int> kGemPerkProgress{"KEY_Data_Id_Gem_Unlock"};
};
