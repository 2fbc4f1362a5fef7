/*
 * Holds the file, hash, thread and process helpers of the baker. Failures leave as exceptions,
 * thrown by fail() or carried out of a worker by its future. rasterise saves its input through
 * write_file and waits for the converter, so it returns only once the drawing is over.
 */
#include "support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

namespace bake {

std::string read_file(const Path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

void write_file(const Path& path, std::string_view content) {
    const Path draft = path.string() + ".draft";
    // The flush brings a full disk to light before the rename, so a failed write leaves the old
    // file as it was.
    if (!(std::ofstream(draft, std::ios::binary) << content << std::flush)) fail("cannot write {}", path.string());
    std::filesystem::rename(draft, path);
}

std::string content_hash(std::string_view content) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(content));
}

void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // A job that throws ends only its own worker. The others go on taking indices, and the
    // futures' destructors wait for them before `next` goes away.
    for (auto& worker : workers) worker.get();
}

void rasterise(std::string_view svg, const Path& png) {
    std::string input = png.string() + ".svg";
    std::string output = "--output=" + png.string();
    std::string program = "rsvg-convert";
    write_file(input, svg);

    char* const arguments[] = {program.data(), output.data(), input.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        fail("cannot run rsvg-convert (install librsvg2-bin)");
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) fail("rsvg-convert failed on {}", input);
    // Reached only on success: after a failed conversion the input, page.png.svg for page.png, is
    // still there to look into.
    std::filesystem::remove(input);
}

}  // namespace bake
