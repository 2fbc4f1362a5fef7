// The part of DataSaved that remembers which lessons the player has had.
#pragma once

#include "foundation/save/saved_value.h"

// Remembers lessons as independent saved flags, with two exceptions that carry a number: the step
// of the first night and the stage of the chest lesson. The step can be announced on a channel, so
// that screens react when it moves. No flag depends on another here, and finishing one lesson does
// not mark or start the next; callers keep that order.
class Saved_Tutorials {
public:
    // The first night. It reads as complete while tutorials are switched off.
    static bool Get_Is_Complete_Tutorial();
    // Saves the flag even while tutorials are off, and the value shows again once they are
    // switched on.
    static void Set_Is_Complete_Tutorial(bool value) { kFirstNight.Set(value); }
    static int Get_Index_Claimed_Mission_Tutorial() { return kStep.Get(); }
    // Changes the step silently. Call the notify method below when listeners must learn of it.
    static void Set_Index_Claimed_Mission_Tutorial(int value) { kStep.Set(value, false); }
    // Moves on by one and announces it in the same call, so no extra notification is needed.
    static void Increase_Index_Claimed_Mission_Tutorial() { kStep.Increase(1, true); }
    static void Notify_Data_Index_Claimed_Mission_Tutorial_Change() { kStep.Notify(); }
    static void Notify_Data_Can_Build_Crucific_Tutorial_Change(bool value) {
        // Goes straight to the channel and saves nothing, so this permission has to be sent again
        // in a new run.
        saved_channels().m_Live_Data_Can_Build_Crucific_Tutorial.Set_Value(value);
    }
    static bool Get_Is_Free_First_Play() { return kFirstMatchFree.Get(); }
    // Must be set to false once the free match is used, as the value starts as true.
    static void Set_Is_Free_First_Play(bool value) { kFirstMatchFree.Set(value); }

    // Later lessons in a match.
    static bool Get_Is_Complete_Tut_Fix_Door() { return kFixDoor.Get(); }
    static void Set_Is_Complete_Tut_Fix_Door(bool value) { kFixDoor.Set(value); }
    static bool Get_Is_Complete_Tut_Gift_In_Game() { return kGiftBox.Get(); }
    static void Set_Is_Complete_Tut_Gift_In_Game(bool value) { kGiftBox.Set(value); }
    static bool Get_Complete_Tut_Use_Item() { return kBooster.Get(); }
    // Using an item and using the backpack are two lessons with two flags; setting this one leaves
    // the other open.
    static void Set_Complete_Tut_Use_Item(bool value) { kBooster.Set(value); }
    static bool Get_Complete_Tut_Use_Packback_Item() { return kBackpack.Get(); }
    static void Set_Complete_Tut_Use_Packback_Item(bool value) { kBackpack.Set(value); }

    // Lessons in the shop.
    static bool Get_Complete_Tut_Home_Shop_Item() { return kShop.Get(); }
    static void Set_Complete_Tut_Home_Shop_Item(bool value) { kShop.Set(value); }
    static bool Get_Complete_Tut_Home_Buy_Item_Door() { return kShopDoor.Get(); }
    // The door lesson is stored apart from the general shop lesson above, so each can be finished
    // alone.
    static void Set_Complete_Tut_Home_Buy_Item_Door(bool value) { kShopDoor.Set(value); }
    static bool Get_Complete_Tut_Home_Shop_Item_Repair() { return kShopRepair.Get(); }
    static void Set_Complete_Tut_Home_Shop_Item_Repair(bool value) { kShopRepair.Set(value); }
    static bool Get_Complete_Tut_Back_Shop() { return kLeaveShop.Get(); }
    static void Set_Complete_Tut_Back_Shop(bool value) { kLeaveShop.Set(value); }

    // The chest lesson. From stage 1 it can only go on to stage 2, whatever is asked.
    static int Get_Condition_Show_Tut_Chest() { return kChestStage.Get(); }
    // At stage 1 the argument is ignored: a request for 0 or for 1 saves 2. At any other stage the
    // request is saved as it is, so 0 can become 1, and 2 can go back to 0.
    static void Set_Condition_Show_Tut_Chest(int stage) { kChestStage.Set(kChestStage.Get() == 1 ? 2 : stage); }
    static bool Get_Complete_Show_Tut_Chest() { return kChest.Get(); }
    static void Set_Complete_Show_Tut_Chest(bool value) { kChest.Set(value); }
    static bool Get_Flag_Tut_Complete_Show_Tut_Chest() { return kChestFlag.Get(); }
    // A second flag beside the completion flag; neither setter touches the other, nor the stage.
    static void Set_Flag_Tut_Complete_Show_Tut_Chest(bool value) { kChestFlag.Set(value); }

private:
    static constexpr Saved<bool> kFirstNight{"KEY_Is_Complete_Tutorial"};
    // The step announces its changes on this channel, and it is the one value in the class that
    // does so.
    static constexpr Saved_Balance<> kStep{"KEY_Index_Claimed_Mission_Tutorial",
                                           &Saved_Channels::m_Live_Data_Index_Claimed_Mission_Tutorial};
    // The one flag here that starts as true: a new player's first match is free before anything is
    // saved.
    static constexpr Saved<bool> kFirstMatchFree{"KEY_Is_Free_First_Play", true};
    static constexpr Saved<bool> kFixDoor{"KEY_Is_Complete_Tut_Fix_Door"};
    static constexpr Saved<bool> kGiftBox{"KEY_Is_Complete_Tut_Gift_In_Game"};
    static constexpr Saved<bool> kBooster{"KEY_Complete_Tut_Use_Item"};
    static constexpr Saved<bool> kBackpack{"KEY_Complete_Tut_Use_Packback_Item"};
    // The key ends in _2, unlike the accessor's name. It must stay as it is for saved progress to
    // be found.
    static constexpr Saved<bool> kShop{"KEY_Complete_Tut_Home_Shop_Item_2"};
    static constexpr Saved<bool> kShopDoor{"KEY_Complete_Tut_Home_Buy_Item_Door"};
    static constexpr Saved<bool> kShopRepair{"KEY_Complete_Tut_Home_Shop_Item_Repair"};
    static constexpr Saved<bool> kLeaveShop{"KEY_Complete_Tut_Back_Shop_2"};
    // Holds a number and not a flag, since the chest lesson passes through stages.
    static constexpr Saved<int> kChestStage{"Key_Condition_Show_Tut_Chest"};
    static constexpr Saved<bool> kChest{"Key_Complete_Show_Tut_Chest"};
    static constexpr Saved<bool> kChestFlag{"Key_Flag_Tut_Complete_Show_Tut_Chest"};
};
