/*
 * Holds the two daily operations that do more than read or write one value: reporting a finished
 * quest and drawing the quest character.
 */
#include "foundation/save/saved_daily.h"

#include "foundation/data/content.h"
#include "foundation/save/saved_characters.h"
#include "screens/home/daily_quests/daily_quest_manager.h"
#include "services/analytics/firebase_event.h"

void Saved_Daily::Set_Is_Complete_Mission_Daily(Type_Mission_Daily slot, bool value) {
    kQuestComplete.Set(slot, value);
    // The id comes from the quest now saved in the slot, so the quest must be assigned before it
    // is completed.
    if (value && Daily_Quest_Manager::Instance)
        Firebase_Event::Log_Event_Quest_Complete(content().quests.Get_Id_Quest(kQuest.Get(slot)));
}

Type_Character Saved_Daily::Get_Type_Character_Mission_Daily() {
    // Find tells a missing value from a saved one; the draw is saved so that later reads agree.
    if (!kQuestCharacter.Find()) kQuestCharacter.Set(Saved_Characters::Get_Random_Skin_Bought());
    return kQuestCharacter.Get();
}
