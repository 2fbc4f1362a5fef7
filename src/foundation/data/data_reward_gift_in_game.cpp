#include "foundation/data/data_reward_gift_in_game.h"

#include "engine/core/random.h"

namespace {

// The first entry at which the running sum of rates passes the roll, or -1.
int Index_At(const std::vector<Model_Rate_Reward>& data, int roll) {
    for (int index = 0; index < std::ssize(data); ++index) {
        roll -= data[index].rate;
        if (roll < 0) return index;
    }
    return -1;
}

}  // namespace

std::optional<Model_Rate_Reward> Data_Reward_Gift_in_Game::Get_Random_Reward() const {
    const int index = Index_At(m_All_Item, static_cast<int>(engine::random().range(0.f, 99.f)));
    return index >= 0 ? std::optional(m_All_Item[index]) : std::nullopt;
}

std::vector<Model_Rate_Reward> Data_Reward_Gift_in_Game::Get_Random_Reward(int max_Random,
                                                                           const Model_Rate_Reward& exception) const {
    std::vector<Model_Rate_Reward> left = m_All_Item;
    std::erase_if(left, [&](const Model_Rate_Reward& item) { return item.type_Turret == exception.type_Turret; });
    std::vector<Model_Rate_Reward> picks;
    while (std::ssize(picks) < max_Random) {
        const int index = Get_Random_Reward(left);
        if (index < 0) break;
        picks.push_back(left[index]);
        left.erase(left.begin() + index);
    }
    return picks;
}

int Data_Reward_Gift_in_Game::Get_Random_Reward(const std::vector<Model_Rate_Reward>& data) {
    return Index_At(data, engine::random().range(0, Get_Max_Rate(data)));
}

int Data_Reward_Gift_in_Game::Get_Max_Rate(const std::vector<Model_Rate_Reward>& data) {
    int sum = 0;
    for (const Model_Rate_Reward& item : data) sum += item.rate;
    return sum;
}
