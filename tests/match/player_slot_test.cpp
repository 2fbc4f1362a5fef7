// A player slot's match state between nights.
#include "match/players/data_player.h"
#include "support/game_test.h"

namespace {

using PlayerSlot = FoundationTest;

TEST_F(PlayerSlot, ANewNightClearsItAndSendsOnlyTheNoticesThatSayWhatWasCleared) {
    Data_Player& slot = Data_Player::Of_Slot(Type_Player::Player_3);
    // Coins, garlic and a turret are set before listening starts, so notices from this set-up
    // cannot land in the list.
    slot.sum_Coin = 40;
    slot.Increase_Sum_Garlic_Builded();
    slot.Add_Turret(7, {7, Type_Turret::Garlic, 2});

    const std::pair<std::string_view, Bool_Global_Variable&> channels[] = {
        {"attacking", slot.m_Live_Data_Attacking},
        {"door attacked", slot.m_Live_Data_Attacking_Door},
        {"die", slot.m_Live_Data_Die},
        {"enter room", slot.m_Live_Data_Enter_Room},
        {"coin", slot.live_Data_Coin_Change},
        {"energy", slot.live_Data_Energy_Change},
        {"turret count", slot.m_Live_Data_Sum_Turret_Change},
        {"garlic", slot.m_Live_Data_Garlic_Change},
        {"skill 2", slot.m_Live_Data_Active_Skill_2},
        {"door protect", slot.m_Live_Data_Item_Support_Door_Protect_Change},
        {"stun", slot.m_Live_Data_Item_Support_Stun_Change},
        {"speed", slot.m_Live_Data_Item_Support_Speed_X2_Change},
        {"meteorite", slot.m_Live_Data_Item_Support_Meteorite_Change},
        {"money", slot.m_Live_Data_Item_Support_Money_X2_Change},
        {"meteorite ready", slot.m_Live_Data_Check_Can_Active_Meteorite},
        {"shield", slot.m_Live_Data_Item_Safeguard_Door_Shield_Change},
    };
    std::vector<std::string_view> heard;
    // The name is captured by value because the binding ends with each pass, while the list is
    // captured by reference and outlives the reset below.
    for (const auto& [name, channel] : channels)
        channel.OnValueChanged.connect(app(), [&, name] { heard.push_back(name); });

    slot.Reset_Data();
    // ElementsAre checks order and count as well as names. Eleven of the sixteen channels are
    // heard; attacking, door attacked, turret count, garlic and skill 2 must stay silent.
    EXPECT_THAT(heard, testing::ElementsAre("die", "enter room", "coin", "energy", "meteorite", "door protect", "speed",
                                            "money", "stun", "meteorite ready", "shield"));
    EXPECT_EQ(slot.Get_Sum_Coin(), 0);
    // The garlic count is back to 0 and the turret is gone although their channels said nothing,
    // so a listener on those does not learn of the reset.
    EXPECT_EQ(slot.Get_Sum_Garlic_Builded(), 0);
    EXPECT_FALSE(slot.Check_Has_Turret(Type_Turret::Garlic));
}

}  // namespace
