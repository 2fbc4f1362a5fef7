/*
 * Builds a monster test up in steps: a night set running, a monster sent and made sturdy, then
 * that monster brought to its first blow. The door's health, read before and after a stretch of
 * time, measures what follows.
 */
#include "monsters/monster_test.h"

void MonsterTest::begin(Night night) {
    night.monsters.insert(night.monsters.end(), 3, {kGoblin, night.seconds - 1});
    start_night(night);
    go_to_bed();
    start_clock();
    run_seconds(1.1f);
    for (const Ref<Room_Controller>& room : map().Get_All_Room_Has_Player()) set_door_health(*room, kSturdy);
}

Base_Boss& MonsterTest::send_sturdy(Type_Player kind) {
    Base_Boss& monster = send_monster(kind);
    run_frames(2);
    monster.Get_Health_Bar()->Increae_Max_Health(kSturdy, true);
    return monster;
}

Base_Boss& MonsterTest::send_to_door(Type_Player kind) {
    Base_Boss& monster = send_sturdy(kind);
    // An ASSERT cannot stand in a function that returns a value, so a monster that never arrives
    // stops the test by an exception.
    if (!run_until([&] { return monster.Get_Is_Take_Damaged_To_Room(); })) throw std::runtime_error("it never came");
    return monster;
}

void MonsterTest::set_door_health(Room_Controller& room, float health) {
    room.m_Door->Get_Health_Bar().Increae_Max_Health(health, true);
}

Room_Controller& MonsterTest::computer_room() {
    return **std::ranges::find_if(map().Get_All_Room_Has_Player(),
                                  [](const Ref<Room_Controller>& room) { return room->data_Player->Get_Is_AI(); });
}

float MonsterTest::damage_within(float seconds) {
    const float before = door_health();
    run_seconds(seconds);
    return before - door_health();
}

bool MonsterTest::strikes_door(float seconds) {
    // The health is captured once, as the call starts, so each later reading is held against the
    // same value.
    return run_until([before = door_health()] { return door_health() < before; }, seconds);
}
