// The fault that a monster's many states invite is one that stands still for good. These are two hundred nights as the
// tables have them, with golems, temporary doors, traps, mirrors and stuns thrown in, in which none may do so.
#include <map>

#include "foundation/root_manager.h"
#include "match/match_channels.h"
#include "monsters/boss_animation.h"
#include "monsters/kinds/boss_summon.h"
#include "monsters/monster_test.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/fix_door/ui_fix_door_now.h"
#include "screens/match/story/ui_story_dialoge_in_game.h"

namespace {

constexpr int kShards = 40;
constexpr int kNightsInShard = 5;
constexpr int kLongestStandstill = 20;  // seconds
constexpr int kLongestNight = 1200;

constexpr std::array kModes{Type_Mode_Gameplay::Story, Type_Mode_Gameplay::Challenge, Type_Mode_Gameplay::Story_Level};
constexpr std::array kCharacters{Type_Character::Miner, Type_Character::Calida, Type_Character::Eilif,
                                 Type_Character::Safeguard, Type_Character::Witch};
constexpr std::array kDevices{Type_Turret::Turret, Type_Turret::Trap, Type_Turret::Mirror, Type_Turret::Garlic,
                              Type_Turret::Holy_Water};

class Restless : public MonsterTest, public testing::WithParamInterface<int> {
protected:
    // Calls start_night itself instead of begin, so no extra goblins are scheduled and no sturdy
    // doors are set. The dice are seeded first and each choice comes from them or from the seed,
    // so a failing seed can be played again; a draw added in between shifts those after it.
    void set_out(int seed) {
        dice = engine::Random(seed);
        for (const Type_Character character : kCharacters) {
            DataSaved::Set_Is_Unlock_Skill_2(character, true);
            DataSaved::Set_Is_Unlock_Skill_3(character, true);
        }
        RootManager::Instance->m_Type_AI_Boss = static_cast<Type_AI_Boss>(dice.range(0, 3));
        // The mode goes by the seed, not by the dice, so the three take turns: seed 7 gives 7 % 3
        // = 1, Challenge.
        const Type_Mode_Gameplay mode = kModes[seed % kModes.size()];
        start_night({.mode = mode,
                     .level = dice.range(1, static_cast<int>(content().Get_Levels(mode).m_All_Level.size())),
                     .character = dice.pick(kCharacters),
                     .seed = static_cast<std::uint64_t>(seed),
                     .as_authored = true,
                     .computer = dice.pick(kCharacters)});
        dismiss_panels();
        go_to_bed();
        start_clock();
        for (const Type_Turret kind : kDevices) {
            // The draw comes before the look for free ground, so a full room uses up as many draws
            // as an empty one.
            if (dice.range(0, 3) > 0 && !human_room().Get_Free_Grounds().empty()) build(kind);
        }
        // From a door that falls at once to one that lasts for minutes.
        set_door_health(human_room(), std::pow(10.f, dice.range(2.f, 5.f)));
    }

    void dismiss_panels() {
        const Canvas_In_Game& canvas = *Canvas_In_Game::Instance;
        if (canvas.m_UI_Fix_Door_Now->running()) canvas.m_UI_Fix_Door_Now->Close_UI();
        UI_Story_Dialoge_In_Game& dialogue = *canvas.Get_UI_Story_Dialogue_In_Game();
        // Each click gets a frame to take effect before the dialogue is asked again.
        for (; dialogue.running(); run_frames(1)) dialogue.ButtonContinueClick();
    }

    void meddle() {
        Bool_Global_Variable& stun = match_channels().m_Live_Data_Item_SP_Stun;
        // A running stun is likelier to be switched off than a new one to be started, which keeps
        // the count in watch moving.
        if (dice.range(0, stun.Value() ? 2 : 40) == 0) stun.Set_Value(!stun.Value());
        if (!monsters().empty() && dice.range(0, 20) == 0) dice.pick(monsters())->Take_Damage_Percent(0.3f);
    }

    // A bat that keeps beside a busy parent is busy too.
    static bool is_occupied(const Base_Boss& monster) {
        // The cast gives null for a monster that is no bat, which ends the climb from bat to
        // parent. A bat with an idle parent is judged by its own state below.
        if (const auto* bat = dynamic_cast<const Boss_Summon*>(&monster);
            bat && is_occupied(*bat->GetSummonBossDad())) {
            return true;
        }
        return Is_Attack(monster.Get_Curr_Animation()) || monster.Get_Is_Ready_In_Pos_Line_Up();
    }

    // Only the booster excuses a stun. Any other, and healing, must be over well within the limit.
    void watch(const Base_Boss& monster) {
        Sighting& last = sightings[monster.object().id()];
        const bool is_Busy = glm::distance(monster.position(), last.place) > 0.3f || is_occupied(monster);
        // The place is renewed only here, so slow steps add up: at 0.2 a second, the second step
        // makes 0.4 and counts as movement.
        if (is_Busy) last = {monster.position(), 0};
        // The booster freezes the count without clearing it. A busy second resets it to 0 and then
        // counts 1, so the twentieth quiet second after that gives 21 and fails.
        if (!match_channels().m_Live_Data_Item_SP_Stun.Value()) ++last.seconds_Still;
        ASSERT_LE(last.seconds_Still, kLongestStandstill)
            << monster.object().name() << " in " << Enum_Name(monster.Get_Curr_Animation()) << " at second "
            << game().Get_Time_Increase() << ", stunned " << monster.Get_Is_Stunning() << ", walking "
            << monster.Get_Is_Moving() << ", with a room " << bool(monster.Get_Room_Attacking()) << ", with a golem "
            << bool(monster.Get_Curr_Golem_Attack());
    }

    void play(int seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        set_out(seed);
        // A failed ASSERT in watch leaves only watch, so the loop has to ask for the failure
        // itself.
        for (int second = 0; !Game_Controller::Get_Is_End_Level() && !HasFatalFailure(); ++second) {
            ASSERT_LT(second, kLongestNight) << "the night does not end";
            dismiss_panels();
            meddle();
            for (const Ref<Base_Boss>& monster : monsters()) watch(*monster);
            run_seconds(1);
        }
    }

    struct Sighting {
        Vec2 place;
        int seconds_Still = 0;
    };
    std::map<std::uint64_t, Sighting> sightings;
    engine::Random dice{0};
};

TEST_P(Restless, NoMonsterStandsStillAndEveryNightEnds) {
    // Shards take five seeds in a row without overlap: shard 0 plays 0 to 4, and shard 39 plays
    // 195 to 199.
    for (int night = 0; night < kNightsInShard; ++night) play(GetParam() * kNightsInShard + night);
}

INSTANTIATE_TEST_SUITE_P(, Restless, testing::Range(0, kShards));

}  // namespace
