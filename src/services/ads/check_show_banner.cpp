/*
 * Hides the banner in a marketing build when the component is enabled; otherwise it looks once
 * more after 3 seconds, in case the flag or the RootManager has appeared by then, and on_disable
 * cancels that second look.
 */
#include "services/ads/check_show_banner.h"

#include "foundation/root_manager.h"
#include "services/ads/ads_controller.h"

namespace {

constexpr engine::CallName kRetry = "Retry_Show_Banner";
constexpr float kRetrySeconds = 3;

bool Is_Marketing_Build() {
    return RootManager::Instance && RootManager::Instance->is_Build_For_Marketing;
}

}  // namespace

void CheckShowBanner::on_enable() {
    if (Is_Marketing_Build()) {
        Ads_Controller::Hide_Banner();
    } else {
        call_later(kRetry, kRetrySeconds, Retry_Show_Banner);
    }
}

void CheckShowBanner::on_disable() {
    cancel_calls(kRetry);
}

void CheckShowBanner::Retry_Show_Banner() {
    if (Is_Marketing_Build()) Ads_Controller::Hide_Banner();
}
