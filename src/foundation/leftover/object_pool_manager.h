// A self-contained kit of pools for enemies, effects and damage numbers. The game does not use it.
#pragma once

#include <deque>
#include <map>

#include "foundation/singleton.h"

namespace Game_Play::Pendrulo::Pooling {

// A template, and the identifier that its pool goes by. 0 is no identifier.
struct Object_Template {
    int id = 0;
    std::function<void(Object&)> build;
};

// The part of a pooled object that is told when the object is taken.
class PooledObject : public Component {
public:
    virtual void OnObjectSpawn() = 0;
};

// Inactive copies of one template, first in and first out, that grow in steps.
class Idle_Queue {
public:
    Idle_Queue() = default;
    Idle_Queue(std::function<void(Object&)> build, Object& holder, int initial_Size, int growth);

    Object& Take(Vec2 position = {}, float rotation = 0);
    void Give_Back(Object& copy);
    int Size() const { return static_cast<int>(m_Idle.size()); }

private:
    void Grow(int count);

    std::function<void(Object&)> m_Build;
    Ref<Object> m_Holder;
    int m_Growth = 1;
    std::deque<Ref<Object>> m_Idle;
};

class DamagePopup;
class GroupEnemy;

// Only the effect pools are ever set up, so enemies, groups and others find no pool.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
public:
    struct Pool {
        Object_Template prefab;
        int initPoolNumber = 0;
        int extendPoolSize = 1;
    };

    std::vector<Pool> enemyPools, effectPools, otherPools;
    int initDamagePopupNumber = 0;
    int extendSizeDamagePopup = 1;
    Object_Template groupPrefab;

    Ref<Object> SpawnEnemyFromPool(int id, Vec2 position, float rotation) {
        return Spawn(m_Enemies, id, position, rotation);
    }
    Ref<Object> SpawnEffectFromPool(int id, Vec2 position, float rotation) {
        return Spawn(m_Effects, id, position, rotation);
    }
    Ref<Object> SpawnEffectFromPool(std::string_view effectName, Vec2 position, float rotation);
    Ref<Object> SpawnOtherFromPool(int id, Vec2 position, float rotation) {
        return Spawn(m_Others, id, position, rotation);
    }

    void ReleaseEnemyToPool(Ref<Object> copy, int id) { Release(m_Enemies, copy, id); }
    void ReleaseEffectToPool(Ref<Object> copy, int id) { Release(m_Effects, copy, id); }
    void ReleaseOtherToPool(Ref<Object> copy, int id) { Release(m_Others, copy, id); }

    DamagePopup& SpawnDamagePopup();
    void ReleaseDamagePopup(DamagePopup& popup);

    Ref<GroupEnemy> GetGroupEnemy();
    void ReleaseEnemyGroup(GroupEnemy& group);

private:
    using Queues = std::map<int, Idle_Queue>;

    void on_start() override;
    static Ref<Object> Spawn(Queues& queues, int id, Vec2 position, float rotation);
    static void Release(Queues& queues, Ref<Object> copy, int id);

    Queues m_Enemies, m_Effects, m_Others;
    Idle_Queue m_Damage_Popups;
};

// A number that rises, shrinks away and returns to its pool.
class DamagePopup : public Component {
public:
    static constexpr Color whiteColor = Color::rgb(0xffffff), yellowColor = Color::rgb(0xffea00),
                           orangeColor = Color::rgb(0xff7f50);

    static DamagePopup& Build(Object& object);
    static DamagePopup& Create(Vec2 position, int damage);
    void Setup(int damage, bool is_Critical);

    float disappearTime = 0.25f;
    float moveUpTime = 0.5f;
    float moveUpDistance = 0.75f;
    Vec2 defaultScale{0.1f};

private:
    void on_enable() override;

    Ref<WorldText> damageText;
    Tween m_Flight;
};

// Holds enemies as its children, and returns to its pool when it was full and the last one has left.
class GroupEnemy : public Component {
public:
    void AddNewEnemy(Object& enemy) { enemy.set_parent(object()); }
    void SetFullState() { isReachedMaxEnemy = true; }

private:
    void on_enable() override { isReachedMaxEnemy = false; }
    void on_late_update() override;

    bool isReachedMaxEnemy = false;
};

struct EffectData {
    Object_Template prefab;
    float duration = 0;
};

struct EffectInfo {
    std::string effectName;
    EffectData effectData;
};

struct AllEffectData {
    std::vector<EffectInfo> allEffects;

    // 0 for an unknown name.
    int GetEffectID(std::string_view name) const;
};

class GameData : public Singleton<GameData> {
public:
    AllEffectData allEffectData;
};

// A pooled effect that goes back after its duration, or when the scene that it was shown in ends.
class EffectBase : public Component {
public:
    EffectData effectData;
    bool isLoop = false;
    Ref<Particles> effect;

    void SetTimeLife(float seconds);

private:
    void on_enable() override;
    void on_update() override;
    void Remove();

    Owner m_Scene;
};

}  // namespace Game_Play::Pendrulo::Pooling
