#pragma once

#include <gmock/gmock.h>

#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/handle_fire_base.h"
#include "services/outside/back_ends.h"
#include "services/scripted_services.h"
#include "support/game_test.h"

using Root_AD_Qlt::AdManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts in its constructor, so that the members of a derived fixture can refer to the application.
class StartedFoundation : public FoundationTest {
protected:
    StartedFoundation() { start(); }
    void SetUp() override {}
};

// The foundation over scripted services.
class ServicesTest : public StartedFoundation {
protected:
    ServicesTest() { engine::create_object("HandleFireBase").add<Root_AD_Qlt::HandleFireBase>(); }

    static Settings& Edit_Settings() { return engine::app().state<Settings>(); }

    // A new ad manager whose fetch is under way.
    void Create_Manager() {
        spawn(AdManager::Build);
        run_frames(1);
    }

    // A new ad manager with these remote values, stored consent and both networks started.
    void Start_Adverts(Remote_Values values = {}) {
        remote.served = std::move(values);
        consent.Store_Agreement();
        Create_Manager();
        remote.answer(true);
        mobile.initialised();
    }

    Action Count(int& calls) {
        return [&calls] { ++calls; };
    }

    Shown_Adverts shown;
    Scripted_Remote_Config& remote = Install<Scripted_Remote_Config>(&Back_Ends::remote_config);
    Scripted_Consent& consent = Install<Scripted_Consent>(&Back_Ends::consent);
    Scripted_Mediation& mediation = Install<Scripted_Mediation>(&Back_Ends::mediation, shown);
    Scripted_Mobile_Ads& mobile = Install<Scripted_Mobile_Ads>(&Back_Ends::mobile_ads, shown);
    Scripted_Native_Ads& natives = Install<Scripted_Native_Ads>(&Back_Ends::native_ads, shown);
    Scripted_Analytics& analytics = Install<Scripted_Analytics>(&Back_Ends::analytics);
    Scripted_Attribution& attribution = Install<Scripted_Attribution>(&Back_Ends::attribution);
    Scripted_Review& review = Install<Scripted_Review>(&Back_Ends::review);

private:
    template <class Scripted>
    static Scripted& Install(auto slot, auto&... arguments) {
        auto& installed = Back_Ends::Installed().*slot;
        installed = std::make_unique<Scripted>(arguments...);
        return static_cast<Scripted&>(*installed);
    }
};
