/*
 * Runs a tower that pays energy to the room's bed in a repeating loop, and dresses it for its
 * level. Update_Model_Price works out the amount from the skill data, the character and a perk,
 * and gives the same figure to the popup. Add_Listener starts the loop, in which each popup that
 * finishes pays the bed and starts the next. Build has to come first, since the later steps use
 * the popup, rotor and smoke parent it creates.
 */
#include "defences/economy/energy_tower_controller.h"

#include "defences/bed/bed_controller.h"
#include "defences/devices/collect_popup.h"
#include "defences/devices/device_bonuses.h"
#include "defences/devices/device_parts.h"
#include "defences/devices/device_progress.h"
#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/content.h"
#include "match/layers.h"
#include "match/room/room_controller.h"

using namespace Device_Parts;

namespace {

constexpr int kLastRotorLevel = 1;
constexpr double kScientistFactor = 1.5;
constexpr int kLeastScientistEnergy = 2;
constexpr Vec2 kPosSmoke[] = {{-0.28f, 0.45f}, {0.28f, 0.45f}, {-0.33f, 0.5f}, {0.33f, 0.5f}};

}  // namespace

Energy_Tower_Controller& Energy_Tower_Controller::Build(Object& object) {
    auto& tower = object.add<Energy_Tower_Controller>();
    tower.Assemble(Type_Turret::Energy_Tower);
    tower.m_Model_Icon = tower.Add_Picture();
    tower.m_Anim_Spine = tower.m_Model->add_child("Rotor").add<Rig>();
    tower.m_Anim_Spine->set_sorting_order(Order::kDevice + 1);
    tower.m_Parent_Effect = object.add_child("Smoke");
    tower.m_Anim_Collect = Collect_Popup::Add_To(object, Collect_Popup::Kind::Energy, Pixels(0, 52));
    tower.Add_Upgrade_Markers(Pixels(0, -50), Pixels(38, -4));
    return tower;
}

// Enters the tower in the room's list; Before_Remove_Item takes it out again, so the two must stay
// paired.
void Energy_Tower_Controller::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    if (m_Room_Controller) m_Room_Controller->Add_Energy_Tower_In_Room(*this);
}

void Energy_Tower_Controller::Before_Remove_Item() {
    if (m_Room_Controller) m_Room_Controller->Remove_Energy_Tower_In_Room(*this);
}

void Energy_Tower_Controller::Add_Listener() {
    Add_Data_To_Player();
    Register_Data_Coin_Energy_Change();
    Play_Anim_Collect();
    if (Is_Human()) Device_Progress::Report_Owned(type_Turret, level_Curr);
}

void Energy_Tower_Controller::Update_Model_Price() {
    Base_Turret::Update_Model_Price();
    m_Energy_Increase = Get_Skill().energy;
    if (m_Type_Character == Type_Character::Scientist) {
        // The floor matters for small yields: 1 energy times 1.5 is 1.5, and the result is 2
        // however that is made whole. A yield of 4 becomes 6.
        m_Energy_Increase = std::max(engine::to_int(m_Energy_Increase * kScientistFactor), kLeastScientistEnergy);
    }
    // The perk must be known before the popup's amount is set. Its 1 is added after the
    // Scientist's factor, so 4 energy gives 6 and then 7, not 7.5.
    m_Is_Unlock_Skill_9 = Device_Bonuses::Has_Perk(Type_Skill_Tree::Skill_9_Energy_Tower_Add_1);
    m_Anim_Collect->Set_Amount(Get_Data_Energy_With_Perk());
}

// The payment comes when the popup ends, and the callback then calls this method again. Once the
// tower stops working the chain ends here, and nothing else in the class but Add_Listener starts
// it.
void Energy_Tower_Controller::Play_Anim_Collect() {
    if (!Is_Working()) return m_Anim_Collect->Stop();
    m_Anim_Collect->Play([this] {
        Increase_Coin_In_Background();
        Play_Anim_Collect();
    });
}

void Energy_Tower_Controller::Increase_Coin_In_Background() {
    if (Is_Working()) Get_Bed()->Increase_Energy_From_Other(Get_Data_Energy_With_Perk());
}

void Energy_Tower_Controller::Update_Model_By_Level() {
    m_Model_Icon->set_sprite(content().match_Sprites.Get_Sprite_Energy_Tower_By_Level(level_Curr));
    // Levels 0 and 1 show the rotor. From level 2 its object is switched off and no clip is loaded
    // for it.
    m_Anim_Spine->object().set_active(level_Curr <= kLastRotorLevel);
    if (level_Curr <= kLastRotorLevel) {
        m_Anim_Spine->set_data(engine::rig_data(content().tower_Rigs.Get_Anim_Energy_Tower(level_Curr)));
        m_Anim_Spine->play("spin", true);
    }
    Update_Smoke();
}

// The looks with chimneys gain a column of smoke at each level, and keep those they have.
void Energy_Tower_Controller::Update_Smoke() {
    const bool is_Orange = level_Curr == 4 || level_Curr == 5;
    // Levels 0 to 3, 6 and 7 have no smoke, so going from 5 to 6 clears the orange columns before
    // the later look adds its own.
    if (!is_Orange && level_Curr < 8) return m_Parent_Effect->destroy_children();
    const Data_Effect& effects = content().effects;
    // Level 4 takes entry 0 and level 5 entry 1; level 8 takes entry 2 and level 9 entry 3. The
    // cap keeps higher levels on entry 3, inside the four-entry table.
    const Vec2 chimney = kPosSmoke[is_Orange ? level_Curr - 4 : std::min(level_Curr - 6, 3)];
    Replay(Add_Effect(*m_Parent_Effect, is_Orange ? effects.m_Pref_Effect_Smoke_Orange : effects.m_Pref_Effect_Smoke,
                      chimney));
}
