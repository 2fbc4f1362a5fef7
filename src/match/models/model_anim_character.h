// Holds the rig of a character, a golem or a monster, and the points on it that others aim at. A rig that is loaded by
// address arrives in a later frame; until then the figure shows nothing.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

namespace engine {
struct RigData;
}

class Model_Anim_Character : public Component {
public:
    static Model_Anim_Character& Build(Object& object);

    // A character starts on its idle clip.
    void Set_Data_Character(bool isUsingSkin2, Type_Character type_Character, Action action_Done = {});
    void Set_Data_Golem(Type_Golem type_golem, Action action_Done = {});
    // Shows a rig at once, and moves the points to its anchors.
    void Set_Skeleton(const engine::RigData& data);

    Ref<Rig> Get_SkeletonAnimation() const { return m_Anim; }
    Ref<Rig> Get_Mesh_Anim() const { return m_Anim; }
    Ref<Object> Get_Take_Dame() const { return m_Take_Dame; }
    Ref<Object> GetBulletBoss() const { return mBulletBoss; }
    // A point that the rig has no anchor for lies at its feet.
    Ref<Object> Get_Pos_Ammor_Follow() const { return m_Pos_Ammor_Follow; }
    Ref<Particles> Get_Particle() const { return m_FX; }

    // A monster's template fills these: the spark of a hit, and the mist that follows the figure's sorting order.
    Ref<Particles> m_FX;
    std::vector<Ref<Particles>> m_All_Effect_Mui_Mau;

private:
    void Load_Skeleton(const std::string& address, Action loaded);

    Ref<Rig> m_Anim;
    Ref<Object> m_Take_Dame, mBulletBoss, m_Pos_Ammor_Follow;
};
