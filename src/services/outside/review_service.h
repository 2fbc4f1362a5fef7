// The store's own prompt to rate the game.
#pragma once

#include <functional>
#include <optional>
#include <string>

class Review_Service {
public:
    // What the store wants back to open its prompt.
    using Ticket = std::string;

    virtual ~Review_Service() = default;

    // No ticket means the request failed.
    virtual void Request(std::function<void(std::optional<Ticket>)> done) = 0;
    virtual void Launch(const Ticket& ticket) = 0;
};
