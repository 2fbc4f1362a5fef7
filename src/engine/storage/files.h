// Whole-file reading and writing that never leaves half a file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Throws std::system_error, naming the file, when it cannot be read.
std::string read_file(const std::filesystem::path& file);

/// Gives `file` new contents, durably and all at once. Throws std::system_error and leaves the old file when it cannot.
void replace_file(const std::filesystem::path& file, std::string_view contents);

/// Where the next contents of `file` wait until they are renamed over it.
std::filesystem::path staged_path(const std::filesystem::path& file);
/// Writes them there durably, and leaves `file` as it is. Throws std::system_error when it cannot.
void stage_file(const std::filesystem::path& file, std::string_view contents);

/// Renames an unreadable file to "<name>.bad" (or ".bad2", ...), never over an earlier one, and returns the new path.
std::filesystem::path move_aside(const std::filesystem::path& file);

/// Creates the folder when it is missing, and throws FatalError unless a file can be written there.
void require_writable_folder(const std::filesystem::path& folder);

/// Throws FatalError, naming the file, when one that `folder`'s contents.txt lists ("size path" to a line) is missing,
/// unreadable or of another size, or when there is no such list.
void check_folder_contents(const std::filesystem::path& folder);

/// A new empty folder that is removed, with all in it, when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
