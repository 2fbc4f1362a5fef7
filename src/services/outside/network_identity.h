// How an advert network is called in revenue reports. Each back end knows its own.
#pragma once

#include <string>

struct Network_Identity {
    std::string platform;            // in analytics events
    std::string attribution_source;  // in attribution records
};
