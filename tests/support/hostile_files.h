// What a broken disk, a careless script or a hostile player may leave where a reader expects a plain file.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct Hostile_File {
    const char* shape;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // what the reader says of it
};

// Each once, at a path where nothing is yet. A pipe blocks whoever opens it for ever, the device never ends, and the
// loop fails in the lookup of its name.
inline std::vector<Hostile_File> Hostile_Files() {
    namespace fs = std::filesystem;
    return {
        {"a pipe", [](const fs::path& at) { ::mkfifo(at.c_str(), 0644); }, "not a file"},
        {"a link to an endless device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, "not a file"},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "not a file"},
        {"a link to itself", [](const fs::path& at) { fs::create_symlink(at.filename(), at); },
         "Too many levels of symbolic links"},
    };
}

// A plain file whose size reads 0 and that goes on for gigabytes.
inline void Make_Endless_Plain_File(const std::filesystem::path& at) {
    std::filesystem::create_symlink("/proc/self/pagemap", at);
}

// A plain file that opens and whose every read fails with an input/output error, as on a failing disk.
inline void Make_Failing_Plain_File(const std::filesystem::path& at) {
    std::filesystem::create_symlink("/proc/self/mem", at);
}
