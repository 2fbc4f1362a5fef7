#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void throw_errno(const fs::path& file) {
    throw std::system_error(errno, std::generic_category(), file.string());
}

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0) throw_errno(path_);
    }
    ~OpenFile() { ::close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string read_all() const {
        std::string contents;
        std::array<char, 16384> block;
        while (const ssize_t count = ::read(descriptor_, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) throw_errno(path_);
            if (count > 0) contents.append(block.data(), count);
        }
        return contents;
    }

    void write_all(std::string_view contents) const {
        while (!contents.empty()) {
            const ssize_t count = ::write(descriptor_, contents.data(), contents.size());
            if (count < 0 && errno != EINTR) throw_errno(path_);
            if (count > 0) contents.remove_prefix(count);
        }
    }

    void sync() const {
        if (::fsync(descriptor_) != 0) throw_errno(path_);
    }

private:
    fs::path path_;
    int descriptor_;
};

/// Removes a scratch file on the way out, whether or not it is still there.
struct ScratchFile {
    fs::path path;
    ~ScratchFile() { ::unlink(path.c_str()); }
};

void write_synced(const fs::path& file, std::string_view contents) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    output.write_all(contents);
    output.sync();
}

void sync_folder_of(const fs::path& file) {
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace

std::string read_file(const fs::path& file) {
    return OpenFile(file, O_RDONLY).read_all();
}

fs::path staged_path(const fs::path& file) {
    return file.string() + ".tmp";
}

void stage_file(const fs::path& file, std::string_view contents) {
    write_synced(staged_path(file), contents);
    sync_folder_of(file);
}

void replace_file(const fs::path& file, std::string_view contents) {
    const ScratchFile scratch{staged_path(file)};
    write_synced(scratch.path, contents);
    fs::rename(scratch.path, file);
    sync_folder_of(file);
}

fs::path move_aside(const fs::path& file) {
    fs::path aside = file.string() + ".bad";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.bad{}", file.string(), number);
    fs::rename(file, aside);
    return aside;
}

void require_writable_folder(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        const ScratchFile probe{folder / fmt::format(".probe-{}", ::getpid())};
        OpenFile(probe.path, O_WRONLY | O_CREAT | O_TRUNC).write_all(std::string(4096, ' '));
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
        if (::access(file.c_str(), R_OK) != 0) {
            throw FatalError(fmt::format("cannot read the game file {}: {}", file.string(), std::strerror(errno)));
        }
    }
    if (!lines.eof()) throw FatalError(fmt::format("the list of game files {} is damaged", list.string()));
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "game-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw_errno(pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace engine
