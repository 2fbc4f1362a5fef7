// A busy night in each theme, each with its door on another side, and strips of the night's motion.
#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "defences/numbers/spawn_damage_popups.h"
#include "defences/turrets/turret_onslaught.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "foundation/save/data_saved.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "playtest/gallery/areas.h"
#include "playtest/night.h"
#include "screens/match/bars/health_bar.h"
#include "screens/match/bars/health_bar_ui.h"

namespace {

constexpr int kMostDrawCalls = 100;
// Serves as the length of the night, as the limit for a monster to reach the door, and as the
// limit for the last night to end.
constexpr int kBattleSeconds = 60;
// The least maximum health of the monsters in a filmed fight, and what the besieged door's maximum
// is raised with.
constexpr float kSturdy = 200'000;

struct Battle {
    std::string_view theme;
    int level;  // one that is played on a map of that theme
    Type_Character character;
    Type_Direction door;
    Type_Player boss, minion;
    // How often the bed, the door and the guns are upgraded once they stand.
    int upgrades;
};

// The first entry is special: Battle_Page knows it by its address and takes the extra films of
// bedtime, building and damage numbers there. Moving another entry to the front moves those pages
// to that theme.
constexpr Battle kBattles[]{
    {"inn", 5, Type_Character::Student, Type_Direction::Top, Type_Player::Boss_Dracula,
     Type_Player::Goblin_Melee_Normal_Boss, 2},
    {"village", 4, Type_Character::Eilif, Type_Direction::Bottom, Type_Player::Boss_Were_Wolf,
     Type_Player::Goblin_Armor_Normal_Boss, 4},
    {"forest", 7, Type_Character::Witch, Type_Direction::Left, Type_Player::Boss_Succubus,
     Type_Player::Goblin_Melee_Normal_Boss, 6},
    {"temple", 10, Type_Character::Calida, Type_Direction::Right, Type_Player::Boss_Medusa,
     Type_Player::Goblin_Armor_Normal_Boss, 5},
    {"hell", 14, Type_Character::Onslaught, Type_Direction::Bottom, Type_Player::Boss_Minotaurus,
     Type_Player::Bugbear_Butler_Mini_Boss, 7},
};

// Starts from the first room and lets a later one with the wanted door replace it, so the last
// match wins and the first room serves when none matches. The level must have at least one room,
// as the result is dereferenced.
Room_Controller& Find_Room(Type_Direction door) {
    Ref<Room_Controller> found;
    Level_Controller::Instance->object().for_each<Room_Controller>([&](Room_Controller& room) {
        if (!found || room.Get_Door_Spot().facing == door) found = room;
    });
    return *found;
}

void Upgrade_Times(Base_Turret& device, int times) {
    while (times-- > 0) device.Upgrade_Item_Success();
}

// Builds for nothing, and leaves a few tiles free.
void Furnish(Playtest& game, Room_Controller& room, int upgrades) {
    using enum Type_Turret;
    constexpr std::size_t kTilesLeftFree = 3;
    const auto build = [&](Ground_Controller& ground, Type_Turret kind) {
        const Ref<Base_Turret> device = ground.Start_Build_New_Turret(kind);
        game.Step(2);
        return device;
    };
    // Fills up to four turret slots, fewer if they run out. Every second turret gets one upgrade
    // less, so with 2 upgrades the four get 2, 1, 2 and 1.
    for (int i = 0; i < 4 && !room.Get_Turret_Slots().empty(); ++i)
        Upgrade_Times(*build(*room.Get_Turret_Slots().front(), Turret), upgrades - i % 2);
    // The order is a priority, since the later kinds are dropped when the room is small. With five
    // free tiles the first two are built and three stay free.
    for (const Type_Turret kind : {Energy_Tower, Repair_Station, Mine_Gold, Garlic, Cross, Mine_Silver, ATM, Bible}) {
        if (room.Get_Free_Grounds().size() > kTilesLeftFree) build(*room.Get_Free_Grounds().back(), kind);
    }
    Upgrade_Times(*room.m_Bed, upgrades);
    Upgrade_Times(*room.m_Door, upgrades);
    room.object().for_each<Turret_Onslaught>([&](Base_Turret& gun) { Upgrade_Times(gun, upgrades); });
}

// Waits, topping up the monsters' health, so that the fight goes on whatever the balance.
bool Fight_Until(Playtest& game, const std::function<bool()>& done, float seconds) {
    // This is handed over as the condition of the wait, so the health is topped up whenever the
    // wait checks whether it is done.
    const auto top_Up = [&] {
        for (const Ref<Base_Boss>& monster : Boss_Manager::Instance->Get_All_Boss()) {
            Health_Bar_UI& health = *monster->Get_Health_Bar();
            // The test keeps the maximum from being raised again at later checks. The current
            // health then goes back to 80 percent, so that the bars look like those of a fight.
            if (health.Get_Max_Health() < kSturdy) health.Increae_Max_Health(kSturdy, true);
            health.Set_Percent_Curr_Health(0.8f);
        }
        return done();
    };
    return game.Wait_For(top_Up, seconds);
}

void Besiege(Playtest& game, Room_Controller& room, const Battle& battle) {
    constexpr float kAtTheDoor = 2.5f;
    constexpr float kSecondsToGather = 7;
    room.m_Door->Get_Health_Bar().Increae_Max_Health(kSturdy, true);
    Boss_Manager& monsters = *Boss_Manager::Instance;
    // The boss is sent first because the front of the manager's list is taken for it below.
    for (const Type_Player kind : {battle.boss, battle.minion, Type_Player::Goblin_wizard_Normal_Boss})
        monsters.Spawn_Boss({.type_Level = Game_Controller::Instance->Get_Level(), .type_Boss = kind}, 0);
    game.Wait(1);
    monsters.Force_All_Boss_Attack_Player();

    const Ref<Base_Boss> boss = monsters.Get_All_Boss().front();
    const auto has_Come = [&] {
        // The reference is tested at each check, as the boss may be gone before it gets near.
        return boss && glm::distance(boss->position(), room.Get_Pos_Door_Of_Room()) < kAtTheDoor;
    };
    // Without a monster at the door the pictures would show an empty siege, so the page fails;
    // Gallery::Tour notes it and goes on to the next language.
    if (!Fight_Until(game, has_Come, kBattleSeconds))
        throw Playtest_Failure(fmt::format("no monster came to the door in the {}", battle.theme));
    // The condition is never met, so this simply lets the fight run for seven seconds with the
    // health topped up. Its result says nothing here.
    Fight_Until(
        game, [] { return false; }, kSecondsToGather);
}

// Two volleys of five shots landing at once on one spot, a moment apart, and a number rising at the screen's edge.
void Film_Numbers(Gallery& gallery, std::string_view page, Vec2 spot) {
    constexpr int kShots = 5, kFramesBetweenVolleys = 8;
    const auto volley = [&] {
        // The two amounts alternate, starting with the larger: three of 3712 and two of 1856 in a
        // volley.
        for (int shot = 0; shot < kShots; ++shot) SpawnDamagePopups::Show(shot % 2 ? 1856 : 3712, spot);
    };
    volley();
    gallery.Game().Step(kFramesBetweenVolleys);
    volley();
    // Put 0.1 inside the right edge of the view, where a wide number has no room to its right.
    SpawnDamagePopups::Show(12345, {Camera::main()->view().max.x - 0.1f, spot.y});
    gallery.Film(page, spot + Vec2{0.6f, 0.6f}, 3);
}

void Battle_Page(Gallery& gallery, const Battle& battle) {
    Playtest& game = gallery.Game();
    const auto page = [&](std::string_view what) { return fmt::format("{}-{}", battle.theme, what); };
    DataSaved::Set_Is_Unlock_Skill_2(battle.character, true);
    DataSaved::Set_Is_Unlock_Skill_3(battle.character, true);
    Load_Night({.level = battle.level,
                .character = battle.character,
                .players = 6,
                .seconds = kBattleSeconds,
                .monsters = {{battle.boss, kBattleSeconds + 1}},  // never comes: the battle sends its own
                .computer = Type_Character::None});
    game.Step(2);
    game.Until("UI_Notice_Count_Down_Start_Game");

    Room_Controller& room = Find_Room(battle.door);
    const Vec2 door = room.Get_Pos_Door_Of_Room();
    Game_Controller::Instance->Get_Curr_Character_Controller()->object().set_position(room.Get_Position_Bed());
    game.Step(4);
    // Compares addresses, so the battle has to be the element of kBattles itself; a copy would
    // silently lose these films.
    if (&battle == kBattles) gallery.Film(page("bedtime"), (door + room.Get_Position_Bed()) / 2.f, 5);
    game.Wait(2);
    if (&battle == kBattles) {
        const Ref<Base_Turret> tower =
            room.Get_Free_Grounds().front()->Start_Build_New_Turret(Type_Turret::Energy_Tower);
        gallery.Film(page("build"), tower->position(), 2);
    }
    Furnish(game, room, battle.upgrades);
    // Furnishing comes before this wait, so that the room is built up by the time the count down
    // ends and the monsters are sent.
    game.Until_No("UI_Notice_Count_Down_Start_Game", 60);
    Besiege(game, room, battle);

    gallery.Shoot(battle.theme, 0);
    // Counts a frame of the siege at its fullest, with room, monsters and shots on screen; the
    // page fails above the limit.
    if (const int calls = engine::take_screenshot().statistics.draw_calls; calls > kMostDrawCalls)
        throw Playtest_Failure(fmt::format("a night in the {} takes {} draw calls", battle.theme, calls));
    gallery.Film(page("fight"), (door + room.Get_Position_Door()) / 2.f, 6);
    if (&battle == kBattles) {
        Film_Numbers(gallery, page("numbers"), door);
        gallery.Shoot(page("numbers-at-the-edge"), 0.1f);
    }
}

}  // namespace

void Battle_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    game.Until_No("LoadingManager");
    for (const Battle& battle : kBattles) Battle_Page(gallery, battle);
    // Carries on the night of the last battle, which is still running. The result is ignored, so
    // the pictures below are taken even if the time runs out first.
    Fight_Until(game, Game_Controller::Get_Is_End_Level, kBattleSeconds);
    gallery.Shoot("time-out");
    gallery.Film("last-breath", Camera::main()->position(), 10);
}
