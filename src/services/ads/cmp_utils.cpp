/*
 * Decides from the stored consent strings whether adverts may be shown. CanShowAds and
 * CanShowPersonalizedAds both call Allows, which reads the four strings anew each time. It needs
 * direct consent for the purposes it is given, and consent or legitimate interest for a fixed set
 * of four more.
 */
#include "services/ads/cmp_utils.h"

#include <algorithm>
#include <utility>

#include "services/outside/back_ends.h"
#include "services/outside/consent_service.h"

namespace Root_AD_Qlt {
namespace {

constexpr int kAdVendor = 755;

}  // namespace

std::string PlayerPrefsNative::GetString(std::string_view key, std::string_view valueDefault) {
    return Back_Ends::Consent().Stored_Answer(key).value_or(std::string(valueDefault));
}

bool CMPUtils::CanShowAds() {
    return Allows({1});
}

bool CMPUtils::CanShowPersonalizedAds() {
    return Allows({1, 3, 4});
}

bool CMPUtils::HasAttribute(std::string_view input, int index) {
    // The index counts from 1: in "101", 1 and 3 are granted and 2 is not. An index of 0 or past
    // the end counts as refused, so a short answer grants nothing beyond its length.
    return index >= 1 && std::cmp_less_equal(index, input.size()) && input[index - 1] == '1';
}

bool CMPUtils::HasConsentFor(std::initializer_list<int> purposes, std::string_view purposeConsent,
                             bool hasVendorConsent) {
    return hasVendorConsent &&
           std::ranges::all_of(purposes, [&](int purpose) { return HasAttribute(purposeConsent, purpose); });
}

bool CMPUtils::HasConsentOrLegitimateInterestFor(std::initializer_list<int> purposes, std::string_view purposeConsent,
                                                 std::string_view purposeLI, bool hasVendorConsent, bool hasVendorLI) {
    return std::ranges::all_of(purposes, [&](int purpose) {
        // Each purpose is judged on its own, so one may rest on legitimate interest and the next
        // on consent; either basis needs the matching vendor bit as well.
        return (hasVendorLI && HasAttribute(purposeLI, purpose)) ||
               (hasVendorConsent && HasAttribute(purposeConsent, purpose));
    });
}

bool CMPUtils::Allows(std::initializer_list<int> consented_purposes) {
    const std::string purpose_consent = PlayerPrefsNative::GetString(PURPOSE_CONSENT_KEY, "");
    const std::string purpose_interest = PlayerPrefsNative::GetString(PURPOSE_LI_KEY, "");
    const bool vendor_consent = HasAttribute(PlayerPrefsNative::GetString(VENDOR_CONSENT_KEY, ""), kAdVendor);
    const bool vendor_interest = HasAttribute(PlayerPrefsNative::GetString(VENDOR_LI_KEY, ""), kAdVendor);
    return HasConsentFor(consented_purposes, purpose_consent, vendor_consent) &&
           HasConsentOrLegitimateInterestFor({2, 7, 9, 10}, purpose_consent, purpose_interest, vendor_consent,
                                             vendor_interest);
}

}  // namespace Root_AD_Qlt
