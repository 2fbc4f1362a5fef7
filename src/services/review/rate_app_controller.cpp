#include "services/review/rate_app_controller.h"

#include "foundation/sound_controller.h"
#include "services/outside/back_ends.h"
#include "services/outside/review_service.h"
#include "services/outside/while_alive.h"

void RateAppController::_Btn_Rate_App_OnClick() {
    SoundController::Play_Sound_Clicks();
    StartRateApp();
}

void RateAppController::StartRateApp() {
    Back_Ends::Review().Request(While_Alive(*this, [](const std::optional<Review_Service::Ticket>& ticket) {
        if (ticket && !ticket->empty()) Back_Ends::Review().Launch(*ticket);
    }));
}
