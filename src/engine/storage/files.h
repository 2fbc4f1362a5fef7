// Whole-file reading and writing that never leaves half a file behind.
#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Why a file was refused, besides what the system says: what() names the file, reason() only what is wrong with it.
class FileError : public std::system_error {
public:
    FileError(std::error_code code, const std::filesystem::path& file, std::string reason);

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
    std::string message_;
};

/// A folder, a pipe, a device or a socket where a plain file should be.
extern const std::error_code kNotAFile;
/// A file longer than its reader's bound.
extern const std::error_code kTooLong;

/// Whether the system, rather than the file, kept it from being read or written: no permission, a failing disk, no
/// memory or descriptors left. The file may be sound, and is to be left as it is. A name that leads nowhere or round in
/// a loop, and a file refused for its shape or its length, say something of the file itself and are not.
bool refused_by_system(const std::system_error& failure);

/// The contents of a plain file of at most `most_bytes`. Opening it never waits (as on a pipe that no one writes), a
/// file that claims to be longer is refused unread, and whatever size it claims, reading stops within a block of 16 KiB
/// past the bound. Throws FileError when it cannot be opened or read, is not a plain file, or is longer.
std::string read_file(const std::filesystem::path& file,
                      std::size_t most_bytes = std::numeric_limits<std::size_t>::max());

/// The first `bytes` of a plain file, or all of it when it is shorter; opened, refused and read as by `read_file`.
std::string read_file_start(const std::filesystem::path& file, std::size_t bytes);

/// Adds `contents` to the end of a plain file, creating it when it is missing; opened as `read_file` opens. Throws
/// FileError when it cannot.
void append_file(const std::filesystem::path& file, std::string_view contents);

/// Whether anything at all, even a broken link, has this name. Never throws.
bool is_taken(const std::filesystem::path& name);

/// Gives `file` new contents, durably and all at once. Throws std::system_error and leaves the old file when it cannot.
void replace_file(const std::filesystem::path& file, std::string_view contents);

/// Where the next contents of `file` wait until they are renamed over it.
std::filesystem::path staged_path(const std::filesystem::path& file);
/// Writes them there durably, and leaves `file` as it is. Throws std::system_error when it cannot.
void stage_file(const std::filesystem::path& file, std::string_view contents);

/// Renames an unreadable file, or whatever has its name, to "<name>.bad" (or ".bad2", ...), never over an earlier one,
/// and returns the new path.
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
