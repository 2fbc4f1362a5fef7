// A computer player's plan: which kind of device to work on next, whether to buy or upgrade it, and when to move on to
// the next phase. The room carries it out.
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"

namespace {

constexpr int kUsualCap = 3;
constexpr int kLastPhase = 5;

// A computer player keeps buying these up to its cap, and upgrades only after that.
bool Is_Built_In_Numbers(Type_Turret kind) {
    return kind == Type_Turret::Turret || kind == Type_Turret::Energy_Tower;
}

// The human's perks make the computer players build more too, by a ladder of their own.
int Cap_Bonus() {
    if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_23_Turret_Add_Max_2)) return 3;
    if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_13_Turret_Add_Max_2)) return 2;
    return DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_15_Turret_Add_Max_2) ? 1 : 0;
}

}  // namespace

void Data_Player::Set_Max_Turret_Can_Build(int cap) {
    m_Max_Turret_Can_Build = (cap > 0 ? cap : kUsualCap) + Cap_Bonus();
}

void Data_Player::Update_Data_Phase() {
    Follow_Phase(content().build_Plans.Get_Data_Phase(m_Type_Character, m_Phase_Curr));
}

void Data_Player::Follow_Phase(const Model_Phase_Character& phase) {
    m_All_Condition = phase.m_All_Condition;
    m_All_Ratio_Turret = phase.m_All_Ratio_Turret;
    Start_Get_New_Target();
}

void Data_Player::Start_Get_New_Target() {
    Update_Target_Build_Or_Upgrade();
    if (m_Target_Build_Or_Update != Type_Turret::None) Update_Price_Target_Build_Or_Upgrade();
}

// A draw beyond the sum of the weights leaves the target as it is.
void Data_Player::Update_Target_Build_Or_Upgrade() {
    const float draw = engine::random().range(1.f, 99.f);
    float sum = 0;
    for (const Model_Ratio_Turret_Clone& entry : m_All_Ratio_Turret) {
        sum += entry.ratio;
        if (draw >= sum) continue;
        m_Target_Build_Or_Update = entry.type_Turret;
        Avoid_Target_Without_Energy();
        return Pass_Weight_On(entry);
    }
}

void Data_Player::Avoid_Target_Without_Energy() {
    if (m_Phase_Curr > 1 || sum_Energy > 0) return;
    const int next_Level = Get_Level_Turret(m_Target_Build_Or_Update) + 1;
    if (content().devices.Get_Definition(m_Target_Build_Or_Update).Get_Price_By_Level(next_Level).price_Energy > 0) {
        m_Target_Build_Or_Update = m_Phase_Curr == 0 ? Type_Turret::Bed : Type_Turret::Energy_Tower;
    }
}

// `drawn` is itself one of the entries, so a receiver that is listed after it finds its weight already gone.
void Data_Player::Pass_Weight_On(const Model_Ratio_Turret_Clone& drawn) {
    Type_Turret receiver = drawn.turret_Receive_Ratio;
    if (receiver == Type_Turret::None) receiver = Check_Turret_In_Condition(m_Target_Build_Or_Update);
    if (receiver == Type_Turret::None) return;
    if (const Type_Turret following = Check_Turret_In_Condition(receiver); following != Type_Turret::None)
        receiver = following;

    for (Model_Ratio_Turret_Clone& entry : m_All_Ratio_Turret) {
        if (entry.type_Turret == receiver) {
            entry.ratio += drawn.ratio;
        } else if (entry.type_Turret == m_Target_Build_Or_Update) {
            entry.ratio = 0;
        }
    }
}

// Follows unmet requirements until it comes to something that can be done; the table has no cycles.
void Data_Player::Update_Price_Target_Build_Or_Upgrade() {
    while ((m_Status_Action = Choose_Action()) == Status_Action_Turrert::Upgrade) {
        const int next_Level = Get_Level_Turret(m_Target_Build_Or_Update) + 1;
        const auto requirement =
            content().devices.Get_Data_Info_Turret(m_Target_Build_Or_Update, next_Level).requirement_Upgrades;
        if (My_Utils::Check_Requirement(type_Player, requirement)) return;
        m_Target_Build_Or_Update = requirement->type_Turret;
    }
}

Status_Action_Turrert Data_Player::Choose_Action() const {
    using enum Status_Action_Turrert;
    const Type_Turret kind = m_Target_Build_Or_Update;
    if (kind == Type_Turret::Bed || kind == Type_Turret::Door) return Upgrade;
    if (!Check_Has_Turret(kind)) return Buy;
    if (!Is_Built_In_Numbers(kind)) return Upgrade;
    const int built = kind == Type_Turret::Turret ? sum_Turret_Builded : sum_Energy_Tower_Builded;
    // At the cap it still buys: the room stops a turret there, but nothing stops one more energy tower.
    return built <= std::max(m_Max_Turret_Can_Build, Check_Turret_In_Condition_2(kind)) ? Buy : Upgrade;
}

int Data_Player::Get_Min_Number_Builded(const Model_Condition_Phase_Clone& condition) const {
    if (!Is_Built_In_Numbers(condition.type_Turret)) return condition.min_Number_Builded;
    const int wanted = std::min(condition.min_Number_Builded + Cap_Bonus(), m_Max_Turret_Can_Build);
    // A phase must never wait for a turret that cannot be bought.
    return condition.type_Turret == Type_Turret::Turret ? std::min(wanted, My_Utils::kMostComputerTurrets) : wanted;
}

bool Data_Player::Is_Met(const Model_Condition_Phase_Clone& condition, int devices_Short) const {
    const int wanted = Get_Min_Number_Builded(condition);
    return wanted > 0 ? Get_Total_Builded(condition.type_Turret) >= wanted - devices_Short
                      : Get_Level_Turret(condition.type_Turret) >= condition.min_Level - 1;
}

// The kind of the condition after this kind's own, once that one is nearly met.
Type_Turret Data_Player::Check_Turret_In_Condition(Type_Turret type_Turret) const {
    for (std::size_t i = 0; i + 1 < m_All_Condition.size(); ++i) {
        if (m_All_Condition[i].type_Turret == type_Turret && Is_Met(m_All_Condition[i], 1))
            return m_All_Condition[i + 1].type_Turret;
    }
    return Type_Turret::None;
}

// How many of the kind the phase asks for, or -1.
int Data_Player::Check_Turret_In_Condition_2(Type_Turret type_Turret) const {
    const auto condition = std::ranges::find(m_All_Condition, type_Turret, &Model_Condition_Phase_Clone::type_Turret);
    return condition != m_All_Condition.end() ? condition->min_Number_Builded : -1;
}

void Data_Player::Check_To_Next_Phase() {
    if (m_Phase_Curr >= kLastPhase || m_All_Condition.empty()) return;
    const Model_Condition_Phase_Clone& first = m_All_Condition.front();
    const auto has_Enough = [&](const Model_Ratio_Turret_Clone& entry) {
        return Get_Total_Builded(entry.type_Turret) >= first.min_Number_Builded;
    };
    const auto is_Met = [this](const Model_Condition_Phase_Clone& condition) { return Is_Met(condition, 0); };
    const bool asks_For_Any_Kind = m_All_Condition.size() == 1 && first.type_Turret == Type_Turret::None;
    if (asks_For_Any_Kind ? std::ranges::none_of(m_All_Ratio_Turret, has_Enough)
                          : !std::ranges::all_of(m_All_Condition, is_Met))
        return;
    ++m_Phase_Curr;
    Update_Data_Phase();
}
