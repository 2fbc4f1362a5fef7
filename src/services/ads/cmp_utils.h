// Reads the player's stored consent. Each answer is a string of "0" and "1", position 1 being purpose or vendor 1.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Root_AD_Qlt {

// The device-wide store that the consent service writes to, as opposed to the game's own preferences.
class PlayerPrefsNative {
public:
    PlayerPrefsNative() = delete;

    static std::string GetString(std::string_view key, std::string_view valueDefault);
};

class CMPUtils {
public:
    static constexpr std::string_view PURPOSE_CONSENT_KEY = "IABTCF_PurposeConsents";
    static constexpr std::string_view VENDOR_CONSENT_KEY = "IABTCF_VendorConsents";
    static constexpr std::string_view VENDOR_LI_KEY = "IABTCF_VendorLegitimateInterests";
    static constexpr std::string_view PURPOSE_LI_KEY = "IABTCF_PurposeLegitimateInterests";

    CMPUtils() = delete;

    static bool CanShowAds();
    static bool CanShowPersonalizedAds();

    static bool HasAttribute(std::string_view input, int index);
    static bool HasConsentFor(std::initializer_list<int> purposes, std::string_view purposeConsent,
                              bool hasVendorConsent);
    static bool HasConsentOrLegitimateInterestFor(std::initializer_list<int> purposes, std::string_view purposeConsent,
                                                  std::string_view purposeLI, bool hasVendorConsent, bool hasVendorLI);

private:
    static bool Allows(std::initializer_list<int> consented_purposes);
};

}  // namespace Root_AD_Qlt
