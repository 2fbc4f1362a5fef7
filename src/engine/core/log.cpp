/*
 * Writes log lines to a rotating file and a listener, and counts guarded failures. The free
 * functions format the text and pass it to the running application's logger; before there is one,
 * ordinary lines go to stderr.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/application.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
// Kept beside the current file, so the log takes about 3 MiB at most.
constexpr std::size_t kOlderFiles = 2;

spdlog::level::level_enum to_spdlog(LogLevel level) {
    return level == LogLevel::Info      ? spdlog::level::info
           : level == LogLevel::Warning ? spdlog::level::warn
                                        : spdlog::level::err;
}

}  // namespace

Logger::Logger(const std::filesystem::path& file) {
    if (file.empty()) return;
    // The sink's own opening would wait for ever on a pipe, so the file is first opened as every file is.
    try {
        // Appends nothing; it only proves that the file can be opened.
        append_file(file, {});
    } catch (const FileError& failure) {
        throw FatalError(fmt::format("cannot write the log file {}", failure.what()));
    }
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, kOlderFiles);
        file_ = std::make_unique<spdlog::logger>("", std::move(sink));
    } catch (const spdlog::spdlog_ex&) {
        throw FatalError(fmt::format("cannot write the log file {}", file.string()));
    }
    file_->set_pattern("%Y-%m-%d %T.%e %l: %v");
    // Info is the lowest level used here, so every line is flushed at once and survives a crash.
    file_->flush_on(spdlog::level::info);
}

// Defined here because `spdlog::logger` is incomplete in the header.
Logger::~Logger() = default;

void Logger::write(LogLevel level, std::string_view line) {
    if (!enabled_) return;
    if (file_) file_->log(to_spdlog(level), line);
    if (listener) listener(level, line);
}

void Logger::report_failure(std::string_view line) {
    // Counted before `write`, which may drop the line; only the first message is kept.
    if (failure_count_++ == 0) first_failure_ = line;
    write(LogLevel::Error, line);
}

void log::write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (!Application::exists()) {
        std::fputs((fmt::vformat(format, args) + "\n").c_str(), stderr);
        return;
    }
    Logger& logger = app().logger();
    // Checked here as well to spare the formatting while the log is off.
    if (logger.enabled()) logger.write(level, fmt::vformat(format, args));
}

void report_failure(std::string_view prefix, const std::exception& failure) {
    app().logger().report_failure(fmt::format("{}{}", prefix, failure.what()));
}

}  // namespace engine
