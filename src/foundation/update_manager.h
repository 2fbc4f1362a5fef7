// The dispatcher: ticks every Base_Update each frame, fixed step and late frame, the one registered last first. A
// failing tick is logged and stops no other.
#pragma once

#include <vector>

#include "foundation/base_update.h"
#include "foundation/singleton.h"

namespace Umbrith {

class Update_Manager : public Singleton<Update_Manager> {
public:
    // One that is registered during a pass is first ticked by the next.
    void Register_Update(Base_Update& base_Update);

private:
    void on_create() override;
    void on_update() override { Dispatch(&Base_Update::Loop_Update); }
    void on_fixed_update() override { Dispatch(&Base_Update::Loop_Fixed_Update); }
    void on_late_update() override { Dispatch(&Base_Update::Loop_Late_Update); }

    void Dispatch(void (Base_Update::*tick)());

    std::vector<Ref<Base_Update>> m_All_Items;
};

}  // namespace Umbrith
