/*
 * Fills a bar for ten seconds, swells the machine and pays the bed a random lump of coins, then
 * starts over. Two tweens carry the cycle: the progress tween ends by starting the swell, and the
 * swell calls Pay_Out at its peak. Pay_Out alone renews the cycle, so an early return there ends
 * the digging for good. The player's die signal stops both tweens from outside.
 */
#include "defences/economy/mining_machine_controller.h"

#include "defences/bed/bed_controller.h"
#include "defences/devices/collect_popup.h"
#include "defences/devices/device_parts.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/content.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "match/players/data_player.h"

using namespace Device_Parts;

namespace {

constexpr float kDigSeconds = 10;
constexpr float kSwellSeconds = 0.125f;
constexpr float kSwellScale = 1.2f;
constexpr Color kBarColor = Color::rgb(0xFFC53D);

}  // namespace

Mining_Machine_Controller& Mining_Machine_Controller::Build(Object& object) {
    auto& machine =
        Build_Plain<Mining_Machine_Controller>(object, Type_Turret::Mining_Machine, "devices/mining-machine");
    machine.m_Bar = Add_Sprite(object, engine::sprite("marks/bar-back"), Order::kMarker, Pixels(0, -46)).object();
    machine.m_Bar->set_scale(0.85f);
    // The fill grows from its left end.
    const Sprite fill = engine::sprite("marks/bar-fill");
    const Vec2 half_Width = Pixels(fill.size().x / 2, 0);
    // The pivot sits at the bar's left end and the fill half its width to the right of it, so
    // scaling the pivot in x holds the left edge still. With a fill 40 wide, the pivot is at -20
    // and a scale of 0.5 covers -20 to 0.
    machine.m_Progress_Machine = machine.m_Bar->add_child("Progress", -half_Width);
    Add_Sprite(*machine.m_Progress_Machine, fill, Order::kMarker + 1, half_Width).set_color(kBarColor);

    machine.m_Effect_Coin_Machine = Add_Effect(object, content().effects.m_Pref_Effect_Coin_Mining_Machine);
    machine.m_Anim_Collect = Collect_Popup::Add_To(object, Collect_Popup::Kind::Coin, Pixels(0, 48));
    return machine;
}

void Mining_Machine_Controller::Add_Listener() {
    Add_Data_To_Player();
    // Without player data there is no die signal to listen to, and the machine does not start
    // digging.
    if (!data_Player) return;
    Listen(data_Player->Get_Live_Data_Die_Change(), [this] { On_Live_Data_Bed_Die_Change(); });
    Start_Turn_On_Machine();
}

void Mining_Machine_Controller::Start_Turn_On_Machine() {
    m_Tween_Progress.kill();
    m_Progress_Machine->set_scale({0, 1});
    m_Tween_Progress =
        tween::scale(*this, *m_Progress_Machine, 1.f, kDigSeconds).ease(Ease::Linear).on_complete([this] {
            Play_Anim_Machine_Collect();
        });
}

// The payment falls between swelling and shrinking, so payments come 10.125 seconds apart: 10 for
// the bar and 0.125 for the swell. The next dig already runs while the model shrinks back, which
// is why the two tweens are kept apart.
void Mining_Machine_Controller::Play_Anim_Machine_Collect() {
    m_Progress_Machine->set_scale({0, 1});
    m_Tween_Scale = tween::sequence(*this)
                        .append(tween::scale(*this, *m_Model, kSwellScale, kSwellSeconds).ease(Ease::Linear))
                        .call([this] { Pay_Out(); })
                        .append(tween::scale(*this, *m_Model, 1.f, kSwellSeconds).ease(Ease::Linear));
}

// A dig that pays nothing (it found nothing, or the night or the bed is over) shows nothing, and is its last.
void Mining_Machine_Controller::Pay_Out() {
    if (!Is_Working()) return;
    const int coins = Get_Coin_Minner();
    if (coins <= 0) return;
    Get_Bed()->Increase_Coin_From_Other(coins);
    Replay(*m_Effect_Coin_Machine);
    m_Anim_Collect->Set_Amount(coins);
    m_Anim_Collect->Play();
    Start_Turn_On_Machine();
}

// With 8 coins in the bed and a draw of 25 the lump is 200: all of it in minute 0, and 50 in
// minute 3. Adding 1 avoids dividing by zero in the first minute, and the leading 1.0 keeps the
// sum in floating point until the end.
int Mining_Machine_Controller::Get_Coin_Minner() const {
    const double lump = 1.0 * Get_Bed()->Get_Coin_In_Bed() * engine::random().range(20, 30);
    return engine::to_int(lump / (Game_Controller::Instance->Get_Minutes() + 1));
}

void Mining_Machine_Controller::On_Live_Data_Bed_Die_Change() {
    if (data_Player->Get_Live_Data_Die_Change().Value()) Stop_Active_Machine();
}

void Mining_Machine_Controller::Stop_Active_Machine() {
    m_Anim_Collect->Stop();
    m_Tween_Progress.kill();
    // Killing the swell also drops a Pay_Out still waiting in it. The scale is then put back by
    // hand, as the tween may have been cut off half-way.
    m_Tween_Scale.kill();
    m_Model->set_scale(1);
    m_Bar->set_active(false);
}
