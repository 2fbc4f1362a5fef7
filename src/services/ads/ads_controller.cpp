/*
 * Puts the game's own conditions in front of the AdManager. Calls that show a video, an
 * interstitial or a banner take the manager from Live_Manager, which is empty under the test
 * switch, and interstitials and banners must also pass an allow check. When an interstitial is
 * refused, its callback runs here instead, so the game flow continues.
 */
#include "services/ads/ads_controller.h"

#include <algorithm>

#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/util_game.h"
#include "services/ads/ad_manager.h"
#include "services/review/rate_app_controller.h"

using Root_AD_Qlt::AdManager;

namespace {

// Before this login day only every second match may end in an interstitial.
constexpr int kFirstUnrationedDay = 2;

bool Is_Test_Switch_On() {
    const auto root = RootManager::Instance;
    return root && root->isTestAD;
}

// The manager, unless the test switch keeps adverts away.
engine::Ref<AdManager> Live_Manager() {
    return Is_Test_Switch_On() ? engine::Ref<AdManager>() : AdManager::Instance;
}

// Is_AB_Ads overrides the other conditions. Otherwise interstitials must be open and curDate must
// not be negative. On days 0 and 1 only an even, non-zero indexLevelComplete passes: 4 does, 3 and
// 0 do not. From day 2 on the count no longer matters.
bool Is_Interstitial_Allowed(const AdManager& manager) {
    if (manager.Is_AB_Ads()) return true;
    const auto root = RootManager::Instance;
    if (!root || !root->inter_Ads_Open || root->curDate < 0) return false;
    if (root->curDate >= kFirstUnrationedDay) return true;
    return root->indexLevelComplete != 0 && root->indexLevelComplete % 2 == 0;
}

bool Is_Banner_Allowed(const AdManager& manager) {
    const auto root = RootManager::Instance;
    return manager.Is_AB_Ads() || (root && root->banner_Ads_Open);
}

}  // namespace

bool Ads_Controller::Is_Avable_Video() {
    return Is_Test_Switch_On() || (UtilGame::IsConnectionNetwork() && Is_Avable_Video_Alone());
}

bool Ads_Controller::Is_Avable_Video_Alone() {
    const auto manager = AdManager::Instance;
    return Is_Test_Switch_On() || (manager && manager->Is_Ready_VideoReward());
}

void Ads_Controller::Show_Video_Reward(std::function<void(bool)> action) {
    if (const auto manager = Live_Manager()) {
        manager->ShowVideoReward(std::move(action));
    } else if (action) {
        // The test switch grants the reward at once with true; a missing manager answers false.
        action(Is_Test_Switch_On());
    }
}

void Ads_Controller::Show_Intertital(bool isInGame, bool isWin, std::function<void()> status) {
    const auto manager = Live_Manager();
    if (manager && Is_Interstitial_Allowed(*manager)) {
        manager->showIntertital(isInGame, isWin, std::move(status));
    } else if (status) {
        status();
    }
}

void Ads_Controller::Show_IntertitalClose(std::function<void()> status) {
    const auto manager = Live_Manager();
    if (manager && Is_Interstitial_Allowed(*manager) && DataSaved::Get_Max_Level_Unlocked_Index() > 0) {
        manager->showAdIntertitcalButtonClose(std::move(status));
    } else if (status) {
        status();
    }
}

void Ads_Controller::Show_Banner(bool IsCollapse) {
    const auto manager = Live_Manager();
    if (manager && Is_Banner_Allowed(*manager)) manager->check_And_Show_Banner(IsCollapse);
}

void Ads_Controller::Hide_Banner() {
    // Asks for Instance and not Live_Manager, so a banner can still be hidden with the test switch
    // on.
    if (const auto manager = AdManager::Instance) manager->HideBanner_AllNetWork(true);
}

void Ads_Controller::Show_Mrec(bool IsPosition) {
    if (const auto manager = AdManager::Instance) manager->ShowBanner_Mrec(IsPosition);
}

void Ads_Controller::Hide_Mrec() {
    if (const auto manager = AdManager::Instance) manager->HideBanner_Mrec();
}

void Ads_Controller::Show_Rate_App() {
    const auto manager = AdManager::Instance;
    const auto rate_app = RateAppController::Instance;
    // Adding 1 turns the matches already played into the number of the coming one: after 4
    // matches, a list of 5 and 10 opens the prompt.
    if (manager && rate_app &&
        std::ranges::count(manager->Get_SettingShowRate(), DataSaved::Get_Sum_Played() + 1) > 0) {
        rate_app->_Btn_Rate_App_OnClick();
    }
}
