/*
 * Pays a fixed amount of coins to the room's bed each time its popup finishes, then plays the
 * popup again. Build creates the popup, which Update_Model_Price fills with the amount and
 * Add_Listener sets going.
 */
#include "defences/economy/mine_controller.h"

#include "defences/bed/bed_controller.h"
#include "defences/devices/collect_popup.h"
#include "defences/devices/device_parts.h"

namespace {

constexpr double kMinerFactor = 1.5;

}  // namespace

Mine_Controller& Mine_Controller::Build(Object& object, Type_Turret kind, std::string_view picture) {
    auto& mine = Build_Plain<Mine_Controller>(object, kind, picture);
    mine.m_Anim_Collect = Collect_Popup::Add_To(object, Collect_Popup::Kind::Coin, Device_Parts::Pixels(0, 44));
    return mine;
}

void Mine_Controller::Add_Listener() {
    Add_Data_To_Player();
    Play_Anim_Collect();
}

void Mine_Controller::Update_Model_Price() {
    Base_Turret::Update_Model_Price();
    // A Miner's yield of 4 becomes 6. The product is made whole once, here, so the popup and the
    // bed get the same number.
    m_Coin_Increase = engine::to_int(Get_Skill().coin * (m_Type_Character == Type_Character::Miner ? kMinerFactor : 1));
    m_Anim_Collect->Set_Amount(m_Coin_Increase);
}

void Mine_Controller::Play_Anim_Collect() {
    if (!Is_Working()) return m_Anim_Collect->Stop();
    m_Anim_Collect->Play([this] {
        Increase_Coin_In_Background();
        Play_Anim_Collect();
    });
}

void Mine_Controller::Increase_Coin_In_Background() {
    // Asked again at payment time, because the mine may have stopped working while the popup was
    // playing.
    if (Is_Working()) Get_Bed()->Increase_Coin_From_Other(m_Coin_Increase);
}
