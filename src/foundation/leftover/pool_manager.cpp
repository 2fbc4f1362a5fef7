/*
 * Lends out world texts and takes them back, keeping the idle ones in a vector or a linked list as
 * poolType says. Either way the text released last is lent first. The active flag marks whether a
 * text is out, so Get and Release must be the ones to change it.
 */
#include "foundation/leftover/pool_manager.h"

#include "engine/graphics/particles.h"
#include "engine/graphics/world_text.h"
#include "screens/widgets/kit.h"

namespace {

constexpr int kInitialCapacity = 10;
constexpr float kScatterRadius = 10;

using Text = Ref<WorldText>;

void Push(std::vector<Text>& idle, Text text) {
    idle.push_back(text);
}
void Push(std::forward_list<Text>& idle, Text text) {
    idle.push_front(text);
}

Text Pop(std::vector<Text>& idle) {
    const Text text = idle.back();
    idle.pop_back();
    return text;
}

Text Pop(std::forward_list<Text>& idle) {
    const Text text = idle.front();
    idle.pop_front();
    return text;
}

}  // namespace

// The container is made at the first call, and poolType is read only then. Any type but LinkedList
// gives the stack.
std::variant<Pool_Manager::Stack, Pool_Manager::Linked_List>& Pool_Manager::Pool() {
    if (!m_Pool && poolType == PoolType::LinkedList) m_Pool = Linked_List();
    if (!m_Pool) std::get<Stack>(m_Pool.emplace()).reserve(kInitialCapacity);
    return *m_Pool;
}

int Pool_Manager::CountInactive() {
    // A forward_list keeps no size, so its entries are counted one by one at each call.
    return std::visit([](const auto& idle) { return static_cast<int>(std::ranges::distance(idle)); }, Pool());
}

WorldText& Pool_Manager::Get() {
    if (CountInactive() == 0) {
        return spawn([this](Object& object) -> WorldText& {
            object.set_name("Pooled TMP");
            // Gives the text its way back: Pool_Text releases it to this pool.
            object.add<Pool_Text>().pool = *this;
            return object.add<WorldText>();
        });
    }
    WorldText& text = *std::visit([](auto& idle) { return Pop(idle); }, Pool());
    text.object().set_active(true);
    return text;
}

void Pool_Manager::Release(WorldText& text) {
    // Tests the object's own flag, which Release clears and Get sets, so a second release in a row
    // is caught here when the checks are on.
    if (collectionChecks && !text.object().active_self()) throw std::logic_error("this text is already in the pool");
    text.object().set_active(false);
    // Counted before the text is added, so the pool holds at most maxPoolSize: with a limit of 10
    // and ten idle, this one is destroyed.
    if (CountInactive() >= maxPoolSize) return text.object().destroy();
    std::visit([&](auto& idle) { Push(idle, text); }, Pool());
}

void Pool_Manager::Build_Debug_Panel(Object& canvas) {
    const auto panel = kit::Box(canvas, "Pool_Panel").Column(20).Top_Left(20, 20);
    m_Txt_Size = kit::Text(panel, "Txt_Size", "");
    kit::Button(panel, "Btn_Create", "Create Particles").On_Click(*this, &Pool_Manager::Create_Particles);
}

void Pool_Manager::Create_Particles() {
    engine::Random& random = engine::cosmetic_random();
    for (int left = random.range(1, 10); left > 0; --left) {
        const Vec2 direction = engine::direction_of(random.range(0.f, 360.f));
        Get().object().set_position(direction * random.range(0.f, kScatterRadius));
    }
}

void Pool_Manager::on_update() {
    // The label is missing until Build_Debug_Panel has made it.
    if (m_Txt_Size) m_Txt_Size->set_text(fmt::format("Pool size: {}", CountInactive()));
}

void Pool_Text::on_start() {
    system = object().get<WorldText>();
}

void Pool_Text::on_enable() {
    // `system` is read when the particles finish, not now, so on_start has to have set it only by
    // then. An object without particles is not released from here.
    if (const Ref<Particles> particles = object().get<Particles>()) particles->play([this] { pool->Release(*system); });
}
