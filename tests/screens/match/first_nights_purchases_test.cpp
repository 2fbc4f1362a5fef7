// A new player through the first three nights, by taps alone, who reads each card before paying for it: every purchase
// takes from the purse exactly what its card showed.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "defences/devices/base_turret.h"
#include "engine/ui/label.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "playtest/players/home_taps.h"
#include "playtest/players/night_taps.h"
#include "playtest/players/room_view.h"
#include "playtest/players/skilled_plan.h"
#include "playtest/players/track.h"
#include "playtest/playtest.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/loading/ui_loading.h"
#include "screens/match/result/ui_win_lose.h"

namespace {

constexpr int kNights = 3;
constexpr int kMostTries = 3;            // of a night that is lost
constexpr float kGlanceSeconds = 0.4f;   // between two looks at the screen
constexpr float kReadingSeconds = 0.4f;  // for a menu, once open, to take taps
constexpr float kLongestNightSeconds = 1200;
constexpr Vec2 kThumb{0, -500};  // where the stick is held

Data_Player& Purse() {
    return Data_Player::Of_Slot(Type_Player::Player_1);
}

// What a price row of the card reads: a number, or nothing for "Free" and for a row that is not shown.
int Shown(std::string_view card, std::string_view row) {
    const std::vector<Ref<Object>> texts = Find_Targets(fmt::format("{}/{}/Txt_Price", card, row));
    if (texts.empty()) return 0;
    const std::string& text = texts.front()->get<Label>()->text();
    const bool is_Number =
        !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
    return is_Number ? std::stoi(text) : 0;
}

struct Purchase {
    std::string card;
    int shown_Gold = 0, shown_Power = 0;
    int paid_Gold = 0, paid_Power = 0;
};

class Shopper {
public:
    // Reads the card, then lets `tap` choose it with the night held still, so that no income blurs the purse.
    void Pay(std::string card, const std::function<void()>& tap) {
        Purchase purchase{.shown_Gold = Shown(card, "Price_Coin"), .shown_Power = Shown(card, "Price_Energy")};
        purchase.card = std::move(card);
        const float pace = engine::clock().time_scale();
        engine::clock().set_time_scale(0);
        const int gold = Purse().Get_Sum_Coin(), power = Purse().Get_Sum_Energy();
        const int bought = Count_Devices();
        tap();
        purchase.paid_Gold = gold - Purse().Get_Sum_Coin();
        purchase.paid_Power = power - Purse().Get_Sum_Energy();
        engine::clock().set_time_scale(pace);
        if (Count_Devices() != bought) m_Purchases.push_back(purchase);
    }

    const std::vector<Purchase>& Purchases() const { return m_Purchases; }

private:
    // Levels and devices together: a purchase raises it by one.
    static int Count_Devices() {
        int count = 0;
        const Ref<Room_Controller> room = Level_Controller::Instance->Find_Room_Curr_Player();
        if (!room) return 0;
        const Room_View view(*room);
        for (const Ref<Base_Turret>& device : view.Devices()) count += 1 + device->level_Curr;
        return count;
    }

    std::vector<Purchase> m_Purchases;
};

// The card of `menu` that a guiding hand points into.
std::string Card_Under(const Object& hand, std::string_view menu) {
    for (Ref<const Object> above = hand; above; above = above->parent()) {
        if (above->name().starts_with("Item_") || above->name().ends_with("_Card")) {
            return fmt::format("{}/{}", menu, above->name());
        }
    }
    return std::string(menu);
}

class FirstNightsTest : public testing::Test {
protected:
    bool Has_Loaded() const {
        return Game_Controller::Instance && Game_Controller::Instance->Check_Spawn_Character_Done() &&
               !Canvas_In_Game::Instance->m_UI_Loading->object().active();
    }
    bool Has_Ended() const { return Canvas_In_Game::Instance->m_UI_Win_Lose->object().active(); }

    // Whatever a guiding hand points at, and the stick the way it points. False when no hand is out.
    bool Follow_A_Lesson() {
        if (game.Sees("Joystick") && game.Sees("Layout_Hand")) {
            const Vec2 way = -engine::direction_of(Find_Targets("Layout_Hand").front()->rotation());
            game.Drag(kThumb, kThumb + way * 300.f);
            return true;
        }
        if (Pay_Where_A_Hand_Points("UI_Build") || Pay_Where_A_Hand_Points("UI_Upgrade")) return true;
        if (const std::optional<Vec2> point = Find_Tap_Point("Tutorials/Hand")) {
            game.Tap_At(*point);
            return true;
        }
        for (const Ref<Object>& hand : Find_Targets("Tutorial_Hand")) {
            if (const std::optional<Vec2> point = Find_Tap_Point(*hand->parent())) {
                game.Tap_At(*point);
                return true;
            }
        }
        return false;
    }

    bool Pay_Where_A_Hand_Points(std::string_view menu) {
        const std::vector<Ref<Object>> hands = Find_Targets(fmt::format("{}/Hand", menu));
        if (hands.empty()) return false;
        game.Wait(kReadingSeconds);
        if (!hands.front()) return true;
        if (const std::optional<Vec2> point = Find_Tap_Point(*hands.front())) {
            shopper.Pay(Card_Under(*hands.front(), menu), [&] { game.Tap_At(*point); });
        }
        return true;
    }

    // The lessons while they last, then the nearest bed and what the skilled player would buy.
    void Play_A_Night() {
        ASSERT_TRUE(game.Wait_For([this] { return Has_Loaded(); }, Playtest::kUntilSeconds));
        const double start = game.Seconds();
        for (; !Has_Ended(); game.Wait(kGlanceSeconds)) {
            ASSERT_LT(game.Seconds() - start, kLongestNightSeconds) << "the night does not end\n" << Describe_Screen();
            if (Follow_A_Lesson() || Night_Taps::Answer_Prompt(game) || Game_Controller::Get_Is_End_Level()) continue;
            const Ref<Room_Controller> room = Level_Controller::Instance->Find_Room_Curr_Player();
            if (!room) {
                Find_A_Bed();
            } else if (room->m_Bed && room->m_Door) {
                Shop(*room);
            }
        }
    }

    void Find_A_Bed() {
        if (!Canvas_In_Game::Instance->m_Obj_Joystick->active()) return;
        const std::vector<Ref<Room_Controller>> rooms = Night_Taps::Free_Rooms();
        const auto walk = [](const Ref<Room_Controller>& room) { return Night_Taps::Measure_Walk(*room); };
        if (!rooms.empty()) Night_Taps::Walk_To_Bed(game, *std::ranges::min(rooms, {}, walk));
    }

    void Shop(Room_Controller& room) {
        const Room_View view(room);
        if (view.Door_Share() < 0.55f && Night_Taps::Mend_Door(game)) return;
        const std::optional<Offer> offer = Plan_Purchase(view);
        if (!offer || !Night_Taps::Open_Menu(game, *offer)) return;
        game.Wait(kReadingSeconds);
        const bool is_New = offer->place && offer->place->type_Turret == Type_Turret::Ground;
        const std::string card =
            is_New ? fmt::format("UI_Build/Item_{}", Enum_Name(offer->kind)) : std::string("UI_Upgrade/First_Card");
        if (game.Sees(card)) shopper.Pay(card, [&] { Night_Taps::Choose(game, *offer); });
    }

    Playtest game;
    Shopper shopper;
};

TEST_F(FirstNightsTest, EveryPriceThatIsPaidIsThePriceThatWasShown) {
    game.Tap("UI_Home/Btn_Play", 30);
    game.Tap("UI_Select_Level/Level_1/Cell", 5);
    game.Tap("UI_Waiting_Room/Btn_Ready", 30);
    Play_A_Night();
    Home_Taps::Come_Home(game);
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Tutorial());
    const std::size_t lessons = shopper.Purchases().size();
    EXPECT_GE(lessons, 6u) << "the lessons' purchases";

    for (int night = 1; night <= kNights; ++night) {
        for (int tries = 0; tries < kMostTries && !DataSaved::Get_Level_Complete(night - 1); ++tries) {
            Home_Taps::Start_Night(game, kMainTrack, night);
            Play_A_Night();
            Home_Taps::Come_Home(game);
        }
        ASSERT_TRUE(DataSaved::Get_Level_Complete(night - 1)) << "night " << night;
    }
    EXPECT_GT(shopper.Purchases().size(), lessons + 10);

    int paid_For = 0;
    for (const Purchase& purchase : shopper.Purchases()) {
        EXPECT_EQ(purchase.paid_Gold, purchase.shown_Gold) << purchase.card;
        EXPECT_EQ(purchase.paid_Power, purchase.shown_Power) << purchase.card;
        paid_For += purchase.shown_Gold > 0;
    }
    EXPECT_GT(paid_For, 10) << "purchases that cost something";
}

}  // namespace
