/*
 * Exercises the pools, the audio manager and the rig tester on bare engine objects, without
 * starting a night. Objects are built by hand, given a frame to start where needed, and then
 * judged by child counts, object identity and what remains after some time has run.
 */
#include "engine/engine_test.h"
#include "engine/graphics/world_text.h"
#include "foundation/leftover/audio_manager.h"
#include "foundation/leftover/level_data.h"
#include "foundation/leftover/my_dw.h"
#include "foundation/leftover/pool_manager.h"
#include "foundation/leftover/test_skeleton_animation.h"

namespace Game_Play::Pendrulo::Pooling {
namespace {

using LeftoverTest = EngineTest;

TEST_F(LeftoverTest, BothTextPoolsReuseUpToTheirLimitAndRefuseADoubleReturn) {
    for (const auto type : {Pool_Manager::PoolType::Stack, Pool_Manager::PoolType::LinkedList}) {
        auto& pool = engine::create_object("pool").add<Pool_Manager>();
        pool.poolType = type;
        pool.maxPoolSize = 2;
        const std::array<Ref<WorldText>, 3> texts{pool.Get(), pool.Get(), pool.Get()};
        // Two of the three fit under the limit. The third is destroyed, which its Ref shows by
        // being empty after the frame.
        for (const auto& text : texts) pool.Release(*text);
        run_frames(1);

        EXPECT_EQ(pool.CountInactive(), 2);
        EXPECT_FALSE(texts[2]);
        // texts[0] already lies in the pool, so returning it again throws.
        EXPECT_THROW(pool.Release(*texts[0]), std::logic_error);
        // Both kinds of pool hand out the text returned last among those kept, here the second.
        EXPECT_EQ(&pool.Get(), texts[1].get());
        EXPECT_TRUE(texts[1]->object().active());
    }
}

TEST_F(LeftoverTest, EffectsAndNumbersGrowTheirPoolsAndReturnByThemselves) {
    constexpr int kSpark = 7;
    const Object_Template spark{kSpark, [](Object& object) { object.add<EffectBase>().effectData = {{kSpark}, 1}; }};
    engine::create_object("data").add<GameData>().allEffectData = {{{"spark", {spark}}}};
    auto& pools = engine::create_object("pools").add<ObjectPoolManager>();
    // Starts with one spark and grows by three: the first spawn uses the existing child, and the
    // second, with that one still busy, brings the count to 1 + 3 = 4.
    pools.effectPools = {{spark, 1, 3}};
    run_frames(1);

    const Ref<Object> first = pools.SpawnEffectFromPool(kSpark, {2, 3}, 90);
    EXPECT_EQ(first->position(), Vec2(2, 3));
    EXPECT_EQ(pools.object().child_count(), 1);
    // The same effect can be asked for by its name as well as its number; an unknown name gives an
    // empty result.
    EXPECT_TRUE(pools.SpawnEffectFromPool("spark", {}, 0));
    EXPECT_EQ(pools.object().child_count(), 4);
    EXPECT_FALSE(pools.SpawnEffectFromPool("unknown", {}, 0));
    EXPECT_FALSE(pools.GetGroupEnemy());
    DamagePopup& number = DamagePopup::Create({1, 1}, 12);

    run_seconds(1);
    EXPECT_FALSE(first->active());
    EXPECT_EQ(first->position(), Vec2());
    // Comparing addresses shows that the first popup went back by itself and is used again.
    EXPECT_EQ(&DamagePopup::Create({}, 5), &number);
}

TEST_F(LeftoverTest, TheAudioManagerGrowsItsPlayersInSteps) {
    auto& audio = engine::create_object("audio").add<AudioManager>();
    audio.playerPrefab = [](Object&) {};
    run_frames(1);
    // Eleven overlapping sounds leave 15 players, so players are added several at a time.
    for (int i = 0; i < 11; ++i) audio.PlaySound(Type_Sound::Click);
    EXPECT_EQ(audio.object().child_count(), 15);
}

TEST_F(LeftoverTest, TheRigTesterCyclesThroughItsClips) {
    Object& figure = engine::create_object("figure");
    const Rig& rig = figure.add<Rig>("boss_baital_vampire");
    figure.add<Test_Skeleton_Animation>();
    // The first second puts the checks in the middle of each two-second turn, away from the change
    // of clip. The last "idle" shows the wrap after "die".
    run_seconds(1);
    for (const std::string_view clip : {"idle", "run", "attack", "die", "idle"}) {
        EXPECT_EQ(rig.clip(), clip);
        run_seconds(2);
    }
}

}  // namespace
}  // namespace Game_Play::Pendrulo::Pooling
