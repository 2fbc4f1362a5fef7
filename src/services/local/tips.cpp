#include "services/local/tips.h"

#include "engine/core/random.h"
#include "services/service_content.h"

Tips::Tips() : m_Tips(service_content().tips) {
    engine::cosmetic_random().shuffle(m_Tips);
}

const Tip& Tips::Next() {
    return m_Tips[m_Shown++ % m_Tips.size()];
}
