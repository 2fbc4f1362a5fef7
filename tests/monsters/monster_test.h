// A night in which the human is in bed and the clock runs, and the only monsters are those that the test sends.
#pragma once

#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "defences/turrets/turret_controller.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "screens/match/bars/health_bar.h"
#include "screens/match/bars/health_bar_ui.h"
#include "support/match_test.h"

inline constexpr Type_Player kDracula = Type_Player::Boss_Dracula;
inline constexpr Type_Player kGoblin = Type_Player::Goblin_Melee_Normal_Boss;
inline constexpr Type_Player kWizard = Type_Player::Goblin_wizard_Normal_Boss;

class MonsterTest : public MatchTest {
protected:
    // More than any monster of these tests gets through, yet small enough for a float to count single blows.
    static constexpr float kSturdy = 200'000;

    // Every door is sturdy. Monsters scheduled for the last minute keep a death from ending the night.
    void begin(Night night = {});
    // Sends a monster with that much health, and waits until it is alive.
    Base_Boss& send_sturdy(Type_Player kind);
    // The same, once its first blow has been struck.
    Base_Boss& send_to_door(Type_Player kind);

    static Door_Controller& door() { return *human_room().m_Door; }
    static float door_health() { return door().Get_Health_Bar().Get_Cur_Health(); }
    static void set_door_health(Room_Controller& room, float health);
    static Room_Controller& computer_room();
    static const Boss_Manager::Bosses& monsters() { return Boss_Manager::Instance->Get_All_Boss(); }

    static void set_health(Base_Boss& monster, float share) {
        monster.Get_Health_Bar()->Set_Percent_Curr_Health(share);
    }

    // What the human's door loses in that time.
    float damage_within(float seconds);
    [[nodiscard]] bool strikes_door(float seconds = 60);
};
