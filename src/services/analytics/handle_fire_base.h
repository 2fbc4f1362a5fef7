// The persistent analytics object: it starts the analytics service, sends events by name and shuts it down at quit.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "services/outside/analytics_service.h"

namespace Root_AD_Qlt {

class HandleFireBase : public engine::Component {
public:
    static constexpr std::string_view AD_INTERSTITIAL_OPEN = "AD_INTERSTITIAL_OPEN";
    static constexpr std::string_view AD_REWAREDVIDEO_OPEN = "AD_REWAREDVIDEO_OPEN";

    static inline engine::Ref<HandleFireBase> Instance;

    // Sends "<eventName>_<child>", or the name alone when the child is empty.
    void LogEventWithString(std::string_view eventName, std::string_view child);
    // Sends the name as it stands; a failure of the service is only logged.
    static void Log_Event_With_String(std::string_view eventName);

private:
    void on_create() override;
    void on_start() override;
    void On_Dependencies_Checked(Dependency_Status status);

    Dependency_Status dependencyStatus = Dependency_Status::Unavailable_Other;
};

}  // namespace Root_AD_Qlt
