// A golem's health bar and level label, and its passive skill: the fire golem burns the monsters in its aura, and the
// tree golem heals itself.
#pragma once

#include "foundation/prelude.h"

class Golem_Collider_Detect_All_Vampire;
class Golem_Controller;
class Health_Bar_UI;

enum class Type_Skill_Golem { Skill_1_Golem_Fire, Skill_1_Golem_Tree };

class Golem_Skill : public Component {
public:
    Golem_Skill(Ref<Golem_Controller> golem, Type_Skill_Golem skill, Ref<Golem_Collider_Detect_All_Vampire> aura,
                Ref<Particles> heal)
        : m_Golem_Controller(golem),
          m_Curr_Skill_Golem(skill),
          m_Golem_Collider_Detect_All_Vampire(aura),
          m_Effect_Skill_Hoi_Phuc(heal) {}

    // The bar and the label live on the bars' canvas, while the golem is alive.
    void Create_Health_Bar();
    void Remove_Health_Bar();
    void Follow_Golem();
    Ref<Health_Bar_UI> Get_Health_Bar() const { return m_Health_Bar; }
    void Show_Level(int level);
    void Show_Exp(float curr_Exp, float max_Exp);

private:
    void on_start() override;
    void on_destroy() override { Remove_Health_Bar(); }
    void Burn_Monsters();
    void Heal();

    Ref<Golem_Controller> m_Golem_Controller;
    Type_Skill_Golem m_Curr_Skill_Golem;
    Ref<Golem_Collider_Detect_All_Vampire> m_Golem_Collider_Detect_All_Vampire;
    Ref<Particles> m_Effect_Skill_Hoi_Phuc;
    Ref<Health_Bar_UI> m_Health_Bar;
    Ref<Label> m_Txt_Level;
};
