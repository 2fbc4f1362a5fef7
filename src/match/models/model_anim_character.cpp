/*
 * Puts a rig and three marker objects on a figure, and fills them from a skeleton. Both setters
 * look up an address and hand it to Load_Skeleton, whose callback installs the data through
 * Set_Skeleton and only then runs the caller's action. Code that already holds the data can call
 * Set_Skeleton directly.
 */
#include "match/models/model_anim_character.h"

#include "engine/animation/rig.h"
#include "foundation/bundle_object_loader.h"
#include "foundation/data/content.h"
#include "match/layers.h"

Model_Anim_Character& Model_Anim_Character::Build(Object& object) {
    object.set_name("Model_Anim_Character");
    auto& self = object.add<Model_Anim_Character>();
    self.m_Anim = object.add<Rig>();
    self.m_Anim->set_sorting_order(Order::kFigure);
    self.m_Take_Dame = object.add_child("Take_Dame");
    self.mBulletBoss = object.add_child("Muzzle");
    self.m_Pos_Ammor_Follow = object.add_child("Ammor_Follow");
    return self;
}

void Model_Anim_Character::Set_Data_Character(bool isUsingSkin2, Type_Character type_Character, Action action_Done) {
    Load_Skeleton(content().skeletons.Get_Skeleton_Asset_Character_Asset_Reference(isUsingSkin2, type_Character),
                  [this, done = std::move(action_Done)] {
                      // The clip has to wait until the rig has its data. It starts before the
                      // caller's action, so that the action may choose another clip.
                      m_Anim->play("idle", true);
                      if (done) done();
                  });
}

void Model_Anim_Character::Set_Data_Golem(Type_Golem type_golem, Action action_Done) {
    Load_Skeleton(content().skeletons.Get_Skeleton_Asset_Reference_Asset_Golem(type_golem), std::move(action_Done));
}

void Model_Anim_Character::Load_Skeleton(const std::string& address, Action loaded) {
    BundleObjectLoader::Instance->LoadSkeletonDataAssetFromFile(
        *this, address, [this, loaded = std::move(loaded)](const engine::RigData& data) {
            Set_Skeleton(data);
            if (loaded) loaded();
        });
}

void Model_Anim_Character::Set_Skeleton(const engine::RigData& data) {
    m_Anim->set_data(data);
    const auto place = [&](Object& point, std::string_view anchor) {
        // Each point is set on every call, so one whose bone the new rig lacks returns to zero
        // instead of keeping its place from the previous rig.
        point.set_local_position(data.find_bone(anchor) ? data.anchor(anchor) : Vec2{});
    };
    place(*m_Take_Dame, "hit");
    place(*mBulletBoss, "muzzle");
    place(*m_Pos_Ammor_Follow, "armour");
}
