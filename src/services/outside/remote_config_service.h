// Where tuning values come from after release. Values travel as text; the reader decides what each one means.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

using Remote_Values = std::map<std::string, std::string, std::less<>>;

class Remote_Config_Service {
public:
    virtual ~Remote_Config_Service() = default;

    virtual void Set_Defaults(Remote_Values defaults) = 0;
    // Values fetched less than `cache_age` ago may be reused.
    virtual void Fetch(std::chrono::seconds cache_age, std::function<void(bool succeeded)> done) = 0;
    // Makes the last fetched values the ones that Get answers with.
    virtual void Activate() = 0;
    // The active value, else the default, else empty.
    virtual std::string Get(std::string_view key) const = 0;
};
