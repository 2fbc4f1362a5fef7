// The reward of the last night. It is credited as the notice shows, and only then shown flying into the counters, so
// quitting halfway loses nothing.
#pragma once

#include <array>

#include "foundation/base_ui.h"

class Canvas_Home;
class CoinEffect;

class UI_Notice_Collect_Reward final : public Base_UI {
public:
    static UI_Notice_Collect_Reward& Build(Object& object, const Canvas_Home& canvas, Object& experience_Bar);

    using Base_UI::Open_UI;
    // Forced energy may pass the maximum.
    void Open_UI(int total_Coin, int total_Blood, int energy, bool is_Force_Energy, int xp,
                 Action action_Close) override;
    void Close_UI() override;

private:
    enum Kind { kGems, kBlood, kEnergy, kExperience, kKindCount };

    struct Row {
        Ref<Object> layout;
        Ref<Label> text;
        Ref<CoinEffect> effect;
        int amount = 0;
        int previous = 0;  // the balance before the reward
    };

    void OnReadyOpenUI() override;

    void Credit();
    void Delay_Show_Coin_Effect();
    void End_Anim();

    std::array<Row, kKindCount> m_Rows;
    int m_Flights = 0;  // not yet landed
    bool m_Is_Force_Energy = false;
    Ref<Object> m_Band;
    Action m_Action_Close;
};
