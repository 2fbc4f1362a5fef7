// A match with the human in bed in the map's largest room, and the clock running.
#pragma once

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "engine/physics/collider.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "monsters/base_boss.h"
#include "screens/match/bars/health_bar.h"
#include "screens/match/bars/health_bar_ui.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/fix_door/ui_fix_door_now.h"
#include "support/match_test.h"

class DefencesTest : public MatchTest {
protected:
    void settle_in(const Night& night = {}) {
        start_night(night);
        map().object().for_each<Room_Controller>([this](Room_Controller& other) {
            if (!room || other.Get_Free_Grounds().size() > room->Get_Free_Grounds().size()) room = other;
        });
        go_to_bed(room);
        start_clock();
        run_seconds(1);
    }

    // One that stands just outside the door, does nothing, and outlasts any test.
    Base_Boss& place_dummy(Type_Player kind = Type_Player::Boss_Were_Wolf) {
        Base_Boss& boss = send_monster(kind);
        run_frames(3);
        boss.cancel_all_calls();
        boss.Force_Stop_Move();
        boss.object().get<Collider>()->set_enabled(true);
        boss.object().set_position(room->Get_Position_Door());
        dummy_own_health = boss.Get_Health_Bar()->Get_Max_Health();
        boss.Get_Health_Bar()->Increae_Max_Health(kDummyHealth, true);
        return boss;
    }

    // Safeguard sleeps here and a monster breaks the door, so the temporary door stands in its place.
    Base_Boss& Break_Safeguards_Door() {
        DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Safeguard, true);
        settle_in({.character = Type_Character::Safeguard});
        Base_Boss& breaker = place_dummy();
        breaker.Set_Room_Attacking(room);
        hit_door(2, breaker);
        return breaker;
    }

    static void upgrade(Base_Turret& device, int times) {
        while (times-- > 0) device.Upgrade_Item_Success();
    }
    static Model_Skill numbers(Type_Turret kind, int level = 0) {
        return content().devices.Get_Data_Info_Turret(kind, level).model_Skills.value();
    }
    // How many of them are showing in the scene.
    template <class T>
    static int count_in(const Object& under) {
        int count = 0;
        under.for_each<T>([&](const T& found) { count += found.object().active(); });
        return count;
    }

    Bed_Controller& bed() const { return *room->m_Bed; }
    Door_Controller& door() const { return *room->m_Door; }
    float door_health() const { return door().Get_Curr_Percent_HP(); }
    // `part` is a fraction of the door's maximum health.
    void hit_door(float part, Ref<Base_Boss> attacker = {}) const {
        door().Take_Damage(door().Get_Health_Bar().Get_Max_Health() * part, attacker);
    }

    void close_fix_offer() {
        Canvas_In_Game::Instance->m_UI_Fix_Door_Now->_Btn_Close_OnClick();
        run_seconds(1);
    }
    void pay_for_fix() {
        run_seconds(1);
        ASSERT_TRUE(is_showing("UI_Fix_Door_Now"));
        DataSaved::Set_Coin(100, true);
        Canvas_In_Game::Instance->m_UI_Fix_Door_Now->_Btn_Fix_By_Gem_OnClick();
        run_seconds(1);
    }

    static constexpr float kDummyHealth = 1e6f;
    Ref<Room_Controller> room;
    float dummy_own_health = 0;  // of which percentages are taken
};
