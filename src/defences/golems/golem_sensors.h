// The two circles around a golem. Each is added after the collider of its own object.
#pragma once

#include <vector>

#include "foundation/prelude.h"

class Base_Boss;
class Golem_Controller;

// Notices one monster that is attacking the golem's room, and is then locked until the golem re-arms it.
class Golem_Collider_Detect_Vampire : public Component {
public:
    explicit Golem_Collider_Detect_Vampire(Ref<Golem_Controller> golem) : m_Golem_Controller(golem) {}

    void Set_Locked(bool is_Locked);

private:
    void on_create() override;
    void On_Contact(Collider& other);

    Ref<Golem_Controller> m_Golem_Controller;
    Ref<Collider> m_Collider;
};

// Keeps the list of the monsters inside the aura.
class Golem_Collider_Detect_All_Vampire : public Component {
public:
    // The living ones.
    std::vector<Ref<Base_Boss>> Get_All_Boss();

private:
    void on_create() override;

    std::vector<Ref<Base_Boss>> m_All_Bos;
};
