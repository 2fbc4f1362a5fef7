/*
 * Chooses a character's rig by asking the save whether its second skin is used.
 */
#include "foundation/data/data_skeleton_asset.h"

#include "foundation/save/data_saved.h"

const std::string& Data_Skeleton_Asset::Get_Skeleton_Asset_Character(Type_Character character) const {
    return Get_Skeleton_Asset_Character_Asset_Reference(DataSaved::Get_Is_Using_Skin_2(character), character);
}
