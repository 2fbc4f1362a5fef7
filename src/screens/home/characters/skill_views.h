// How the character details show one skill: as a badge beside the figure, and as a row of the upgrade view.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/model_name.h"
#include "foundation/data/value_records.h"
#include "foundation/prelude.h"

class StarSkillUnlocl;

// One of a character's skills, as the save has it. The first comes with the character; the second and third come
// with the second and third star, or sooner for gems.
struct Character_Skill {
    static constexpr int kMost = 3;

    // `index` counts from 0.
    Type_Character character;
    int index;

    bool Exists() const;
    bool Is_Unlocked() const;
    void Unlock() const;
    Model_Type_Money Price() const;
    Sprite Icon() const;
    const Model_Name& Description() const;
};

struct Skill_Badge {
    static Skill_Badge Build(Object& parent, std::string name, float side);
    void Show(const Character_Skill& skill) const;
    void SetIconSkill(Sprite picture) const;
    void LockSkillActive(bool isUnLock) const;
    void SkillsIconActiveUnlock(bool isUnLock) const;

    Ref<Object> root, lock;
    Ref<Image> icon;
};

struct Skill_Row {
    static Skill_Row Build(Object& parent, std::string name);
    void Show(const Character_Skill& skill) const;
    void UpdateStarFuture(const Character_Skill& skill) const;

    Ref<Object> root, unlocked, star_Hint, buy, buy_Inactive;
    Skill_Badge badge;
    Ref<Label> description, price;
    Ref<StarSkillUnlocl> stars;  // those at which it comes by itself
};
