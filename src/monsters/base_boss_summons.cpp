// A monster's side of its bats.
#include "foundation/recycle_bin.h"
#include "match/data_prefap_in_game.h"
#include "monsters/boss_manager.h"
#include "monsters/kinds/boss_summon.h"

void Base_Boss::Spawn_Boss_Summon() {
    // Must come before front(), which is undefined on an empty list.
    if (Pos_Summon_Boss().empty() || !Has_Free_Summon_Slot()) return;
    // Freed slots join the back of the list, so the one free longest is used first: with 1 and 2
    // free, a returned 0 makes 1, 2, 0, and the next bat takes 1.
    const int slot = listBossSummonIndexHave.front();
    Object& slot_Point = *Pos_Summon_Boss().at(slot);

    const auto build = Data_Prefap_In_Game::Get_Prefap_Boss(Type_Player::Bat_Summoned_Boss_Of_Dracula);
    auto& bat = dynamic_cast<Boss_Summon&>(spawn(build, Recycle_Bin::Instance->object(), slot_Point.position()));
    AddBossSummon(bat, slot);
    bat.SetSummonBossDad(*this);
    bat.SetBossFollow(slot_Point);
    bat.Set_Type_Level(m_Type_Level);
    bat.Set_Level(level_Curr);
    bat.Set_Room_Attacking(m_Room_Attacking);
    // Added last, when parent, level and room are already set.
    Boss_Manager::Instance->Add_Boss(bat);
}

void Base_Boss::AddBossSummon(Boss_Summon& bossSummon, int index) {
    listBossSummon.push_back(bossSummon);
    bossSummon.Set_Slot(index);
    std::erase(listBossSummonIndexHave, index);
}

void Base_Boss::RemoveBossSummonThis(Boss_Summon& bossSummon) {
    // The slot returns only if the bat was still listed. Removing a bat twice would otherwise free
    // its slot twice, and two bats could share one point.
    if (std::erase(listBossSummon, Ref(bossSummon)) > 0) listBossSummonIndexHave.push_back(bossSummon.Get_Slot());
}

void Base_Boss::RemoveSummonedBoss() {
    if (!listBossSummon.empty()) RemoveAllBossSummon();
}

// They die as kills, however their parent died.
void Base_Boss::RemoveAllBossSummon() {
    For_Each_Summon([](Base_Boss& bat) { bat.Boss_Died(true); });
}

void Base_Boss::SetFollowSummonBoss() {
    for (const Ref<Boss_Summon>& bat : listBossSummon) {
        if (bat) bat->SetFollowBossParent();
    }
}

void Base_Boss::For_Each_Summon(const std::function<void(Base_Boss&)>& visit) {
    // Walks a copy, because a visit may change the list, as when a bat dies and is removed;
    // erasing from the vector being walked would invalidate the loop's iterators.
    for (const Ref<Boss_Summon>& bat : std::vector(listBossSummon)) {
        if (bat) visit(*bat);
    }
}
