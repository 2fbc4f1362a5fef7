// The figure on the pedestal, and the strip of characters under it.
#include "engine/animation/rig.h"
#include "foundation/bundle_object_loader.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "screens/home/characters/layout_shop_character.h"
#include "screens/home/hub/ui_home.h"

namespace {

// Rigs are made at the size of a match.
constexpr float kCharacterScale = 2.85f;
constexpr float kMonsterScale = 1.8f;
// With the shrink below, a character grows from 2.85 * 0.7 = 1.995 to 2.85, and a monster from
// 1.26 to 1.8.
constexpr float kEntranceSeconds = 0.3f;
constexpr float kEntranceShrink = 0.7f;

void Refresh_Badges(Layout_Shop_Character& grid) {
    grid.Update_State_Ads_Character();
    grid.Update_State_Card_Character();
}

const std::string& Equipped_Monster_Rig() {
    return content().skeletons.Get_Skeleton_Asset_Boss(DataSaved::Get_Skin_Boss_Equipped());
}

}  // namespace

void UI_Home::Update_UI_Btn_Change_Mode_Play(bool is_From_Start) {
    const bool is_Mode_Player = DataSaved::Is_Player_Mode();
    m_Btn_Mode_Play_Player->set_active(is_Mode_Player);
    m_Btn_Mode_Play_Boss->set_active(!is_Mode_Player);
    m_Note_Mode_Boss->set_active(!is_Mode_Player);
    // The strip is closed in both modes and opened again only for the player, so in player mode a
    // refresh takes it through a close and an open. In the other mode the note stands in its
    // place.
    m_Layout_Shop_Character->Close_UI();
    if (is_Mode_Player) m_Layout_Shop_Character->Open_UI();

    // A trial comes before the equipped skin, and on that path is_From_Start plays no part.
    if (DataSaved::Get_Skin_Trying() == Type_Character::None) {
        Update_Animation(is_From_Start);
    } else {
        Update_Animation_Try_Character_Ads();
    }
}

void UI_Home::Update_UI_Shop_Character() {
    if (DataSaved::Is_Player_Mode()) m_Layout_Shop_Character->Update_State_Data();
    // False passes over the figure the loader holds, since the equipped character may have changed
    // since it was stored.
    Update_Animation(false);
    Refresh_Badges(*m_Layout_Shop_Character);
}

void UI_Home::Update_UI_Shop_Character_Ads() {
    if (DataSaved::Is_Player_Mode()) {
        m_Layout_Shop_Character->Update_State_Data();
        Refresh_Badges(*m_Layout_Shop_Character);
    }
    Update_Animation(false);
}

void UI_Home::Update_Animation(bool is_From_Start) {
    BundleObjectLoader& loader = *BundleObjectLoader::Instance;
    const bool is_Character = DataSaved::Is_Player_Mode();
    // The loader keeps a character ready, never a monster.
    if (is_From_Start && is_Character && loader.Get_Skin_Start_In_Home()) {
        // Nothing has to be loaded on this path. Without a stored figure the code falls through to
        // the load by address.
        return Show_Figure(*loader.Get_Skin_Start_In_Home(), true);
    }
    const std::string& address = is_Character ? content().skeletons.Get_Skeleton_Asset_Character_Asset_Reference(
                                                    false, DataSaved::Get_Skin_Character_Equipped())
                                              : Equipped_Monster_Rig();
    // is_Character is copied into the callback, so the figure is stored and scaled by the mode it
    // was asked for, whatever mode is saved when the callback runs.
    loader.LoadSkeletonDataAssetFromFile(*this, address, [this, is_Character](const engine::RigData& figure) {
        if (is_Character) BundleObjectLoader::Instance->Set_Skin_Start_In_Home(figure);
        Show_Figure(figure, is_Character);
    });
}

void UI_Home::Update_Animation_Try_Character_Ads() {
    // Trials are for characters only, so with a trial pending the other mode still shows the
    // equipped monster.
    if (!DataSaved::Is_Player_Mode()) return Show_Figure(engine::rig_data(Equipped_Monster_Rig()), false);

    // A trial taken in the waiting room leaves no trial at home, and the equipped character as it was.
    const Type_Character home_Trial = DataSaved::Get_Try_Skin_Character_Equipped_Home();
    const bool is_Home_Trial = home_Trial != Type_Character::None;
    const engine::RigData& figure = engine::rig_data(
        content().skeletons.Get_Skeleton_Asset_Character(is_Home_Trial ? home_Trial : DataSaved::Get_Skin_Trying()));
    // Only a trial taken at home replaces the stored figure. One taken in the waiting room is
    // shown, but the next call from the start finds the earlier figure again.
    if (is_Home_Trial) BundleObjectLoader::Instance->Set_Skin_Start_In_Home(figure);
    Show_Figure(figure, true);
}

// Figures are compared by address. Asking again for the one on show returns early, so its idle
// animation and its entrance don't restart.
void UI_Home::Show_Figure(const engine::RigData& figure, bool is_Character) {
    Rig& hero = *m_Anim_Character;
    if (hero.data() == &figure) return;
    hero.set_data(figure);
    hero.play("idle", true);

    const float scale = is_Character ? kCharacterScale : kMonsterScale;
    hero.object().set_scale(scale * kEntranceShrink);
    // OutBack runs a little past the final scale and then settles on it.
    tween::scale(*this, hero.object(), scale, kEntranceSeconds).ease(Ease::OutBack);
}
