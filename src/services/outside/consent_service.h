// Asks the player what adverts may know about them, and remembers the answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Consent_Service {
public:
    using Error = std::optional<std::string>;
    using Done = std::function<void(const Error&)>;

    virtual ~Consent_Service() = default;

    virtual void Reset() = 0;
    virtual void Update(bool under_age_of_consent, Done done) = 0;
    // `done` runs once the form is dismissed, or when none is needed.
    virtual void Show_Form_If_Required(Done done) = 0;
    virtual bool Can_Request_Ads() const = 0;
    // One of the answer strings that CMPUtils names.
    virtual std::optional<std::string> Stored_Answer(std::string_view key) const = 0;
};
