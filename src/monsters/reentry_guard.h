// Keeps an operation from being entered again while it runs.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/log.h"

class Reentry_Guard {
public:
    // The exchange reads the old flag and sets it in one step, so a nested guard sees true and is
    // refused.
    Reentry_Guard(bool& is_Running, std::string_view operation)
        : m_Is_Running(is_Running), m_Is_Refused(std::exchange(is_Running, true)) {
        if (m_Is_Refused) engine::log::warn("Prevented infinite loop in {}", operation);
    }
    // A refused guard writes true back, leaving the flag set until the outer guard ends.
    ~Reentry_Guard() { m_Is_Running = m_Is_Refused; }
    Reentry_Guard(const Reentry_Guard&) = delete;
    Reentry_Guard& operator=(const Reentry_Guard&) = delete;

    bool Is_Refused() const { return m_Is_Refused; }

private:
    bool& m_Is_Running;
    bool m_Is_Refused;
};
