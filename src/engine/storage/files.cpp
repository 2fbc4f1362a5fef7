/*
 * Reads, writes and checks files through POSIX descriptors, turning failures into exceptions that
 * name the file. OpenFile does the opening and refuses what is not a plain file, and the reading
 * and writing functions are built on it. New contents go to a scratch name beside the target, are
 * synced, and only then take the target's name. The start-up checks on folders turn system errors
 * into FatalError.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBlock = 16384;

class File_Category final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    // The codes are those of kNotAFile (1) and kTooLong (2) below.
    std::string message(int code) const override { return code == 1 ? "not a file" : "too long"; }
};

// An error_code points to its category and compares it by address, so there has to be exactly one,
// defined ahead of the codes that use it.
const File_Category kFileCategory;

// Reads errno as it stands, so nothing that could change it may come between the failed call and
// this one.
[[noreturn]] void throw_errno(const fs::path& file) {
    const std::error_code code(errno, std::generic_category());
    throw FileError(code, file, code.message());
}

enum class Use {
    Read,
    Write,   // from the start, created when missing
    Append,  // at the end, created when missing
    Folder,
};

int flags_for(Use use) {
    switch (use) {
        case Use::Read:
            return O_RDONLY;
        case Use::Write:
            return O_WRONLY | O_CREAT | O_TRUNC;
        case Use::Append:
            return O_WRONLY | O_CREAT | O_APPEND;
        case Use::Folder:
            return O_RDONLY | O_DIRECTORY;
    }
    return O_RDONLY;
}

/// Opened without waiting: a pipe opened for reading would wait for a writer, and one opened for writing for a reader.
/// Anything but a plain file (or the folder asked for) is refused before a byte passes.
class OpenFile {
public:
    OpenFile(fs::path path, Use use)
        : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags_for(use) | O_NONBLOCK | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0) {
            // A folder or a pipe without a reader cannot be opened for writing, and is no file either.
            const int error = errno;
            struct stat status {};
            if (use != Use::Folder && ::stat(path_.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
                throw FileError(kNotAFile, path_, kNotAFile.message());
            }
            errno = error;
            throw_errno(path_);
        }
        // Asks about the descriptor rather than the path, so the answer holds for the file that
        // was opened even if its name has since passed to another.
        struct stat status {};
        const bool known = ::fstat(descriptor_, &status) == 0;
        const int error = errno;
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand, after errno has been saved from that call. A folder needs no test here, as
        // O_DIRECTORY has already made sure of it.
        if (!known || (use != Use::Folder && !S_ISREG(status.st_mode))) {
            ::close(descriptor_);
            if (!known) throw FileError(std::error_code(error, std::generic_category()), path_, std::strerror(error));
            throw FileError(kNotAFile, path_, kNotAFile.message());
        }
        size_ = static_cast<std::uintmax_t>(status.st_size);
    }
    ~OpenFile() { ::close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// What the file system says, which may be less than there is (a file in /proc claims nothing).
    std::uintmax_t claimed_size() const { return size_; }

    /// Reads whole blocks, which some files of the system insist on, and keeps no more than `wanted` bytes.
    std::string read_up_to(std::size_t wanted) const {
        std::string contents;
        std::array<char, kBlock> block;
        // A read may return less than was asked for, so only a count of 0 means the end, and an
        // interrupted call is repeated. With 20000 bytes wanted, the first full block gives 16384
        // and 3616 are kept of the second.
        while (contents.size() < wanted) {
            const ssize_t count = ::read(descriptor_, block.data(), block.size());
            if (count == 0) break;
            if (count < 0 && errno != EINTR) fail();
            if (count > 0) contents.append(block.data(), std::min<std::size_t>(count, wanted - contents.size()));
        }
        return contents;
    }

    void write_all(std::string_view contents) const {
        while (!contents.empty()) {
            // A write may take only part of the contents; what it took is cut off the front and
            // the rest goes round again.
            const ssize_t count = ::write(descriptor_, contents.data(), contents.size());
            if (count < 0 && errno != EINTR) fail();
            if (count > 0) contents.remove_prefix(count);
        }
    }

    void sync() const {
        if (::fsync(descriptor_) != 0) fail();
    }

private:
    [[noreturn]] void fail() const { throw_errno(path_); }

    // Must stay ahead of descriptor_: members are initialised in the order of declaration, and
    // opening the file uses this path.
    fs::path path_;
    int descriptor_;
    std::uintmax_t size_ = 0;
};

/// Removes a scratch file on the way out, whether or not it is still there.
struct ScratchFile {
    fs::path path;
    ~ScratchFile() { ::unlink(path.c_str()); }
};

// The sync comes before any rename, so that the final name cannot come to stand for contents that
// have not reached the disk.
void write_synced(const fs::path& file, std::string_view contents) {
    const OpenFile output(file, Use::Write);
    output.write_all(contents);
    output.sync();
}

// A new or renamed entry is part of the folder, so the folder needs a sync of its own. A bare name
// such as "save.json" has an empty parent path, hence the step through the absolute one.
void sync_folder_of(const fs::path& file) {
    OpenFile(fs::absolute(file).parent_path(), Use::Folder).sync();
}

}  // namespace

// Stands for no bound. One more than this would wrap round to 0, so read_file passes it on
// unchanged.
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

const std::error_code kNotAFile(1, kFileCategory);
const std::error_code kTooLong(2, kFileCategory);

// The message is made from the member reason_, since the parameter has been moved from by then.
// This relies on reason_ being declared before message_.
FileError::FileError(std::error_code code, const fs::path& file, std::string reason)
    : std::system_error(code), reason_(std::move(reason)), message_(fmt::format("{}: {}", file.string(), reason_)) {}

// Errors thrown from errno here carry the generic category, while those of std::filesystem usually
// carry the system one, so both count. EACCES gives true, ENOENT gives false, and so do this
// module's own codes.
bool refused_by_system(const std::system_error& failure) {
    const std::error_code code = failure.code();
    if (code.category() != std::generic_category() && code.category() != std::system_category()) return false;
    return code.value() != ENOENT && code.value() != ELOOP && code.value() != ENOTDIR;
}

std::string read_file(const fs::path& file, std::size_t most_bytes) {
    const OpenFile input(file, Use::Read);
    if (input.claimed_size() > most_bytes) {
        throw FileError(kTooLong, file,
                        fmt::format("it is {} bytes long, more than the {} allowed", input.claimed_size(), most_bytes));
    }
    // One byte more tells a longer file from one exactly at the bound.
    std::string contents = input.read_up_to(most_bytes == kWhole ? kWhole : most_bytes + 1);
    // Catches a file that claimed less than it holds or grew while it was read. With a bound of
    // 100, up to 101 bytes are asked for: 100 pass, 101 are refused.
    if (contents.size() > most_bytes) {
        throw FileError(kTooLong, file, fmt::format("it is longer than the {} bytes allowed", most_bytes));
    }
    return contents;
}

std::string read_file_start(const fs::path& file, std::size_t bytes) {
    return OpenFile(file, Use::Read).read_up_to(bytes);
}

// There is no sync here, so unlike with replace_file, a power cut may still lose what was added.
void append_file(const fs::path& file, std::string_view contents) {
    OpenFile(file, Use::Append).write_all(contents);
}

bool is_taken(const fs::path& name) {
    std::error_code ignored;
    // Looks at the link itself instead of following it, which is how a broken link still counts.
    return fs::exists(fs::symlink_status(name, ignored));
}

// In the same folder as the file, because a rename is atomic only within one file system.
fs::path staged_path(const fs::path& file) {
    return file.string() + ".tmp";
}

void stage_file(const fs::path& file, std::string_view contents) {
    write_synced(staged_path(file), contents);
    sync_folder_of(file);
}

void replace_file(const fs::path& file, std::string_view contents) {
    // If writing or renaming throws, this clears the scratch file away; after a successful rename
    // the name is free and the removal finds nothing.
    const ScratchFile scratch{staged_path(file)};
    write_synced(scratch.path, contents);
    fs::rename(scratch.path, file);
    sync_folder_of(file);
}

fs::path move_aside(const fs::path& file) {
    fs::path aside = file.string() + ".bad";
    // With "a.json.bad" and "a.json.bad2" both taken, the file becomes "a.json.bad3".
    for (int number = 2; is_taken(aside); ++number) aside = fmt::format("{}.bad{}", file.string(), number);
    fs::rename(file, aside);
    return aside;
}

void require_writable_folder(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        // The process number keeps two running copies from using the same probe. It is filled with
        // 4096 bytes because a full disk may still allow an empty file to be created.
        const ScratchFile probe{folder / fmt::format(".probe-{}", ::getpid())};
        OpenFile(probe.path, Use::Write).write_all(std::string(4096, ' '));
    } catch (const std::system_error& failure) {
        throw FatalError(fmt::format("cannot write to the folder {}: {}", folder.string(), failure.code().message()));
    }
}

void check_folder_contents(const fs::path& folder) {
    const fs::path list = folder / "contents.txt";
    std::string contents;
    try {
        contents = read_file(list);
    } catch (const std::system_error& failure) {
        throw FatalError(
            fmt::format("cannot read the list of game files {}: {}", list.string(), failure.code().message()));
    }
    std::istringstream lines(contents);
    std::uintmax_t size = 0;
    std::string name;
    // The name runs to the end of the line, so it may contain spaces: "120 maps/old town.txt"
    // gives 120 and "maps/old town.txt".
    while (lines >> size && std::getline(lines >> std::ws, name)) {
        const fs::path file = folder / name;
        std::error_code failure;
        const std::uintmax_t found = fs::file_size(file, failure);
        if (failure) {
            throw FatalError(fmt::format("cannot read the game file {}: {}", file.string(), failure.message()));
        }
        if (found != size) {
            throw FatalError(
                fmt::format("the game file {} is damaged: {} bytes instead of {}", file.string(), found, size));
        }
        // Finding the size takes no permission to read the file itself, so that is asked
        // separately.
        if (::access(file.c_str(), R_OK) != 0) {
            throw FatalError(fmt::format("cannot read the game file {}: {}", file.string(), std::strerror(errno)));
        }
    }
    // A word where a size should be stops the loop with text left over, so the end has not been
    // reached.
    if (!lines.eof()) throw FatalError(fmt::format("the list of game files {} is damaged", list.string()));
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "game-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the path is taken from the pattern
    // only afterwards.
    if (!::mkdtemp(pattern.data())) throw_errno(pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The form that reports through an error code is used because an exception leaving a
    // destructor would end the program.
    fs::remove_all(path_, ignored);
}

}  // namespace engine
