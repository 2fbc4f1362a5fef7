#include "foundation/data/data_ai_character.h"

#include "engine/core/random.h"
#include "foundation/my_extensions.h"

std::vector<Type_Max_Turret> Data_Max_Turret_Can_Build::Get_Random_Max_Turret() const {
    // The last of several cases is a spare that is never drawn.
    const int drawn = engine::random().range(0, static_cast<int>(m_All_Case_Max_Turret.size()) - 1);
    std::vector<Type_Max_Turret> caps;
    for (const Model_Max_Turret_Can_Build& group : Exact_Entry(m_All_Case_Max_Turret, drawn).m_Case_Max_Turret) {
        caps.insert(caps.end(), group.amount, group.type_Max_Turret);
    }
    MyExtensions::Shuffle(caps);
    return caps;
}
