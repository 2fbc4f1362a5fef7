// What is drawn over what in a fight: a falling golem, one dealing blows, a monster hit in a challenge, turret barrels,
// bullets, rockets and the devices' level labels.
#include <climits>

#include "defences/bullets/bullet_penetation_controller.h"
#include "defences/bullets/rocket_controller.h"
#include "defences/bullets/spawn_pool_bullet_controller.h"
#include "defences/golems/golem_controller.h"
#include "defences/turrets/turret_controller.h"
#include "defences_test.h"
#include "engine/animation/rig.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/recycle_bin.h"
#include "match/data_prefap_in_game.h"
#include "monsters/ranged/bullet_controller_boss.h"
#include "monsters/ranged/spawn_pool_bullet_boss_controller.h"
#include "screens/match/bars/health_bar_canvas.h"

namespace {

// All tests here play a challenge as Calida with her third skill unlocked. They take the golem
// from the bed without checking for it, so a night set up without one would break them.
class DrawingOrder : public DefencesTest {
protected:
    void SetUp() override {
        DefencesTest::SetUp();
        // The unlock has to be in the save before settle_in starts the night.
        DataSaved::Set_Is_Unlock_Skill_3(Type_Character::Calida, true);
        settle_in({.mode = Type_Mode_Gameplay::Challenge, .character = Type_Character::Calida});
    }

    // Reads the order from the rig of the named child. Neither step is checked, so the owner must
    // be a figure that has both.
    static int figure_order(const Object& owner) {
        return owner.find("Model_Anim_Character")->get<Rig>()->sorting_order();
    }
    // Uses the first sprite found at or below the object, which stands for the whole picture.
    static int picture_order(const Object& owner) { return owner.get_below<SpriteRenderer>()->sorting_order(); }

    // The lowest order of all that is drawn in the world, shots aside.
    static int lowest_but_shots() {
        const auto is_Shot = [](const Object& object) {
            // Climbs through the parents, because what is drawn may be a child of the shot and not
            // the shot itself.
            for (Ref<const Object> up = object; up; up = up->parent()) {
                if (up->get<Bullet_Controller>() || up->get<Bullet_Controller_Boss>()) return true;
            }
            return false;
        };
        // Stays at INT_MAX if nothing passes the filter, so a caller's "lower than all" would then
        // hold of itself.
        int lowest = INT_MAX;
        for (const Object* root : app().world().roots()) {
            root->for_each<engine::Drawable>([&](const engine::Drawable& drawn) {
                // Leaves out what is not a figure, what belongs to the screen and what is disabled
                // or inactive; none of it competes with a shot in the world.
                if (drawn.role() != engine::Drawable::Role::Figure || drawn.on_screen() || !drawn.enabled() ||
                    !drawn.object().active() || is_Shot(drawn.object()))
                    return;
                lowest = std::min(lowest, drawn.sorting_order());
            });
        }
        return lowest;
    }

    // Fired from far off and slowly, so that it is still flying when looked at.
    Model_Shot slow_shot_at(Base_Boss& boss) const {
        return {.type_Character = Type_Character::Calida, .boss = boss, .speed = 0.01f, .damage = 1};
    }
};

TEST_F(DrawingOrder, FollowsWhatEachFigureIsDoing) {
    Golem_Controller& golem = *bed().Get_Golem();
    Base_Boss& idle = place_dummy();
    Base_Boss& hit = place_dummy();
    auto& turret = static_cast<Turret_Controller&>(build(Type_Turret::Turret));
    const Vec2 far_Off = room->Get_Position_Bed();

    Rocket_Controller& rocket =
        spawn(Data_Prefap_In_Game::Get_Pref_Rock_Ket(), Recycle_Bin::Instance->object(), far_Off);
    rocket.Set_Target(slow_shot_at(idle));
    rocket.Set_Is_Allow_Follow_Target(true);
    // Read before any frame has run, to be compared at the end with the order the rocket has in
    // flight.
    const int launched = picture_order(rocket.object());
    Bullet_Controller& bullet = Spawn_Pool_Bullet_Controller::Instance->Create_Bullet(far_Off);
    bullet.Set_Target(slow_shot_at(idle));
    // Longer than the 0.075 s that a new bullet spends under the scene, so its order below is the
    // one it has in flight.
    run_seconds(0.2f);

    human().sum_Coin = 1'000'000;
    // Changing the coins alone tells the turret nothing; this call makes it work out again whether
    // it can be upgraded. It is repeated after the coins are set to 0.
    turret.Data_Coin_Energy_Change();
    const int barrel = picture_order(*turret.object().find("Barrel"));
    human().sum_Coin = 0;
    turret.Data_Coin_Energy_Change();
    const int idle_Barrel = picture_order(*turret.object().find("Barrel"));

    hit.Take_Damage(1);
    golem.Play_Animation(Type_Animation::Attack);
    run_frames(2);
    // These orders must be read before On_Died below, as the golem's own order changes when it
    // falls.
    const int walking = figure_order(idle.object()), lifted = figure_order(hit.object());
    const int blows = figure_order(golem.object());
    golem.On_Died();
    // Created only now, so that two frames later it still has the order of a shot just leaving.
    Bullet_Controller_Boss& staff_Shot = Spawn_Pool_Bullet_Boss_Controller::Instance->Create_Bullet(far_Off);
    staff_Shot.Set_Target(door().object(), 0, 1, idle);
    run_frames(2);
    const int fallen = figure_order(golem.object());

    // Pairs to be drawn one under the other, with the orders already read. Together they form
    // chains, such as rocket, idle barrel, falling golem, monster, golem dealing blows, bullet.
    // The names go into the message of a failed check.
    const struct {
        const char *under, *over;
        int low, high;
    } relations[] = {
        {"a rocket in flight", "a barrel that cannot be upgraded", picture_order(rocket.object()), idle_Barrel},
        {"a barrel that cannot be upgraded", "one that can", idle_Barrel, barrel},
        {"a barrel that cannot be upgraded", "a falling golem", idle_Barrel, fallen},
        {"a monster's shot as it leaves", "a falling golem", picture_order(staff_Shot.object()), fallen},
        {"a falling golem", "a monster", fallen, walking},
        {"a monster", "a golem dealing blows", walking, blows},
        {"a monster", "one hit in a challenge", walking, lifted},
        {"a golem dealing blows", "a bullet in flight", blows, picture_order(bullet.object())},
        {"one hit in a challenge", "a bullet in flight", lifted, picture_order(bullet.object())},
    };
    for (const auto& [under, over, low, high] : relations) EXPECT_LT(low, high) << under << " under " << over;
    EXPECT_EQ(picture_order(rocket.object()), launched) << "a rocket keeps the order it was launched at";

    hit.Force_Boss_Die();
    run_frames(2);
    // The lift given by a hit in a challenge ends with death: the fallen monster is back at the
    // order of one that just walks.
    EXPECT_EQ(figure_order(hit.object()), walking) << "one that has fallen in a challenge";
}

// A bullet and a piercing bolt are drawn under the whole scene, ground and all, until 0.075 s after their launch, then
// over the figures; a rocket stays under it all its way.
TEST_F(DrawingOrder, ANewShotStartsUnderTheWholeSceneAndOnlyARocketStaysThere) {
    Base_Boss& idle = place_dummy();
    const Vec2 far_Off = room->Get_Position_Bed();
    Bullet_Controller& bullet = Spawn_Pool_Bullet_Controller::Instance->Create_Bullet(far_Off);
    auto& bolt =
        spawn(Data_Prefap_In_Game::Get_Pref_Bullet_Player_Penetation(), Recycle_Bin::Instance->object(), far_Off);
    Rocket_Controller& rocket =
        spawn(Data_Prefap_In_Game::Get_Pref_Rock_Ket(), Recycle_Bin::Instance->object(), far_Off);
    for (Bullet_Controller* shot : std::initializer_list<Bullet_Controller*>{&bullet, &bolt, &rocket})
        shot->Set_Target(slow_shot_at(idle));
    rocket.Set_Is_Allow_Follow_Target(true);
    // Becomes empty when the rocket is destroyed, which the plain reference cannot show. The loop
    // below asks it first and touches the rocket only while it exists.
    const Ref<Object> rocket_Object = rocket.object();

    const auto under_All = [](const Bullet_Controller& shot) {
        return picture_order(shot.object()) < lowest_but_shots();
    };
    // The waits add up: the checks come at 0 s and 0.05 s, both before the change at 0.075 s.
    for (const float seconds : {0.f, 0.05f}) {
        run_seconds(seconds);
        EXPECT_TRUE(under_All(bullet)) << seconds << " s after the launch";
        EXPECT_TRUE(under_All(bolt)) << seconds << " s after the launch";
    }
    // Now 0.1 s after the launch, so both shots have come out from under the scene.
    run_seconds(0.05f);
    EXPECT_GT(picture_order(bullet.object()), figure_order(idle.object()));
    EXPECT_GT(picture_order(bolt.object()), figure_order(idle.object()));

    int frames = 0;
    // Ends when the rocket is gone, or after ten seconds of updates if it never is. The order is
    // checked before each frame, so the launch itself is covered.
    for (; rocket_Object && frames < 10 * engine::kUpdatesPerSecond; ++frames) {
        ASSERT_TRUE(under_All(rocket)) << frames << " frames after the launch";
        run_frames(1);
    }
    // A rocket that vanished at once would pass the loop unchecked, so it must have flown for more
    // than half a second.
    EXPECT_GT(frames, engine::kUpdatesPerSecond / 2);
}

// A golem or a monster at a bed, a door or a turret, or its own label, leaves the device's level in view.
TEST_F(DrawingOrder, ADevicesLevelLiesOverEveryFigureAndTheFiguresLabels) {
    Golem_Controller& golem = *bed().Get_Golem();
    Base_Boss& walking = place_dummy();
    Base_Boss& hit = place_dummy();
    Base_Turret& turret = build(Type_Turret::Turret);
    // Brings the figures to their highest orders: one monster lifted by a hit and the golem
    // dealing blows. The two frames that follow let the orders take effect.
    hit.Take_Damage(1);
    golem.Play_Animation(Type_Animation::Attack);
    run_frames(2);
    // The canvas of the health bars is counted too, since the figures' labels are drawn at its
    // order.
    const int highest =
        std::max({figure_order(walking.object()), figure_order(hit.object()), figure_order(golem.object()),
                  Health_Bar_Canvas::Instance->object().get<engine::Canvas>()->sorting_order()});
    for (const auto& [device, owner] :
         {std::pair<const char*, Base_Turret*>{"bed", &bed()}, {"door", &door()}, {"turret", &turret}}) {
        // The level's text hangs under the label's picture, so the parent gives the picture. With
        // the picture above all figures and the text above the picture, the text lies over
        // everything compared here.
        const Ref<Object> level = owner->object().find("Level");
        ASSERT_TRUE(level) << device;
        EXPECT_GT(picture_order(*level->parent()), highest) << device << "'s label";
        EXPECT_GT(level->get<WorldText>()->sorting_order(), picture_order(*level->parent())) << device << "'s level";
    }
}

}  // namespace
