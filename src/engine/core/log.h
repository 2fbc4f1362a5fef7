// The log, and the guard that keeps one failing callback from taking the game down.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace spdlog {
class logger;
}

namespace engine {

/// A reason why the program cannot start or go on, worded for the player in one line.
class FatalError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class LogLevel { Info, Warning, Error };

/// An application's rotated log file, and its count of guarded failures.
class Logger {
public:
    /// With an empty path nothing is written to disk.
    explicit Logger(const std::filesystem::path& file);
    ~Logger();

    void write(LogLevel level, std::string_view line);
    void report_failure(std::string_view line);

    /// While switched off no line is kept, though failures are still counted.
    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    int failure_count() const { return failure_count_; }
    const std::string& first_failure() const { return first_failure_; }

    /// Also receives every line that is kept.
    std::function<void(LogLevel, std::string_view)> listener;

private:
    std::unique_ptr<spdlog::logger> file_;
    bool enabled_ = true;
    int failure_count_ = 0;
    std::string first_failure_;
};

namespace log {

void write(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace log

/// Logs `prefix` followed by the failure's message as an error, and counts it.
void report_failure(std::string_view prefix, const std::exception& failure);

/// Runs `work`; a failure is reported instead of passed on. Returns whether it ran to its end.
template <class Work>
bool guarded(std::string_view prefix, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        report_failure(prefix, failure);
        return false;
    }
}

}  // namespace engine
