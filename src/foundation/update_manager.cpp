/*
 * Keeps one list of weak references without duplicates and runs a given tick over it from the
 * back, after dropping the entries whose objects have died.
 */
#include "foundation/update_manager.h"

#include <algorithm>

namespace Umbrith {

void Update_Manager::on_create() {
    Singleton::on_create();
    object().keep_across_scenes();
}

void Update_Manager::Register_Update(Base_Update& base_Update) {
    if (std::ranges::find(m_All_Items, &base_Update, &Ref<Base_Update>::get) == m_All_Items.end()) {
        m_All_Items.push_back(base_Update);
    }
}

void Update_Manager::Dispatch(void (Base_Update::*tick)()) {
    engine::erase_dead(m_All_Items);
    // By index, because a tick may register more.
    for (std::size_t i = m_All_Items.size(); i-- > 0;) {
        // Tested again here, because an earlier tick of the same pass may have destroyed this
        // item.
        if (Base_Update* item = m_All_Items[i].get()) engine::guarded("Update_Manager : ", [&] { (item->*tick)(); });
    }
}

}  // namespace Umbrith
