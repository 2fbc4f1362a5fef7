/*
 * Keeps one analytics object for the whole run and passes event names on to the analytics back
 * end. Creation settles which object survives, start asks the service to check its dependencies,
 * and the answer to that check switches collection on. Shutting down hangs on the application's
 * quit signal. The sending methods talk to the back end directly and use none of this object's own
 * state.
 */
#include "services/analytics/handle_fire_base.h"

#include "engine/application.h"
#include "engine/scene/object.h"
#include "foundation/root_manager.h"
#include "services/outside/back_ends.h"
#include "services/outside/while_alive.h"

namespace Root_AD_Qlt {

void HandleFireBase::on_create() {
    // A later copy leaves before it connects to the quit signal, so the shutdown is connected
    // once.
    if (Instance) {
        object().destroy();
        return;
    }
    Instance = this;
    object().keep_across_scenes();
    engine::app().quitting.connect(*this, [] { Back_Ends::Analytics().Shut_Down(); });
}

void HandleFireBase::on_start() {
    // Stops a copy that on_create turned away from asking for a second check.
    if (Instance.get() != this) return;
    Back_Ends::Analytics().Check_Dependencies(
        While_Alive(*this, std::bind_front(&HandleFireBase::On_Dependencies_Checked, this)));
}

void HandleFireBase::On_Dependencies_Checked(Dependency_Status status) {
    dependencyStatus = status;
    if (status != Dependency_Status::Available) {
        engine::log::error("Analytics cannot start: {}", Enum_Name(status));
        return;
    }
    Analytics_Service& service = Back_Ends::Analytics();
    service.Enable_Collection();
    service.Set_User_Property("sign_up_method", service.Sign_Up_Method());
}

void HandleFireBase::LogEventWithString(std::string_view eventName, std::string_view child) {
    const std::string name = child.empty() ? std::string(eventName) : fmt::format("{}_{}", eventName, child);
    Back_Ends::Analytics().Log_Event(name, {});
    // Despite its name, the switch turns this output on.
    if (RootManager::Instance && RootManager::Instance->DisEnableLog_ADS) engine::log::info("Analytics: {}", name);
}

void HandleFireBase::Log_Event_With_String(std::string_view eventName) {
    // LogEventWithString has no such guard: there an exception reaches the caller.
    try {
        Back_Ends::Analytics().Log_Event(eventName, {});
    } catch (const std::exception& failure) {
        engine::log::info("Analytics: {}", failure.what());
    }
}

}  // namespace Root_AD_Qlt
