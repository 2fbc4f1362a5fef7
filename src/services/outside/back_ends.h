// The one place where the game meets its outside services. A service that nobody has installed a back end for gets
// the local one, which needs no network.
//
// Every back end answers on the main thread and in a later frame, never inside the request.
#pragma once

#include <memory>

class Analytics_Service;
class Attribution_Service;
class Consent_Service;
class Mediation_Network;
class Mobile_Ads_Network;
class Native_Ad_Library;
class Reminder_Service;
class Remote_Config_Service;
class Review_Service;

struct Back_Ends {
    Back_Ends();
    ~Back_Ends();

    // Fill a slot before the start scene loads to replace a back end.
    static Back_Ends& Installed();

    static Analytics_Service& Analytics();
    static Attribution_Service& Attribution();
    static Consent_Service& Consent();
    static Mediation_Network& Mediation();
    static Mobile_Ads_Network& Mobile_Ads();
    static Native_Ad_Library& Native_Ads();
    static Reminder_Service& Reminders();
    static Remote_Config_Service& Remote_Config();
    static Review_Service& Review();

    std::unique_ptr<Analytics_Service> analytics;
    std::unique_ptr<Attribution_Service> attribution;
    std::unique_ptr<Consent_Service> consent;
    std::unique_ptr<Mediation_Network> mediation;
    std::unique_ptr<Mobile_Ads_Network> mobile_ads;
    std::unique_ptr<Native_Ad_Library> native_ads;
    std::unique_ptr<Reminder_Service> reminders;
    std::unique_ptr<Remote_Config_Service> remote_config;
    std::unique_ptr<Review_Service> review;
};
