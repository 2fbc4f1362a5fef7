/*
 * Answers the remote config, consent and review services from the game's settings and from fixed
 * replies. For remote values, a fetch only reports whether the game counts as online; activation
 * copies the settings' values, and Get then prefers them to the defaults. Consent and review
 * requests both end with an empty optional in a later frame, which means no error for the first
 * and no ticket for the second.
 */
#include "foundation/settings.h"
#include "services/local/deferred.h"
#include "services/local/local_back_ends.h"
#include "services/outside/consent_service.h"
#include "services/outside/remote_config_service.h"
#include "services/outside/review_service.h"

namespace {

class Local_Remote_Config final : public Remote_Config_Service, Deferred {
public:
    void Set_Defaults(Remote_Values defaults) override { m_Defaults = std::move(defaults); }

    void Fetch(std::chrono::seconds, std::function<void(bool)> done) override {
        // The setting is read when the answer is given, not when the fetch is asked for.
        Later([done] { done(settings().online); });
    }

    void Activate() override {
        // Replaces the whole set, so a key that has left the settings falls back to its default.
        m_Active = settings().remote_Values;
        for (const auto& [key, value] : m_Active) {
            // Only warns: Get still returns the value. The defaults must be set before this, or
            // every key would be reported.
            if (!m_Defaults.contains(key)) engine::log::warn("The settings name an unknown remote value, {}", key);
        }
    }

    std::string Get(std::string_view key) const override {
        // The active values are searched first, so they win when both maps have the key. A key in
        // neither gives an empty string.
        for (const Remote_Values* values : {&m_Active, &m_Defaults}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return {};
    }

private:
    Remote_Values m_Defaults;
    Remote_Values m_Active;
};

class Local_Consent final : public Consent_Service, Deferred {
public:
    void Reset() override {}
    void Update(bool, Done done) override { Succeed(std::move(done)); }
    void Show_Form_If_Required(Done done) override { Succeed(std::move(done)); }
    // True from the start, without waiting for Update or the form.
    bool Can_Request_Ads() const override { return true; }
    std::optional<std::string> Stored_Answer(std::string_view) const override { return std::nullopt; }

private:
    void Succeed(Done done) {
        Later([done] { done(std::nullopt); });
    }
};

class Local_Review final : public Review_Service, Deferred {
public:
    void Request(std::function<void(std::optional<Ticket>)> done) override {
        Later([done] { done(std::nullopt); });
    }
    // Request hands out no ticket, so there is nothing to launch.
    void Launch(const Ticket&) override {}
};

}  // namespace

std::unique_ptr<Remote_Config_Service> Local_Back_Ends::Make_Remote_Config() {
    return std::make_unique<Local_Remote_Config>();
}

std::unique_ptr<Consent_Service> Local_Back_Ends::Make_Consent() {
    return std::make_unique<Local_Consent>();
}

std::unique_ptr<Review_Service> Local_Back_Ends::Make_Review() {
    return std::make_unique<Local_Review>();
}
