/*
 * Keeps a device's level label and upgrade arrow in step with its level, its owner's purse and the
 * tutorial. A template has to call Add_Upgrade_Markers before the start, because Init_Data uses
 * the arrow without testing for it. After that, purse changes, level steps and tutorial steps all
 * lead to Data_Coin_Energy_Change, which decides whether the arrow shows.
 */
#include "defences/devices/base_turret_can_upgrade.h"

#include <fmt/format.h>

#include "defences/devices/device_parts.h"
#include "defences/devices/device_progress.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "match/players/data_player.h"

using namespace Device_Parts;

namespace {

constexpr float kUpgradeFromScale = 0.7f;
constexpr float kLevelFontSize = 26;
constexpr float kArrowBobSeconds = 0.8f;

}  // namespace

void Base_Turret_Can_Upgrade::Add_Upgrade_Markers(Vec2 pos_Level, Vec2 pos_Arrow) {
    SpriteRenderer& pill = Add_Sprite(object(), engine::sprite("marks/label"), Order::kDeviceLevel, pos_Level);
    pill.set_size(Pixels(82, 34));
    m_Txt_Level = pill.object().add_child("Level").add<WorldText>("", kLevelFontSize, Order::kDeviceLevel + 1);
    // The label serves as the owner's marker, so Is_Owner shows or hides it as a side effect.
    m_Obj_Owner = pill.object();
    m_Obj_Owner->set_active(false);

    m_Obj_Upgrade = Add_Sprite(object(), engine::sprite("marks/upgrade-arrow"), Order::kMarker + 2, pos_Arrow).object();
    Bob(*m_Obj_Upgrade, Pixels(0, 6), kArrowBobSeconds);
    m_Obj_Upgrade->set_active(false);

    m_Effect_Upgrade = Add_Effect(object(), "upgrade");
    m_Pos_Tut = object().add_child("Tutorial");
}

// The arrow goes up again at the owner's next change of coins or power.
void Base_Turret_Can_Upgrade::Init_Data() {
    Base_Turret::Init_Data();
    Show_Level();
    m_Obj_Upgrade->set_active(false);
}

void Base_Turret_Can_Upgrade::InCrease_Level() {
    // The base goes first: the label, the missions and the arrow below all depend on the new level
    // and its price.
    Base_Turret::InCrease_Level();
    Show_Level();
    Replay(*m_Effect_Upgrade);
    Pop_Model(kUpgradeFromScale);
    if (Is_Human()) {
        if (const auto lesson = Get_Upgrade_Lesson()) Device_Progress::Complete_Lesson(*lesson, type_Player);
        Device_Progress::Report_Upgrade(type_Turret, level_Curr);
        Check_Upgrade_Mission(type_Turret, level_Curr);
    }
    Data_Coin_Energy_Change();
}

void Base_Turret_Can_Upgrade::Show_Level() {
    // Level 0 reads "Lv 1". A device without markers has no label and is passed over.
    if (m_Txt_Level) m_Txt_Level->set_text(fmt::format("Lv {}", level_Curr + 1));
}

void Base_Turret_Can_Upgrade::Register_Data_Coin_Energy_Change() {
    // Other players' devices do not subscribe, as their arrows are never refreshed.
    if (!data_Player || !Is_Current_Player()) return;
    Listen(data_Player->Get_Live_Data_Coin_Change(), [this] { Data_Coin_Energy_Change(); });
    Listen(data_Player->Get_Live_Data_Energy_Change(), [this] { Data_Coin_Energy_Change(); });
}

bool Base_Turret_Can_Upgrade::Check_Can_Upgrade() const {
    // At the last level the marker would offer an upgrade that the tap refuses.
    if (!data_Player || Is_Last_Level()) return false;
    // The required level counts from 1 and the player's from 0, hence the added 1: a requirement
    // of 3 is met once Get_Level_Turret gives 2. A requirement of kind None asks for nothing.
    if (requirement_Upgrade && requirement_Upgrade->type_Turret != Type_Turret::None &&
        data_Player->Get_Level_Turret(requirement_Upgrade->type_Turret) + 1 < requirement_Upgrade->level) {
        return false;
    }
    return data_Player->Can_Pay(price_Upgrade);
}

// Only the owner's markers are kept: one that passes to nobody leaves its arrow as it was.
void Base_Turret_Can_Upgrade::Data_Coin_Energy_Change() {
    if (!Is_Marked_For_Owner()) return;
    // During its lesson the arrow can show even when the upgrade cannot be paid for.
    m_Obj_Upgrade->set_active(Check_Can_Upgrade() || (Is_Marked_In_Lesson() && Is_Upgrade_Lesson()));
}

bool Base_Turret_Can_Upgrade::Is_Upgrade_Lesson() const {
    const auto lesson = Get_Upgrade_Lesson();
    return lesson && Is_Human() && Game_Controller::Is_Lesson_Due(*lesson);
}

void Base_Turret_Can_Upgrade::Listener_Live_Data_Index_Claimed_Mission_Tutorial() {
    // Cleared every time, so repeated calls do not pile up hands and the last one goes once the
    // lesson is over.
    m_Pos_Tut->destroy_children();
    if (Is_Upgrade_Lesson()) Add_Lesson_Hand(*m_Pos_Tut);
    Data_Coin_Energy_Change();
}
