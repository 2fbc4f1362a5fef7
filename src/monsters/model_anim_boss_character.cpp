/*
 * Turns a monster's kind into a figure on screen. The loader fetches the figure, a character model
 * is spawned under this object, and the model's parts go to the monster; only then does the
 * caller's action run, so it can count on the figure being attached.
 */
#include "monsters/model_anim_boss_character.h"

#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "foundation/bundle_object_loader.h"
#include "foundation/data/content.h"
#include "match/data_prefap_in_game.h"
#include "match/models/ammor_follow.h"
#include "match/models/model_anim_character.h"
#include "monsters/base_boss.h"
#include "monsters/boss_movement.h"

namespace {

Particles& Add_Hidden_Effect(Object& anchor, const std::string& effect) {
    Object& holder = anchor.add_child(effect);
    // Switched off before the particles are added, so that the effect stays unseen until something
    // activates its holder.
    holder.set_active(false);
    return holder.add<Particles>(effect);
}

}  // namespace

void Model_Anim_Boss_Character::Set_Data_Boss(Type_Player type_Player, Action action_Done) {
    BundleObjectLoader::Instance->LoadSkeletonDataAssetFromFile(
        *this, Data_Prefap_In_Game::Get_Asset_Reference_Boss(type_Player),
        [this, type_Player, done = std::move(action_Done)](const engine::RigData& figure) {
            Attach_Model(type_Player, figure);
            done();
        });
}

void Model_Anim_Boss_Character::Attach_Model(Type_Player type_Player, const engine::RigData& figure) {
    Model_Anim_Character& model = spawn(Data_Prefap_In_Game::Get_Pref_Spine_Character(), object());
    model.Set_Skeleton(figure);
    model.m_FX = Add_Hidden_Effect(*model.Get_Take_Dame(), "hit_spark");
    if (type_Player == Type_Player::Boss_Were_Wolf) {
        // This has to come before Set_Data_Anim, where the werewolf copies the list: an effect
        // added afterwards would not reach him.
        model.m_All_Effect_Mui_Mau.push_back(Add_Hidden_Effect(*model.Get_Take_Dame(), "blood_mist"));
    }

    m_Base_Boss->Set_Data_Anim(*model.Get_SkeletonAnimation(), model.Get_Take_Dame(), model.Get_Particle(),
                               model.m_All_Effect_Mui_Mau, model.GetBulletBoss());
    m_Base_Boss->Get_Boss_Movement()->Get_Ammor_Follow().Set_Target_Follow(model.Get_Pos_Ammor_Follow());
}
