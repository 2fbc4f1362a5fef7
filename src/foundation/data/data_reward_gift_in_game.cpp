/*
 * Picks match gifts by weight, taking each entry's rate off a roll until it drops below zero. The
 * single pick rolls on a fixed percent scale, while the multiple pick rolls on the total of what
 * is left, so its odds adjust as entries are removed.
 */
#include "foundation/data/data_reward_gift_in_game.h"

#include "engine/core/random.h"

namespace {

// The first entry at which the running sum of rates passes the roll, or -1.
int Index_At(const std::vector<Model_Rate_Reward>& data, int roll) {
    // With rates 50, 30 and 20, a roll of 65 becomes 15 and then -15, giving index 1. An entry
    // with rate 0 is never chosen.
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
    // Compares the kind alone, so entries of that kind are refused at every level.
    const auto is_Excepted = [&exception](const Model_Rate_Reward& item) {
        return item.type_Turret == exception.type_Turret;
    };
    // Drawing again ends only while an entry of another kind still has a chance.
    const auto can_Be_Drawn = [&is_Excepted](const Model_Rate_Reward& item) {
        return item.rate > 0 && !is_Excepted(item);
    };
    // Works on a copy, so removing picks leaves the table whole for later calls.
    std::vector<Model_Rate_Reward> left = m_All_Item;
    std::vector<Model_Rate_Reward> picks;
    for (int pass = 0; pass < max_Random && std::ranges::any_of(left, can_Be_Drawn); ++pass) {
        int index = -1;
        do {
            index = Get_Random_Reward(left);
        } while (index >= 0 && is_Excepted(left[index]));
        if (index < 0) continue;
        // Copied out before the erase, which moves the next entry into this index.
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
    // Once the 30 is taken from 50, 30 and 20, the next roll is made against 70.
    for (const Model_Rate_Reward& item : data) sum += item.rate;
    return sum;
}
