/*
 * Fills the registry from the match's list of monsters and passes group orders on to its members.
 * On_Restart sets the highest level, and Start_Create_Boss hands that level to each newcomer, so a
 * new night needs them in that order. Group orders go through For_Each_Boss. The highest level
 * also decides the level-up alerts and the opening warnings.
 */
#include "monsters/boss_manager.h"

#include "foundation/recycle_bin.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/data_prefap_in_game.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "screens/match/alerts/ui_alert.h"
#include "screens/match/alerts/ui_alert_boss.h"

namespace {

constexpr float kLevelUpAlertGap = 1;

void Warn(Type_Alert_Boss banner) {
    if (UI_Alert_Boss::Instance) UI_Alert_Boss::Instance->Play_Alert(banner);
    SoundController::Play_Sounds(Type_Sound::Alert);
}

}  // namespace

Boss_Manager& Boss_Manager::Build(Object& object) {
    object.set_name("Boss_Manager");
    return object.add<Boss_Manager>();
}

void Boss_Manager::Start_Create_Boss() {
    for (const Model_Boss& item : Game_Controller::Instance->Get_All_Boss_In_Map()) Spawn_Boss(item, m_Max_Level_Boss);
}

Ref<Base_Boss> Boss_Manager::Spawn_Boss(const Model_Boss& item, int level) {
    const engine::Template<Base_Boss> build = Data_Prefap_In_Game::Get_Prefap_Boss(item.type_Boss);
    if (!build) return {};

    // Without a map the monster appears at the origin.
    const Ref<Level_Controller> map = Level_Controller::Instance;
    Base_Boss& boss =
        spawn(build, Recycle_Bin::Instance->object(), map ? map->Get_Random_Pos_Point_Restore_Health() : Vec2{});
    boss.Set_Level(level);
    boss.Set_Type_Level(item.type_Level);
    Add_Boss(boss);
    return boss;
}

void Boss_Manager::Add_Boss(Base_Boss& base_Boss) {
    m_All_Obj_Boss.push_back(base_Boss);
}

void Boss_Manager::Remove_Boss(Base_Boss& base_Boss) {
    std::erase(m_All_Obj_Boss, Ref(base_Boss));
}

void Boss_Manager::On_Restart(int max_Level_Boss) {
    m_Max_Level_Boss = max_Level_Boss;
    countKillBoss = 0;
    // The registry is emptied before the first monster is destroyed, so a Remove_Boss call made
    // meanwhile finds nothing to erase and cannot upset this loop.
    for (const Ref<Base_Boss>& boss : std::exchange(m_All_Obj_Boss, {})) {
        if (boss) boss->object().destroy();
    }
    for (Data_Boss& data : m_All_Data_Boss) data.Reset_Data();
    if (Game_Controller::Instance->Get_Type_Mode_Play() == Type_Mode_Play::Player) m_Boss_Curent = Type_Player::None;
}

// `first` is an index into the copy. A monster that is gone by the time its turn comes is skipped.
void Boss_Manager::For_Each_Boss(void (Base_Boss::*order)(), std::size_t first) {
    const Bosses bosses = m_All_Obj_Boss;
    for (std::size_t i = first; i < bosses.size(); ++i) {
        if (bosses[i]) (*bosses[i].*order)();
    }
}

// The survivor is the one that came first. With three in play, index 0 is spared and 1 and 2 die.
Ref<Base_Boss> Boss_Manager::Get_First_Boss_Live() {
    if (m_All_Obj_Boss.empty()) return {};
    const Ref<Base_Boss> survivor = m_All_Obj_Boss.front();
    For_Each_Boss(&Base_Boss::Force_Boss_Die, 1);
    return survivor;
}

void Boss_Manager::Force_All_Boss_Attack_Player() {
    For_Each_Boss(&Base_Boss::Force_Attack_PLayer);
}

void Boss_Manager::Set_Active_Skill_2_Vampire_Hunter() {
    For_Each_Boss(&Base_Boss::Set_Stun_By_Skill_2_Vampire_Hunter);
}

// Returns after the first addition, so each call lists one monster at most and the others wait for
// later calls.
void Boss_Manager::Check_Boss_Attack_Room() {
    for (const Ref<Base_Boss>& boss : m_All_Obj_Boss) {
        if (!boss || !boss->Get_Is_Take_Damaged_To_Room()) continue;
        const Ref<Room_Controller> room = boss->Get_Room_Attacking();
        if (room && room->m_Bed && !room->Check_Contain_In_Boss_Attacking(*boss)) {
            return room->Add_Boss_Attacking(*boss, true);
        }
    }
}

// A level that is not higher changes nothing. Levels count from 0, so a new highest of 3 is
// announced as 4.
void Boss_Manager::Set_Max_Level_Boss(std::string_view name_Vampire, int max, bool from_Auto) {
    if (max <= m_Max_Level_Boss) return;
    m_Max_Level_Boss = max;
    if (!from_Auto) UI_Alert::Show_Alerts_Vampire_Level_Up(name_Vampire, max + 1);
}

// A monster still below the highest level stays silent. The first to reach it raises the flag,
// which mutes the others for a second.
void Boss_Manager::Show_Alerts_Vampire_Level_Up(std::string_view name_Vampire, int level) {
    if (m_Is_Show_Level_Up || level < m_Max_Level_Boss) return;
    m_Is_Show_Level_Up = true;
    UI_Alert::Show_Alerts_Vampire_Level_Up(name_Vampire, m_Max_Level_Boss + 1);
    after(kLevelUpAlertGap, [this] { m_Is_Show_Level_Up = false; });
}

void Boss_Manager::Check_Alert_Boss() {
    if (m_Max_Level_Boss > 0) {
        Warn(m_Max_Level_Boss == 1 ? Type_Alert_Boss::Monster_Level_Is_Higher : Type_Alert_Boss::Monster_Crazy);
    }
    const Type_Level difficulty = match_roster().m_Type_Level;
    // The difficulty is saved as it is announced, so this warning comes once for each new hardest
    // difficulty.
    if (DataSaved::Get_Type_Max_Level_Boss() < difficulty) {
        DataSaved::Set_Type_Max_Level_Boss(difficulty);
        Warn(Type_Alert_Boss::Monster_Is_Stronger);
    }
}

// The pointer leads into the manager's own array, and On_Restart resets that entry in place.
Data_Boss* Boss_Manager::Get_Data_Boss(Type_Player type_Player) {
    return Is_Monster(type_Player) ? &m_All_Data_Boss[Monster_Index(type_Player)] : nullptr;
}
