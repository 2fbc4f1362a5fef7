// Damage numbers: what every kind of hit shows, and the flight of a number.
#include <algorithm>
#include <set>
#include <vector>

#include "defences/door/temp_door.h"
#include "defences/golems/golem_controller.h"
#include "defences/numbers/dame_label.h"
#include "defences/numbers/spawn_damage_popups.h"
#include "defences_test.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/world_text.h"
#include "monsters/ranged/bullet_controller_boss.h"
#include "monsters/ranged/spawn_pool_bullet_boss_controller.h"

using enum Type_Turret;

namespace {

class Numbers : public DefencesTest {
protected:
    static std::vector<Ref<DameLabel>> showing() {
        std::vector<Ref<DameLabel>> found;
        SpawnDamagePopups::Instance->object().for_each<DameLabel>([&](DameLabel& label) {
            if (label.object().active()) found.emplace_back(label);
        });
        return found;
    }
    // The first number to show after `hit`, which is given a few seconds to land.
    Ref<DameLabel> next_number(const std::function<void()>& hit) {
        std::set<const DameLabel*> before;
        for (const Ref<DameLabel>& label : showing()) before.insert(label.get());
        hit();
        Ref<DameLabel> found;
        const auto shows = [&] {
            for (const Ref<DameLabel>& label : showing())
                if (!before.contains(label.get())) found = label;
            return static_cast<bool>(found);
        };
        if (!shows()) (void)run_until(shows, 8);
        return found;
    }
    // Where the number stands on the last frame of its flight.
    Vec2 last_place(const DameLabel& label) {
        Vec2 last = label.object().position();
        while (label.object().active()) {
            last = label.object().position();
            run_frames(1);
        }
        return last;
    }
};

// Every hit that shows a number shows it alike: white, plain, from where it landed, arcing up to the right.
class EveryCaller;
struct Caller {
    const char* name;
    // Sets the night up and readies the hit, saying where it will land when that is known before.
    std::optional<Vec2> (*hit)(EveryCaller& self, std::function<void()>& land);

    friend void PrintTo(const Caller& caller, std::ostream* out) { *out << caller.name; }
};

class EveryCaller : public Numbers, public testing::WithParamInterface<Caller> {
    friend struct Callers;

protected:
    // The fall of Safeguard's last door pauses the night for its fix offer.
    void decline_fix_offer() {
        ASSERT_TRUE(run_until([] { return is_showing("UI_Fix_Door_Now"); }, 2));
        Canvas_In_Game::Instance->m_UI_Fix_Door_Now->_Btn_Close_OnClick();
        run_frames(1);
    }
};

struct Callers {
    static std::optional<Vec2> door(EveryCaller& self, std::function<void()>& land) {
        self.settle_in();
        Base_Boss& biter = self.place_dummy();
        land = [&self, &biter] { self.hit_door(0.01f, biter); };
        return self.door().position();
    }
    static std::optional<Vec2> temporary_door(EveryCaller& self, std::function<void()>& land) {
        self.Break_Safeguards_Door();
        self.run_seconds(1);
        auto& temp_Door = *self.room->m_Temp_Door;
        land = [&temp_Door] { temp_Door.Take_Damage_To_Temp_Door(1e9f); };
        return temp_Door.position();
    }
    static std::optional<Vec2> golem(EveryCaller& self, std::function<void()>& land) {
        DataSaved::Set_Is_Unlock_Skill_3(Type_Character::Calida, true);
        self.settle_in({.character = Type_Character::Calida});
        Golem_Controller& golem = *self.bed().Get_Golem();
        land = [&golem] { golem.Apply_Damage(1e9f); };
        return golem.position();
    }
    // The bullet flies from the turret to the monster: its number rises from the monster, far from the turret.
    static std::optional<Vec2> turret_bullet(EveryCaller& self, std::function<void()>& land) {
        self.settle_in();
        const Base_Boss& target = self.place_dummy();
        self.run_seconds(1);  // for the figure to rise to its full height
        land = [&self] { self.build(Turret); };
        return target.Get_Pos_Take_Damage()->position();
    }
    static std::optional<Vec2> monster_bullet(EveryCaller& self, std::function<void()>& land) {
        self.settle_in();
        Base_Boss& shooter = self.place_dummy(Type_Player::Goblin_wizard_Normal_Boss);
        land = [&self, &shooter] {
            Bullet_Controller_Boss& bullet =
                Spawn_Pool_Bullet_Boss_Controller::Instance->Create_Bullet(shooter.position());
            bullet.Set_Target(self.door().object(), 7, 1, shooter);
        };
        return std::nullopt;
    }
};

TEST_P(EveryCaller, ShowsAPlainWhiteNumberThatArcsToTheRight) {
    std::function<void()> land;
    const std::optional<Vec2> where = GetParam().hit(*this, land);
    const Ref<DameLabel> number = next_number(land);
    ASSERT_TRUE(number);
    const WorldText& text = *number->object().get_below<WorldText>();
    EXPECT_EQ(text.color(), DameLabel::normalFontColor);
    EXPECT_EQ(text.style().size, DameLabel::normalFontSize);
    EXPECT_EQ(text.style().lower_tint, Color{});
    const Vec2 start = number->object().position();
    // A bullet ends within a tenth of its spot, and its number may have risen for a frame before it is seen.
    if (where) {
        EXPECT_LT(glm::distance(start, *where), 0.25f);
    }

    if (GetParam().hit == Callers::temporary_door) decline_fix_offer();
    run_seconds(0.4f);
    EXPECT_GT(number->object().position().x, start.x + 0.5f);
    EXPECT_GT(number->object().position().y, start.y + 0.3f);
}

INSTANTIATE_TEST_SUITE_P(, EveryCaller,
                         testing::Values(Caller{"Door", Callers::door},
                                         Caller{"TemporaryDoor", Callers::temporary_door},
                                         Caller{"Golem", Callers::golem},
                                         Caller{"TurretBullet", Callers::turret_bullet},
                                         Caller{"MonsterBullet", Callers::monster_bullet}),
                         [](const auto& caller) { return std::string(caller.param.name); });

// The top of the arc is turned round with the direction, and its end is not: a number ends by dropping back.
TEST_F(Numbers, FliesThroughTheTopOfItsArcAndDropsToItsEnd) {
    settle_in();
    const Vec2 start{1, 2};
    for (const bool direction : {false, true}) {
        SCOPED_TRACE(direction ? "to the left" : "to the right");
        const Ref<DameLabel> number =
            next_number([&] { SpawnDamagePopups::Instance->SpawnDamagePopup(5, start, direction, false); });
        ASSERT_TRUE(number);
        const Vec2 top = DameLabel::hightPointOffset * Vec2{direction ? 1 : -1, 1};
        const Vec2 end = last_place(*number) - start - top - DameLabel::lowPointOffset;
        EXPECT_NEAR(end.x, 0, 0.05f);
        EXPECT_GE(end.y, DameLabel::heightVarationMin - 0.05f);
        EXPECT_LE(end.y, DameLabel::heightVarationMax + 0.05f);
    }
}

// Each arc is raised by a draw of its own from the source of what is only seen, anywhere in the range and whatever the
// number before it drew, so the same seed still plays the same night.
TEST_F(Numbers, EachArcIsRaisedByItsOwnDrawThatLeavesTheGameAlone) {
    settle_in();
    const Vec2 spot{3, 1};
    const engine::Random game = engine::random();
    engine::Random looks = engine::cosmetic_random();
    std::vector<Ref<DameLabel>> numbers;
    for (int shot = 0; shot < 40; ++shot) numbers.push_back(next_number([&] { SpawnDamagePopups::Show(9, spot); }));
    EXPECT_EQ(engine::random().next(), engine::Random(game).next());

    std::vector<Vec2> last(numbers.size());
    while (std::ranges::any_of(numbers, [](const Ref<DameLabel>& number) { return number->object().active(); })) {
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (numbers[i]->object().active()) last[i] = numbers[i]->object().position();
        run_frames(1);
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const float height = last[i].y - spot.y - DameLabel::hightPointOffset.y - DameLabel::lowPointOffset.y;
        EXPECT_NEAR(height, looks.range(DameLabel::heightVarationMin, DameLabel::heightVarationMax), 0.05f) << i;
    }
}

TEST_F(Numbers, TheNewestIsDrawnInFront) {
    settle_in();
    const Vec2 spot{3, 1};
    const Ref<DameLabel> older = next_number([&] { SpawnDamagePopups::Show(9, spot); });
    run_seconds(0.2f);
    const Ref<DameLabel> newer = next_number([&] { SpawnDamagePopups::Show(9, spot); });
    run_frames(2);
    EXPECT_LT(newer->object().world_depth(), older->object().world_depth());
}

// Near an edge of the view a number still follows its own curve, out of sight if that is where the curve goes.
TEST_F(Numbers, FollowsItsCurveOutOfTheView) {
    settle_in();
    const engine::Rect view = engine::Camera::main()->view();
    const Vec2 start{view.max.x - 0.1f, (view.min.y + view.max.y) / 2};
    const Ref<DameLabel> number = next_number([&] { SpawnDamagePopups::Show(88888, start); });
    ASSERT_TRUE(number);
    const Object& text = number->object().get_below<WorldText>()->object();
    float farthest = start.x;
    while (number->object().active()) {
        ASSERT_EQ(text.position(), number->object().position());
        farthest = std::max(farthest, text.position().x);
        run_frames(1);
    }
    EXPECT_GT(farthest, view.max.x + 0.5f);
}

// A burst of more numbers than the pool keeps: all show, and once they are back only the pool's bound of them stays.
TEST_F(Numbers, ThePoolKeepsTenThousandAndNoMore) {
    settle_in();
    const auto count = [] {
        int numbers = 0;
        SpawnDamagePopups::Instance->object().for_each<DameLabel>([&](const DameLabel&) { ++numbers; });
        return numbers;
    };
    const int burst = static_cast<int>(SpawnDamagePopups::kMostKept) + 5;
    ASSERT_EQ(SpawnDamagePopups::kMostKept, 10'000u);
    for (int i = count(); i < burst; ++i) SpawnDamagePopups::Show(1, {});
    EXPECT_EQ(showing().size(), static_cast<std::size_t>(burst));
    run_seconds(1.5f);
    EXPECT_TRUE(showing().empty());
    EXPECT_EQ(count(), 10'000);
}

}  // namespace
