/*
 * Registers a component with Update_Manager as it is created, or tries again every eighth of a
 * second until an Instance exists.
 */
#include "foundation/base_update.h"

#include "foundation/update_manager.h"

namespace Umbrith {
namespace {

constexpr float kRetrySeconds = 0.125f;

}  // namespace

void Base_Update::on_create() {
    Loop_Check_Register();
}

void Base_Update::Loop_Check_Register() {
    if (Update_Manager::Instance) {
        Update_Manager::Instance->Register_Update(*this);
    } else {
        call_later("Loop_Check_Register", kRetrySeconds, [this] { Loop_Check_Register(); });
    }
}

}  // namespace Umbrith
