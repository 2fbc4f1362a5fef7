/*
 * Runs a bed from the moment an owner lies down until it is destroyed. Add_Listener shows the
 * sleeper, starts the skills and begins a payment cycle that restarts itself: when the coin popup
 * ends, the owner is paid, the amounts are refreshed and the popup plays again. Income from
 * elsewhere gathers in two running totals, which the next payment empties. The skills work through
 * flags and those same totals instead of paying the player directly. Destruction reports the
 * death, settles what it means for the match and frees the room.
 */
#include "defences/bed/bed_controller.h"

#include "defences/devices/collect_popup.h"
#include "defences/devices/device_bonuses.h"
#include "defences/devices/device_parts.h"
#include "defences/devices/device_progress.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/ui_gameplay.h"

namespace {

constexpr float kStudentWindowSeconds = 5;
// Counted from the end of one window to the start of the next, so a computer's Student repeats
// every 5 + 150 = 155 seconds.
constexpr float kComputerStudentPauseSeconds = 150;
constexpr int kRavenCoins = 1000;
constexpr float kRavenSeconds = 60;
constexpr float kSamiSeconds = 3;
constexpr int kTutorialCrossEnergy = 64;
constexpr float kDeathCryDelay = 0.5f;

}  // namespace

void Bed_Controller::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    if (m_Room_Controller) m_Room_Controller->Set_Bed_In_Room(*this);
}

void Bed_Controller::Init_Data() {
    Base_Turret_Can_Upgrade::Init_Data();
    // Both conditions are needed: at level 0 only the bed whose parent bears the tutorial room's
    // name is registered as the empty one.
    if (DataSaved::Get_Current_Loading_Level() == 0 &&
        object().parent()->name() == Room_Controller::kTutorialRoomName) {
        Level_Controller::Instance->Set_Bed_Empty(object());
    }
}

void Bed_Controller::Update_Model_By_Level() {
    const Model_Sprite_Bed& look = content().match_Sprites.Get_Sprite_Bed_By_Level(level_Curr);
    m_Sprite_Bed->set_sprite(look.sprite_Bed);
    m_Sprite_Blanket->set_sprite(look.sprite_Blanket);
}

// The owner arrives

void Bed_Controller::Set_Player_Owner(Type_Player owner) {
    // Without a room nobody can be told of the owner, so the call leaves the anchor as it was.
    if (!m_Room_Controller) return;
    m_Room_Controller->Set_Player_Owner(owner);
    m_Anchor->set_active(Is_Current_Player());
    if (Is_Current_Player()) m_Room_Controller->Set_Has_Character_In_Room(false);
}

void Bed_Controller::Add_Listener() {
    Add_Data_To_Player();
    // What follows reads data_Player, so a bed that found none gets no popups, listeners or
    // skills.
    if (!data_Player) return;
    m_Anim_Collect_Energy->Stop();
    // Set before the first popup plays, because Play_Anim_Collect_Dotween reads it to decide
    // whether the energy popup runs along with the coins.
    m_Is_Playing_Anim_Energy = Has_Skill_2(Type_Character::Sami);
    Play_Anim_Collect_Dotween();
    Show_Sleeper();
    if (Is_Human()) Listen_To_Human();
    Start_Golem();
    Start_Skills();
    Data_Coin_Energy_Change();
}

void Bed_Controller::Show_Sleeper() {
    m_Sprite_Character_Sleep->set_sprite(
        content().match_Sprites.Get_Sprite_Character_Sleep(m_Type_Character, data_Player->m_Is_Using_Skin_2));
    m_Effect_Sleep->object().set_active(true);
    m_Pos_Shield->set_active(Has_Skill_2(Type_Character::Safeguard));
    Pop_Model(1.15f);
}

void Bed_Controller::State_Shield_Bed() {
    m_Pos_Shield->set_active(false);
}

void Bed_Controller::Listen_To_Human() {
    Listen(data_Player->Get_Live_Data_Active_Skill_2(), [this] { On_Active_Skill_2(); });
    Listen(data_Player->Get_Live_Data_Item_Support_Money_X2(), [this] {
        Device_Parts::Show_Effect(*m_Pos_Effect_Coin, content().effects.m_Pref_Effect_Coin,
                                  Is_Using_Item_SP_Money_X2());
    });
    if (Game_Controller::Is_Tutorial_Night()) {
        Listen(match_channels().m_Live_Data_Index_Claimed_Mission_Tutorial,
               [this] { Listener_Live_Data_Index_Claimed_Mission_Tutorial(); });
    }
    DataSaved::Set_Is_Same_Character_Quest_Daily(m_Type_Character == DataSaved::Get_Type_Character_Mission_Daily());
    Canvas_In_Game::Instance->m_UI_GamePlay->Init_Data_Btn_Golem();
    Device_Progress::Report_Owned(type_Turret, level_Curr);
}

void Bed_Controller::Add_Lesson_Hand(Object& parent) const {
    constexpr float kAboveTheArrow = 46;
    Device_Parts::Add_Tutorial_Hand(parent, false, kAboveTheArrow);
}

// Skills

bool Bed_Controller::Has_Skill_2(Type_Character character) const {
    return m_Type_Character == character && DataSaved::Get_Is_Unlock_Skill_2(character);
}

void Bed_Controller::Start_Skills() {
    if (!Is_Human() && m_Type_Character == Type_Character::Student) {
        // The draw is in minutes and is multiplied afterwards, so the first window opens on a
        // whole minute: a 4 gives 240 seconds.
        const auto first = static_cast<float>(engine::random().range(4, 6) * 60);
        call_every("Skill_2_Student", first, kStudentWindowSeconds + kComputerStudentPauseSeconds,
                   [this] { On_Active_Skill_2(); });
    }
    if (!Is_Human() && Has_Skill_2(Type_Character::Raven)) {
        // Starts without a delay and then repeats each minute. The coins join the running total,
        // so they reach the owner with the next payment.
        call_every("Skill_2_Raven", 0, kRavenSeconds, [this] { Increase_Coin_From_Other(kRavenCoins); });
    }
    if (Has_Skill_2(Type_Character::Sami)) {
        // Each round of three real seconds only raises a flag. Get_Energy_Increase turns it into
        // energy and lowers it again, so rounds that pass between two re-pricings do not add up.
        tween::sequence(*this).interval(kSamiSeconds).loops(engine::kForever).real_time().on_loop([this] {
            m_Is_Energy_Spawn_By_Sami = true;
        });
    }
}

void Bed_Controller::On_Active_Skill_2() {
    // A call during a running window is dropped and does not lengthen it. The perk is checked here
    // as well, so a computer's timer may fire without effect.
    if (m_Is_Playing_Skill_2_Student || m_Type_Character != Type_Character::Student ||
        !Device_Bonuses::Has_Perk(Type_Skill_Tree::Skill_15_Skill_2_Student)) {
        return;
    }
    m_Is_Playing_Skill_2_Student = true;
    after(kStudentWindowSeconds, [this] { m_Is_Playing_Skill_2_Student = false; });
}

// Income

void Bed_Controller::Update_Model_Price() {
    Base_Turret::Update_Model_Price();
    // Student's extra coin joins the base and is doubled with it. If the level gives 4, the base
    // is 5, the money booster makes it 10, and the skill window 20.
    m_Coin_Increase = Get_Skill().coin + (m_Type_Character == Type_Character::Student ? 1 : 0);
    m_Energy_Increase = Get_Energy_Increase();
    Update_UI();
}

// Sami's power is settled at each re-pricing, and is none until the next when two come within three seconds.
int Bed_Controller::Get_Energy_Increase() {
    if (!std::exchange(m_Is_Energy_Spawn_By_Sami, false)) return 0;
    return Clamped_Entry(content().devices.Get_Definition(type_Turret).m_Data_Energy, level_Curr);
}

bool Bed_Controller::Is_Using_Item_SP_Money_X2() const {
    // The human check comes first, so a computer owner's booster is never read.
    return Is_Human() && data_Player->Get_Live_Data_Item_Support_Money_X2().Value();
}

int Bed_Controller::Get_Real_Coin() const {
    return m_Coin_Increase * (Is_Using_Item_SP_Money_X2() ? 2 : 1);
}

int Bed_Controller::Get_Own_Coin() const {
    return Get_Real_Coin() * (m_Is_Playing_Skill_2_Student ? 2 : 1);
}

void Bed_Controller::Increase_Coin_From_Other(int number) {
    // The sum stops at the limit of int instead of overflowing, however much arrives before the
    // next payment.
    m_Total_Coin_Inscrease_Other = engine::saturating_add(m_Total_Coin_Inscrease_Other, number);
}

void Bed_Controller::Increase_Energy_From_Other(int number) {
    m_Total_Energy_Inscrease = engine::saturating_add(m_Total_Energy_Inscrease, number);
}

void Bed_Controller::Update_UI() {
    m_Anim_Collect_Coin->Set_Amount(Get_Own_Coin());
    m_Anim_Collect_Energy->Set_Amount(m_Energy_Increase);
}

void Bed_Controller::Play_Anim_Collect_Dotween() {
    // Checked at the start of each round, so once the level has ended the round in progress still
    // pays but no other follows.
    if (Game_Controller::Get_Is_End_Level()) return;
    m_Anim_Collect_Coin->Play([this] {
        // Paying comes first, so the owner gets the amounts worked out for this round. The last
        // notification then sees the new sums.
        Pay_Owner();
        Update_UI();
        Data_Coin_Energy_Change();
        Play_Anim_Collect_Dotween();
    });
    if (m_Is_Playing_Anim_Energy) m_Anim_Collect_Energy->Play();
}

void Bed_Controller::Pay_Owner() {
    // The exchange reads the total and empties it in one step, so nothing is paid twice. With 1000
    // handed over and 20 of its own, the bed pays 1020 and starts again from 0.
    const int coins = engine::saturating_add(std::exchange(m_Total_Coin_Inscrease_Other, 0), Get_Own_Coin());
    const int energy = engine::saturating_add(std::exchange(m_Total_Energy_Inscrease, 0), m_Energy_Increase);
    // The totals are already empty here, so income gathered while there is no owner is not kept
    // for a later one.
    if (!data_Player) return;
    data_Player->Increase_Coin(coins, true);
    data_Player->Increase_Energy(energy, true);
}

void Bed_Controller::Data_Coin_Energy_Change() {
    if (!Is_Marked_For_Owner()) return;
    Base_Turret_Can_Upgrade::Data_Coin_Energy_Change();
    if (Is_Human() && Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_7)) {
        // Sends whether the energy suffices, not the amount: 63 reports false and 64 true.
        DataSaved::Notify_Data_Can_Build_Crucific_Tutorial_Change(data_Player->sum_Energy >= kTutorialCrossEnergy);
    }
}

// The owner is caught

void Bed_Controller::Play_Sound_Character_Die() {
    // The exchange returns the old flag, so the first call gets through and later ones stop here.
    // One bed cries once.
    if (std::exchange(m_Is_Play_Sound_Die, true)) return;
    const Type_Sound cry = m_Type_Character == Type_Character::Student ? Type_Sound::Female_Die : Type_Sound::Male_Die;
    after(kDeathCryDelay, [cry] { SoundController::Play_Sounds(cry); });
}

void Bed_Controller::Before_Destroy_Game_Object() {
    Game_Controller& game = *Game_Controller::Instance;
    if (data_Player) data_Player->Notify_Die(true);
    // In this mode a human's death loses the night and a computer's is only counted. The steps
    // below the branch apply to every mode.
    if (game.Get_Type_Mode_Play() == Type_Mode_Play::Player) {
        if (Is_Human()) {
            game.Lose_Night();
        } else {
            DataSaved::Increase_Count_Other_Player_Die(1);
        }
    }
    game.Decrease_Player_In_Map();
    // The room gives up its owner before the level drops it from the rooms that have a player.
    m_Room_Controller->Set_Player_Owner(Type_Player::None);
    Level_Controller::Instance->Remove_Data_To_Room_Has_Player(m_Room_Controller);
}
