/*
 * Runs a cycle of one second: blind for 0.75 seconds, then open for the remaining 0.25 or until a
 * character is found. Locking anew each time lets it meet again a character who never left the
 * circle.
 */
#include "monsters/sensors/collider_detect_character.h"

#include "foundation/tags.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "monsters/base_boss.h"

namespace {

constexpr float kCharacterSensorRadius = 2.5f;
constexpr float kBlindSeconds = 0.75f;
constexpr float kCycleSeconds = 1;

}  // namespace

Collider_Detect_Character::Collider_Detect_Character(Base_Boss& boss)
    : Boss_Sensor(boss, kCharacterSensorRadius, Layer_Mask::kCharacters) {}

void Collider_Detect_Character::Start_Cycle() {
    Set_Locked(true);
    // Ends the cycle with the sensor locked, as no further call is made.
    if (Game_Controller::Get_Is_End_Level()) return;
    call_later("Reset_Lock_Character", kBlindSeconds, [this] { Reset_Lock_Character(); });
    call_later("Start_Cycle", kCycleSeconds, [this] { Start_Cycle(); });
}

// A character that is safe in a room loses its tag.
void Collider_Detect_Character::On_Contact(Object& other) {
    const Ref<Character_Controller> character = other.get<Character_Controller>();
    if (!character || other.tag() != Tags::Character) return;
    // Closes at the first match, so that one opening gives one target.
    Set_Locked(true);
    m_Base_Boss->Set_Target_Character(character);
}
