/*
 * Keeps inactive copies of templates and lends them out, so that effects and damage numbers are
 * reused instead of rebuilt. ObjectPoolManager::on_start fills the queues; Spawn and Release find
 * one by its identifier, while damage popups have a queue of their own. A taken copy is activated,
 * which runs its on_enable and resets what the last use left behind. Popups, groups and effects
 * then hand themselves back through the manager.
 */
#include "foundation/leftover/object_pool_manager.h"

#include "engine/graphics/particles.h"
#include "engine/graphics/world_text.h"

namespace Game_Play::Pendrulo::Pooling {
namespace {

// Later numbers are drawn over earlier ones.
struct Popup_Sorting {
    int order = 0;
};

}  // namespace

// Growth is at least 1, because Take reads the front of the queue right after growing it.
Idle_Queue::Idle_Queue(std::function<void(Object&)> build, Object& holder, int initial_Size, int growth)
    : m_Build(std::move(build)), m_Holder(holder), m_Growth(std::max(growth, 1)) {
    Grow(initial_Size);
}

void Idle_Queue::Grow(int count) {
    for (int i = 0; i < count; ++i) {
        spawn(
            [this](Object& copy) {
                // Inactive before it is built, so that on_enable waits for Take. DamagePopup's
                // needs damageText, which Build sets only after adding the component.
                copy.set_active(false);
                m_Build(copy);
                m_Idle.push_back(copy);
            },
            m_Holder);
    }
}

Object& Idle_Queue::Take(Vec2 position, float rotation) {
    if (m_Idle.empty()) Grow(m_Growth);
    Object& copy = *m_Idle.front();
    m_Idle.pop_front();
    // Placed and turned before activation, so that on_enable already sees the new position.
    copy.set_position(position);
    copy.set_rotation(rotation);
    copy.set_active(true);
    return copy;
}

void Idle_Queue::Give_Back(Object& copy) {
    // A second return is ignored; a copy queued twice would be lent to two users at once.
    if (std::ranges::count(m_Idle, Ref(copy)) > 0) return;
    copy.set_active(false);
    copy.set_position({});
    copy.set_rotation(0);
    // The user may have moved it under another parent, and it must not be destroyed along with
    // that one.
    copy.set_parent(m_Holder);
    m_Idle.push_back(copy);
}

void ObjectPoolManager::on_start() {
    for (const Pool& pool : effectPools) {
        // A template without a build function gets no pool, so spawning it warns and returns
        // nothing. A repeated identifier replaces the earlier queue.
        if (pool.prefab.build)
            m_Effects[pool.prefab.id] = {pool.prefab.build, object(), pool.initPoolNumber, pool.extendPoolSize};
    }
    m_Damage_Popups = {DamagePopup::Build, object(), initDamagePopupNumber, extendSizeDamagePopup};
}

Ref<Object> ObjectPoolManager::Spawn(Queues& queues, int id, Vec2 position, float rotation) {
    const auto queue = queues.find(id);
    if (queue == queues.end()) {
        engine::log::warn("Pool with Instance ID {} doesn't exist.", id);
        return {};
    }
    Object& copy = queue->second.Take(position, rotation);
    // Comes after activation, so on_enable has already run.
    if (const Ref<PooledObject> pooled = copy.get<PooledObject>()) pooled->OnObjectSpawn();
    return copy;
}

void ObjectPoolManager::Release(Queues& queues, Ref<Object> copy, int id) {
    // The identifier is checked first, since queues[id] would add an empty queue for an unknown
    // one.
    if (copy && queues.contains(id)) queues[id].Give_Back(*copy);
}

Ref<Object> ObjectPoolManager::SpawnEffectFromPool(std::string_view effectName, Vec2 position, float rotation) {
    return SpawnEffectFromPool(GameData::Instance->allEffectData.GetEffectID(effectName), position, rotation);
}

DamagePopup& ObjectPoolManager::SpawnDamagePopup() {
    // Every copy in this queue was made by DamagePopup::Build, so the component is there.
    return *m_Damage_Popups.Take().get<DamagePopup>();
}

void ObjectPoolManager::ReleaseDamagePopup(DamagePopup& popup) {
    m_Damage_Popups.Give_Back(popup.object());
}

Ref<GroupEnemy> ObjectPoolManager::GetGroupEnemy() {
    const Ref<Object> group = SpawnOtherFromPool(groupPrefab.id, {}, 0);
    return group ? group->get<GroupEnemy>() : nullptr;
}

void ObjectPoolManager::ReleaseEnemyGroup(GroupEnemy& group) {
    ReleaseOtherToPool(group.object(), groupPrefab.id);
}

DamagePopup& DamagePopup::Build(Object& object) {
    object.set_name("DamagePopup");
    auto& self = object.add<DamagePopup>();
    self.damageText = object.add<WorldText>();
    return self;
}

DamagePopup& DamagePopup::Create(Vec2 position, int damage) {
    DamagePopup& popup = ObjectPoolManager::Instance->SpawnDamagePopup();
    // Must come before Setup, which works out the end of the rise from the current height.
    popup.object().set_position(position);
    popup.Setup(damage, false);
    return popup;
}

void DamagePopup::Setup(int damage, bool /*is_Critical*/) {
    constexpr float kRisenScale = 0.2f;
    damageText->set_text(std::to_string(damage));
    // Also undoes the last flight's fade, which left the alpha at 0.
    damageText->set_color(orangeColor);
    // With the default values a popup at height 2 rises to 2.75 in 0.5 seconds while its scale
    // goes from 0.1 to 0.2. It then shrinks to 0 and fades in 0.25 seconds, and goes back to the
    // pool after 0.75 in all.
    m_Flight = tween::sequence(*this)
                   .append(tween::move_y(*this, object(), position().y + moveUpDistance, moveUpTime))
                   .join(tween::scale(*this, object(), kRisenScale, moveUpTime))
                   .append(tween::scale(*this, object(), 0, disappearTime))
                   .join(tween::alpha(*this, *damageText, 0, disappearTime))
                   .on_complete([this] { ObjectPoolManager::Instance->ReleaseDamagePopup(*this); });
}

void DamagePopup::on_enable() {
    // A flight left over from the last use would go on scaling the popup and release it too early.
    m_Flight.kill();
    damageText->set_sorting_order(++app().state<Popup_Sorting>().order);
    object().set_scale(defaultScale);
}

void GroupEnemy::on_late_update() {
    // A group that is still being filled may have no children either, so the full flag is needed
    // as well.
    if (isReachedMaxEnemy && object().child_count() == 0) ObjectPoolManager::Instance->ReleaseEnemyGroup(*this);
}

int AllEffectData::GetEffectID(std::string_view name) const {
    const auto found = std::ranges::find(allEffects, name, &EffectInfo::effectName);
    return found == allEffects.end() ? 0 : found->effectData.prefab.id;
}

void EffectBase::SetTimeLife(float seconds) {
    call_later("Remove", seconds, [this] { Remove(); });
}

void EffectBase::on_enable() {
    // A removal still pending from the last use would cut this one short, and would end a looping
    // effect, which sets no timer.
    cancel_calls("Remove");
    m_Scene = app().scenes().current();
    if (effect) effect->play();
    if (!isLoop) SetTimeLife(effectData.duration);
}

void EffectBase::on_update() {
    if (!m_Scene) Remove();
}

void EffectBase::Remove() {
    ObjectPoolManager::Instance->ReleaseEffectToPool(object(), effectData.prefab.id);
}

}  // namespace Game_Play::Pendrulo::Pooling
