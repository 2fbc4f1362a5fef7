/*
 * Stores the value before notifying, so that listeners who read Value() get the new one.
 */
#include "foundation/bool_global_variable.h"

void Bool_Global_Variable::Set_Value(bool value) {
    m_Value = value;
    engine::guarded("Error Bool_Global_Variable : ", [this] { OnValueChanged.emit(); });
    if (m_EnableDebugging) engine::log::info("Value was changed : {}", value ? "True" : "False");
}
