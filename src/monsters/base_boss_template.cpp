// What a monster of each kind is made of. Its points are placed by the anchors of its figure.
#include "engine/animation/rig_data.h"
#include "engine/graphics/particles.h"
#include "foundation/data/content.h"
#include "match/data_prefap_in_game.h"
#include "match/layers.h"
#include "monsters/boss_animation.h"
#include "monsters/boss_attack_golem.h"
#include "monsters/boss_movement.h"
#include "monsters/kinds/boss_mini.h"
#include "monsters/kinds/boss_normal.h"
#include "monsters/kinds/boss_summon.h"
#include "monsters/kinds/were_wolf_controller.h"
#include "monsters/model_anim_boss_character.h"
#include "monsters/ranged/boss_adc.h"
#include "monsters/sensors/collider_boss_detect_turret.h"
#include "monsters/sensors/collider_detect_character.h"
#include "monsters/skill_boss_controller.h"

namespace {

// Decides both the extra golem point in Add_Anchors and the Boss_ADC in Build, which belong
// together.
constexpr Type_Player kRangedKind = Type_Player::Goblin_wizard_Normal_Boss;

// A monster is where the middle of its tile is, and its feet are lower.
constexpr Vec2 kFeet{0, -0.3f};
constexpr Vec2 kBarAboveHead{0, 0.22f};
// The x is for a monster facing right; Show_Stun_Effect mirrors it for one facing left.
constexpr Vec2 kStarsFromTop{0.12f, -0.2f};
constexpr Vec2 kGolemDistance{1, 0};
// Near enough for a bat's device sensor not to reach through a wall that Dracula brushes.
constexpr std::array<Vec2, 3> kBatSlots{{{-0.95f, 0.35f}, {0.95f, 0.35f}, {0, -0.6f}}};

// Kinds not listed become Boss_Normal, Dracula and the ranged kind among them; what sets those two
// apart is added later as anchors and a Boss_ADC. The bat must stay a Boss_Summon, or the
// dynamic_cast in Spawn_Boss_Summon throws.
Base_Boss& Add_Class(Object& object, Type_Player kind) {
    switch (kind) {
        case Type_Player::Boss_Were_Wolf:
            return object.add<Were_Wolf_Controller>();
        case Type_Player::Bugbear_Butler_Mini_Boss:
        case Type_Player::Crazy_Bugbear_Mini_Boss:
            return object.add<Boss_Mini>();
        case Type_Player::Bat_Summoned_Boss_Of_Dracula:
            return object.add<Boss_Summon>();
        default:
            return object.add<Boss_Normal>();
    }
}

Particles& Add_Hidden_Effect(Object& object, const std::string& effect, Vec2 at, int order) {
    Object& holder = object.add_child(effect, at);
    // Switched off before the particles are added, so the effect stays unseen until something
    // activates its holder.
    holder.set_active(false);
    auto& particles = holder.add<Particles>(effect);
    particles.set_sorting_order(order);
    return particles;
}

// `chest` and `top` are measured from the middle of the tile, with kFeet already added. Points
// that belong to the body hang from the figure and go where it goes; golem positions and bat slots
// hang from the object itself.
Boss_Anchors Add_Anchors(Object& object, Object& figure, Type_Player kind, Vec2 chest, Vec2 top) {
    // Halfway between the two: a chest at 0.4 and a top at 1.0 put the head at 0.7.
    const Vec2 head = glm::mix(chest, top, 0.5f);
    Boss_Anchors anchors{
        .m_Pos_Health_Bar = figure.add_child("Health_Bar", top + kBarAboveHead),
        .m_Pos_Txt_Level = figure.add_child("Level_Label", top + kBarAboveHead),
        .m_Pos_Take_Damage = figure.add_child("Take_Damage", chest),
        .m_Pos_Take_Damage_Look_At = figure.add_child("Take_Damage_Look_At", chest),
        .mPosBulletAdc = {},
        .m_Pos_Golem_Left = object.add_child("Golem_Left", -kGolemDistance),
        .m_Pos_Golem_Right = object.add_child("Golem_Right", kGolemDistance),
        .m_Target_PosADC = {},
        .m_Pos_Summon_Boss = {},
        .m_Pos_Stun = figure.add_child("Stun", top + kStarsFromTop),
        .m_Pos_Trap = figure.add_child("Trap", kFeet),
        .m_Pos_Stun_By_Item_SP = figure.add_child("Stun_By_Booster", top + kStarsFromTop),
        .m_Pos_Stun_By_Skill_2_Eilif = figure.add_child("Vines", kFeet),
        .m_Pos_Stun_By_Skill_2_Safeguard = figure.add_child("Stun_By_Safeguard", top + kStarsFromTop),
        .m_Pos_Holy_Water = figure.add_child("Splash", chest),
        .m_Pos_Reward_Anim_When_Die = figure.add_child("Reward", head),
        .m_Pos_Effect_Skill_A = figure.add_child("Skill_A", head),
        .m_Pos_Effect_Skill_N = figure.add_child("Skill_N", head),
        .m_Pos_Start_Skill_N = figure.add_child("Start_Skill_N", chest),
    };
    // For other kinds this reference stays null, so it must not be followed without asking for the
    // kind.
    if (kind == kRangedKind) anchors.m_Target_PosADC = object.add_child("Golem_Ranged", kGolemDistance);
    if (kind == Type_Player::Boss_Dracula) {
        // The order matters: a bat's slot number is an index into these points. Other kinds keep
        // an empty list.
        for (const Vec2& slot : kBatSlots) anchors.m_Pos_Summon_Boss.push_back(object.add_child("Bat_Slot", slot));
    }
    return anchors;
}

}  // namespace

// Puts a whole monster together on an empty object. The order is fixed by what each part needs:
// movement makes the figure, the anchors hang from the figure, and the remaining parts are given a
// boss that already has both.
Base_Boss& Base_Boss::Build(Object& object, Type_Player kind) {
    const Content& tables = content();
    const engine::RigData& rig = engine::rig_data(tables.skeletons.Get_Skeleton_Asset_Boss(kind));
    // The rig measures its anchors from the feet, so kFeet moves them to the tile's middle: a hit
    // point 0.8 up ends at 0.5.
    const Vec2 chest = kFeet + rig.anchor("hit");
    const Vec2 top = kFeet + rig.anchor("top");

    object.set_name(Enum_Name(kind));
    Base_Boss& boss = Add_Class(object, kind);
    // Set before any part is built, since the parts receive the boss and can ask for its kind.
    boss.m_Type_Boss = kind;

    boss.m_Boss_Movement =
        Boss_Movement::Build(boss, tables.monsters.m_All_Info_Boss.at(Monster_Index(kind)).speed_Move);
    // This height too counts from the middle of the tile, not from the feet.
    boss.m_Boss_Movement->Set_Height(top.y);
    Object& figure = boss.m_Boss_Movement->Get_Figure();
    boss.m_Anchors = Add_Anchors(object, figure, kind, chest, top);

    boss.m_Boss_Animation = Boss_Animation::Build(boss);
    boss.m_Boss_Attack_Golem = Boss_Attack_Golem::Build(boss);
    boss.m_Skill_Boss_Controller = object.add<Skill_Boss_Controller>();
    // The model is lowered by the same kFeet that `chest` and `top` contain; changing one without
    // the other would part the effects from the body.
    boss.m_model_Anim_Boss_Character =
        boss.m_Boss_Movement->Get_Obj_Look_At().add_child("Model", kFeet).add<Model_Anim_Boss_Character>(boss);
    boss.m_Collider_Detect_Character = object.add_child("Detect_Character").add<Collider_Detect_Character>(boss);
    boss.m_Collider_Detect_Target = object.add_child("Detect_Device").add<Collider_Boss_Detect_Turret>(boss);
    // The device sensor starts switched off and detects nothing until it is activated.
    boss.Set_Active_Collider_Detect_Target(false);

    boss.m_Burns = {figure.add_child("Burn", chest), tables.effects.m_Pref_Effect_Burn_Health};
    boss.m_Burns_By_Calida = {figure.add_child("Burn_By_Calida", chest), tables.effects.m_Pref_Effect_Burn_Door};
    // One below the figure's order, so the rage is drawn behind the monster, while the next effect
    // uses the order of effects.
    boss.m_Effect_Skill_I = Add_Hidden_Effect(figure, "rage", chest, Order::kFigure - 1);
    boss.m_Effect_Skill_M = Add_Hidden_Effect(figure, "monster_power", chest, Order::kEffect);

    if (kind == kRangedKind) {
        // Boss_Animation reads this flag to fire bullets in place of blows and to leave out the
        // claw marks.
        boss.Set_Boss_ADC(true);
        boss.type_Bullet_Boss = Type_Bullet_Boss::Default;
        boss.boss_ADC = Boss_ADC::Build(boss);
    }
    return boss;
}

engine::Template<Base_Boss> Data_Prefap_In_Game::Get_Prefap_Boss(Type_Player type_Boss) {
    // An empty template for a kind that is no monster; a caller that may pass one must test the
    // result before spawning.
    if (!Is_Monster(type_Boss)) return {};
    // The kind is captured by value, so the template can be kept and used after this call returns.
    return [type_Boss](Object& object) -> Base_Boss& { return Base_Boss::Build(object, type_Boss); };
}
