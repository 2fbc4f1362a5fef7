// Errors, files, hashing and parallel loops for the art baker.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

using Path = std::filesystem::path;

/// Stops the bake with a one-line message for the artist.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Empty when the file is missing.
std::string read_file(const Path& path);
void write_file(const Path& path, std::string_view content);

std::string content_hash(std::string_view content);

/// Runs job(0) to job(count - 1) on all cores, then rethrows the first failure.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job);

/// Draws an SVG document into a PNG file with rsvg-convert.
void rasterise(std::string_view svg, const Path& png);

}  // namespace bake
