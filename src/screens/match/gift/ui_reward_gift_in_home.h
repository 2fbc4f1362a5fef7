// Opens the gift box: a device, gold or power. Early in the night the amounts are fixed; later the gift pays, once
// more, all that gifts have ever paid.
#pragma once

#include <optional>

#include "engine/graphics/sprite.h"
#include "foundation/base_ui.h"
#include "foundation/data/data_reward_gift_in_game.h"

class UI_Reward_Gift_In_Home final : public Base_UI {
public:
    static UI_Reward_Gift_In_Home& Build(Object& object);

    void _Btn_Claim_OnClick();
    // Draws from this match's table. An entry that names a transfer is given once, and leaves its weight to that kind.
    std::optional<Model_Rate_Reward> Get_Random_Reward();
    // -1 when the table has no such entry.
    int Find_Index_Ratio(Type_Turret kind) const;

private:
    void OnReadyOpenUI() override;

    void Init_Data();
    Type_Turret Choose_Coin_Or_Energy() const;
    void Show_Reward() const;
    void Show_UI_Reward_Coin() const;
    void Show_UI_Reward_Energy() const;
    std::string Amount_Text(int amount) const;
    void Show(Sprite icon, std::string_view amount) const;

    Sprite m_Sprite_Reward_Coin, m_Sprite_Reward_Energy;
    Ref<Image> m_Icon_Reward;
    Ref<Label> m_Txt_Amount_Reward;

    const Data_Reward_Gift_in_Game* m_Table = nullptr;  // that m_All_Ratios began as
    Data_Reward_Gift_in_Game m_All_Ratios;
    int m_Time_Break_Point = 300;  // the second of the night from which it is late
    bool m_Is_Prev_5_Minutes = true;
    int m_Curr_Sum_Coin = 0;
    int m_Curr_Sum_Energy = 0;
    Model_Rate_Reward m_Curr_Reward;
};
