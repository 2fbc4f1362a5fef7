// The popups that the night runs on behind, measured where they are drawn against the human's own door and bed, the
// monsters' banner and the buttons at the foot of the screen.
#include <fmt/format.h>

#include <functional>
#include <set>

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "match/boosters/item_support.h"
#include "match/boosters/ui_buy_item_support.h"
#include "screens/home/daily_quests/ui_daily_quest_ingame.h"
#include "screens/match/alerts/ui_alert_boss.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/item_packback.h"
#include "screens/match/devices/ui_build.h"
#include "screens/match/devices/ui_packback.h"
#include "screens/match/devices/ui_upgrade.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/gift/ui_gift_in_game.h"
#include "screens/match/gift/ui_reward_gift_in_home.h"
#include "screens/match/popup_test.h"
#include "screens/match/story/ui_story_mission_in_game.h"

namespace {

// What a device draws on the map, its marks and its sleeper too, in canvas pixels.
engine::Rect Seen_On_Screen(const Object& device) {
    std::optional<engine::Rect> seen;
    device.for_each<SpriteRenderer>([&seen](SpriteRenderer& picture) {
        if (!picture.object().active()) return;
        const engine::Rect world = picture.world_bounds();
        const Vec2 a = Camera::main()->world_to_screen(world.min), b = Camera::main()->world_to_screen(world.max);
        const engine::Rect drawn{glm::min(a, b), glm::max(a, b)};
        seen = seen ? engine::Rect{glm::min(seen->min, drawn.min), glm::max(seen->max, drawn.max)} : drawn;
    });
    return seen.value();
}

std::string Describe(const engine::Rect& rect) {
    return fmt::format("({}, {} to {}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// Where the door stands from the bed.
enum class Door_At { Above, Beside, Below };
constexpr const char* kDoorAt[] = {"above", "beside", "below"};

class NightPanelsTest : public PopupTest {
protected:
    struct Panel {
        const char* name;
        std::function<void()> open;
    };

    // The popups that can open while the night runs, each opened as a player would bring it up.
    std::vector<Panel> panels() {
        const auto tile = [this] {
            human_room().Get_Free_Grounds().at(0)->On_Turret_Click();
            run_seconds(0.3f);
        };
        Canvas_In_Game& canvas = *Canvas_In_Game::Instance;
        std::vector<Panel> all{
            {"UI_Build", tile},
            {"UI_Packback",
             [this, tile] {
                 tile();
                 press("Btn_Packback");
             }},
            {"UI_Upgrade", [this] { human_room().Get_Door_Of_Room()->On_Turret_Click(); }},
            {"UI_Buy_Item_Support",
             [&canvas] {
                 canvas.m_UI_Buy_Item_Support->Open_UI(
                     *Find_Targets("UI_GamePlay/Btn_Meteorite").at(0)->get<Item_Support>());
             }},
            {"UI_Gift_In_Game", [] { Gift_In_Game_Controller::Instance->_Btn_Item_Gift_On_Click(); }},
            {"UI_Reward_Gift_In_Home", [&canvas] { canvas.m_UI_Reward_Gift_In_Home->Open_UI(); }},
        };
        if (DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story_Level) {
            all.push_back({"UI_Story_Mission_In_Game", [&canvas] { canvas.m_UI_Story_Mission_InGame->Open_UI(); }});
        } else {
            all.push_back({"UI_Daily_Quest_InGame", [&canvas] { canvas.m_UI_Daily_Quest_InGame->Open_UI(); }});
        }
        return all;
    }

    // A popup's panel, and its title and buttons that stand out of it, where they are drawn.
    static std::vector<engine::Rect> drawn_parts(std::string_view popup) {
        const Ref<Object> panel = Find_Targets(fmt::format("{}/Panel", popup)).at(0);
        std::vector<engine::Rect> parts{drawn_rect(*panel)};
        for (const Object* part : panel->children()) {
            if (part->active()) parts.push_back(drawn_rect(*part));
        }
        return parts;
    }
    static engine::Rect span_of(std::span<const engine::Rect> parts) {
        engine::Rect span = parts.front();
        for (const engine::Rect& part : parts) span = {glm::min(span.min, part.min), glm::max(span.max, part.max)};
        return span;
    }
    // The lower edge of the monsters' banner, whether or not it shows.
    static float banner_edge() { return UI_Alert_Boss::Instance->Get_Banner()->get<Widget>()->canvas_rect().min.y; }
    // The top of the highest of the repair button and the boosters.
    static float foot_edge() {
        float edge = -engine::canvas_size().y / 2;
        for (const Ref<Object>& button : all_of({"UI_GamePlay/Btn_Skill_1", "UI_GamePlay/Btn_Door_Protect"}))
            edge = std::max(edge, button->get<Widget>()->canvas_rect().max.y);
        return edge;
    }
    void close_all() {
        Canvas_In_Game& canvas = *Canvas_In_Game::Instance;
        for (Base_UI* popup : std::initializer_list<Base_UI*>{
                 canvas.m_UI_Build.get(), canvas.m_UI_Packback.get(), canvas.m_UI_Upgrade.get(),
                 canvas.m_UI_Buy_Item_Support.get(), canvas.m_UI_Gift_In_Game.get(),
                 canvas.m_UI_Reward_Gift_In_Home.get(), canvas.m_UI_Daily_Quest_InGame.get(),
                 canvas.m_UI_Story_Mission_InGame.get()}) {
            if (popup->object().active()) popup->Close_UI();
        }
        run_seconds(0.5f);
    }
    static Ref<Room_Controller> room_at(Vec2 bed) {
        Ref<Room_Controller> found;
        map().object().for_each<Room_Controller>([&](Room_Controller& room) {
            if (room.Get_Position_Bed() == bed) found = room;
        });
        return found;
    }

    // A room of the night's map whose door stands so from its bed, the first in reading order.
    static std::optional<Vec2> bed_of_a_room(Door_At door_At) {
        std::optional<Vec2> found;
        map().object().for_each<Room_Controller>([&](Room_Controller& room) {
            const Vec2 bed = room.Get_Position_Bed(), door = room.Get_Door_Of_Room()->position();
            const Door_At at = door.y > bed.y + 0.5f   ? Door_At::Above
                               : door.y < bed.y - 0.5f ? Door_At::Below
                                                       : Door_At::Beside;
            if (at == door_At && !found) found = bed;
        });
        return found;
    }
};

// Where there is room beside them between the banner and the buttons at the foot, the door and the bed stay in view;
// where there is room only beside the door, the door does. The night goes on under these popups, and it was lost unseen
// under an open one.
TEST_F(NightPanelsTest, APopupLeavesTheDoorAndTheBedInViewWhereTheScreenHasRoom) {
    constexpr float kRoomToSpare = 30;
    struct Case {
        Night night;
        Door_At door_At;
        Vec2 bed;
    };
    std::vector<Case> cases;
    for (const Night& night : {Night{}, Night{.mode = Type_Mode_Gameplay::Story_Level, .level = 0}}) {
        start_night(night);
        for (const Door_At door_At : {Door_At::Above, Door_At::Beside, Door_At::Below}) {
            if (const auto bed = bed_of_a_room(door_At)) cases.push_back({night, door_At, *bed});
        }
    }
    std::set<std::string> both_In_View, door_In_View;
    for (const char* language : {"English", "Vietnamese"}) {
        for (const Case& with : cases) {
            DataSaved::Set_Current_Language(language);
            start_night(with.night);
            go_to_bed(room_at(with.bed));
            for (const glm::ivec2& window : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
                driver().Set_Window(window.x, window.y);
                for (const Panel& panel : panels()) {
                    const std::string what =
                        fmt::format("{} with the door {}", panel.name, kDoorAt[static_cast<int>(with.door_At)]);
                    SCOPED_TRACE(fmt::format("{} on {} night {}, in {}, at {} x {}", what, Enum_Name(with.night.mode),
                                             with.night.level, language, window.x, window.y));
                    panel.open();
                    run_seconds(0.5f);
                    const std::vector<engine::Rect> parts = drawn_parts(panel.name);
                    const engine::Rect door = Seen_On_Screen(human_room().Get_Door_Of_Room()->object());
                    const engine::Rect bed = Seen_On_Screen(human_room().Get_Bed_Controller()->object());
                    const engine::Rect both{glm::min(door.min, bed.min), glm::max(door.max, bed.max)};
                    const float height = span_of(parts).size().y + kRoomToSpare;
                    const auto has_Room_Beside = [&](const engine::Rect& place) {
                        return height <= banner_edge() - place.max.y || height <= place.min.y - foot_edge();
                    };
                    const bool for_Both = has_Room_Beside(both), for_Door = for_Both || has_Room_Beside(door);
                    for (const engine::Rect& part : parts) {
                        if (for_Door) {
                            EXPECT_FALSE(part.overlaps(door))
                                << Describe(part) << " covers the door " << Describe(door);
                        }
                        if (for_Both) {
                            EXPECT_FALSE(part.overlaps(bed)) << Describe(part) << " covers the bed " << Describe(bed);
                        }
                    }
                    if (for_Both) both_In_View.insert(what);
                    if (for_Door) door_In_View.insert(what);
                    close_all();
                }
            }
        }
    }
    // What the screen has room for at either size: beside the door and the bed, the upgrade popup, whatever device it
    // is for, the backpack while it holds little, the daily quests and the booster offer; beside the door, the story's
    // missions, the gift's offer and reward, the daily quests and the booster offer.
    for (const char* what :
         {"UI_Upgrade with the door above", "UI_Packback with the door above", "UI_Packback with the door beside",
          "UI_Daily_Quest_InGame with the door above", "UI_Buy_Item_Support with the door above"}) {
        EXPECT_TRUE(both_In_View.contains(what)) << what;
    }
    for (const char* what : {"UI_Upgrade with the door below", "UI_Story_Mission_In_Game with the door above",
                             "UI_Gift_In_Game with the door above", "UI_Reward_Gift_In_Home with the door above",
                             "UI_Daily_Quest_InGame with the door below", "UI_Buy_Item_Support with the door below"}) {
        EXPECT_TRUE(door_In_View.contains(what)) << what;
    }
}

// Each of the banner's texts, in either language, is read whole over every popup and over the flying gift.
TEST_F(NightPanelsTest, TheMonstersBannerIsReadWholeOverThePopupsAndTheGift) {
    for (const char* language : {"English", "Vietnamese"}) {
        DataSaved::Set_Current_Language(language);
        start_night();
        go_to_bed();
        for (const auto& [kind, banner] : kEnumMembers<Type_Alert_Boss>) {
            const auto text_Of_Banner = [this, kind] {
                UI_Alert_Boss::Instance->Play_Alert(kind);
                run_seconds(0.4f);
                return text_rect(*Find_Targets("UI_Alert_Boss/Banner/Txt_Alert").at(0)->get<Label>());
            };
            for (const Panel& panel : panels()) {
                SCOPED_TRACE(fmt::format("{} over {}, in {}", banner, panel.name, language));
                panel.open();
                run_seconds(0.5f);
                const engine::Rect text = text_Of_Banner();
                for (const engine::Rect& part : drawn_parts(panel.name)) {
                    EXPECT_FALSE(part.overlaps(text)) << Describe(part) << " covers " << Describe(text);
                }
                close_all();
            }
            SCOPED_TRACE(fmt::format("{} over the gift, in {}", banner, language));
            Gift_In_Game_Controller::Instance->Start_CD_Time();
            Gift_In_Game_Controller::Instance->Start_Show_Gift();
            const engine::Rect text = text_Of_Banner();
            const Ref<Object> box = Canvas_In_Game::Instance->object().find("Item_Gift_In_Game")->find("Box");
            for (int frame = 0; frame < 4 * 60; frame += 3, run_frames(3)) {
                ASSERT_FALSE(drawn_rect(*box).overlaps(text)) << "on frame " << frame;
            }
        }
    }
}

// In a challenge the player may call the next wave while the booster offer is open: from each room of the map, the
// offer leaves that button and the player's door in view.
TEST_F(NightPanelsTest, InAChallengeTheBoosterOfferLeavesTheNextWaveButtonAndTheDoorInView) {
    const Night challenge{
        .mode = Type_Mode_Gameplay::Challenge,
        .seconds = 5,
        .monsters = {{Type_Player::Goblin_Melee_Normal_Boss, 30}, {Type_Player::Goblin_Melee_Normal_Boss, 60}}};
    DataSaved::Set_Sum_Item_Support(Type_Item_Support::Meteorite, 0);
    start_night(challenge);
    std::vector<std::pair<Door_At, Vec2>> rooms;
    for (const Door_At door_At : {Door_At::Above, Door_At::Beside, Door_At::Below}) {
        if (const auto bed = bed_of_a_room(door_At)) rooms.emplace_back(door_At, *bed);
    }
    ASSERT_FALSE(rooms.empty());
    for (const auto& [door_At, bed] : rooms) {
        start_night(challenge);
        go_to_bed(room_at(bed));
        start_clock();
        ASSERT_TRUE(run_until([] { return is_showing("Btn_Next_Wave"); }, 10));
        for (const glm::ivec2& window : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
            SCOPED_TRACE(
                fmt::format("the door {}, at {} x {}", kDoorAt[static_cast<int>(door_At)], window.x, window.y));
            driver().Set_Window(window.x, window.y);
            press("Btn_Meteorite");
            run_seconds(0.5f);
            const engine::Rect wave = drawn_rect(*Find_Targets("Next_Wave").at(0));
            const engine::Rect door = Seen_On_Screen(human_room().Get_Door_Of_Room()->object());
            for (const engine::Rect& part : drawn_parts("UI_Buy_Item_Support")) {
                EXPECT_FALSE(part.overlaps(wave)) << Describe(part) << " covers the next wave " << Describe(wave);
                EXPECT_FALSE(part.overlaps(door)) << Describe(part) << " covers the door " << Describe(door);
            }
            close_all();
        }
    }
}

// Every kind of device in the backpack: its list scrolls beside the player's room where the door stands above the bed,
// rather than growing over both.
TEST_F(NightPanelsTest, AFullBackpackScrollsBesideThePlayersDoorAndBed) {
    const std::vector<Type_Turret>& kinds = content().shop_Devices.m_All_Turret;
    for (const Type_Turret kind : kinds) DataSaved::Set_Sum_Item_Shop_Turret(kind, 1);
    start_night();
    go_to_bed(room_at(bed_of_a_room(Door_At::Above).value()));
    for (const glm::ivec2& window : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
        SCOPED_TRACE(fmt::format("at {} x {}", window.x, window.y));
        driver().Set_Window(window.x, window.y);
        human_room().Get_Free_Grounds().at(0)->On_Turret_Click();
        run_seconds(0.3f);
        press("Btn_Packback");
        run_seconds(0.5f);
        size_t cards = 0;
        Canvas_In_Game::Instance->m_UI_Packback->object().for_each<Item_Packback>(
            [&cards](Item_Packback&) { ++cards; });
        EXPECT_EQ(cards, kinds.size());
        const engine::Rect door = Seen_On_Screen(human_room().Get_Door_Of_Room()->object());
        const engine::Rect bed = Seen_On_Screen(human_room().Get_Bed_Controller()->object());
        for (const engine::Rect& part : drawn_parts("UI_Packback")) {
            EXPECT_FALSE(part.overlaps(door)) << Describe(part) << " covers the door " << Describe(door);
            EXPECT_FALSE(part.overlaps(bed)) << Describe(part) << " covers the bed " << Describe(bed);
        }
        close_all();
    }
}

}  // namespace
