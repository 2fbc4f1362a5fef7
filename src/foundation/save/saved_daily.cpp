#include "foundation/save/saved_daily.h"

#include "foundation/save/saved_characters.h"

void Saved_Daily::Set_Is_Complete_Mission_Daily(Type_Mission_Daily slot, bool value) {
    kQuestComplete.Set(slot, value);
}

Type_Character Saved_Daily::Get_Type_Character_Mission_Daily() {
    if (!kQuestCharacter.Exists()) kQuestCharacter.Set(Saved_Characters::Get_Random_Skin_Bought());
    return kQuestCharacter.Get();
}
