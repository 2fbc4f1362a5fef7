#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/scene/signal.h"

namespace engine {

/// The key-value store. Reads and writes go to memory; the application commits all of a frame's changes to disk as one
/// transaction, so whatever is changed together is saved together.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// With an empty path nothing is kept. A damaged file is moved aside and the store starts with what could be read
    /// of it. Throws FatalError when the file is in use by another process or cannot be opened.
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();

    /// A missing key, or one that holds another type, reads as `fallback`.
    int get_int(std::string_view key, int fallback = 0) const { return get<int>(key, fallback); }
    float get_float(std::string_view key, float fallback = 0) const { return get<float>(key, fallback); }
    std::string get_string(std::string_view key, std::string_view fallback = {}) const {
        return get<std::string>(key, fallback);
    }

    void set_int(std::string_view key, int value) { set(key, value); }
    void set_float(std::string_view key, float value) { set(key, value); }
    void set_string(std::string_view key, std::string value) { set(key, std::move(value)); }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void clear();

    /// Rises with every change, so that a reader can tell whether what it remembers is still true.
    std::uint64_t revision() const { return revision_; }

    /// Whether the file was found damaged when it was opened, so that keys may be missing which were once stored.
    bool was_damaged() const { return was_damaged_; }

    /// Makes new contents for the store's one companion file a part of the next commit: after a crash, the file and the
    /// values are either both old or both new. The caller also sets a value from which it can make those contents
    /// again, and gives them to `recover_companion` before it next reads the file.
    void set_companion(std::filesystem::path file, std::string contents);
    /// Finishes a commit that was cut off after its values were written: a staged file that holds `committed_contents`
    /// takes the old file's place. Whatever has the staged name and is no plain file that can be read is set aside, as
    /// it could never be staged over. A committed staged file that cannot be put in place is the only copy of its
    /// contents: it is kept, and every commit first tries again and fails, as on a full disk, until it succeeds. Then
    /// this returns false, and the caller takes `committed_contents` for the file's. At most the committed contents and
    /// one byte are read.
    bool recover_companion(const std::filesystem::path& file, std::string_view committed_contents);

    /// Writes the changes. When that fails (a full disk) it is logged once, the changes are kept, and the next commit
    /// tries again. Returns whether everything is on disk.
    bool commit();

    /// What the loop calls. It is `commit` unless background writes are allowed: then a commit that must wait for the
    /// disk does so on another thread, and what changes meanwhile goes into the next.
    void commit_without_stalling();
    void allow_background_writes() { background_allowed_ = true; }

    /// False from the first failed commit until one succeeds again.
    bool is_saving() const { return failure_.empty(); }
    /// Raised with false when commits start to fail and with true when one succeeds after that: once for each change,
    /// however many commits fail in between.
    Signal<bool> saving_changed;

private:
    class Database;

    struct Companion {
        std::filesystem::path file;
        std::string contents;
    };

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    template <class T, class Fallback>
    T get(std::string_view key, Fallback fallback) const {
        const T* value = std::get_if<T>(find(key));
        return value ? *value : T(fallback);
    }

    void open(const std::filesystem::path& file);
    void mark_changed(std::string_view key);
    void hand_over_changes();
    void finish_background_write();
    bool note_outcome(const std::string& failure);

    Values values_;
    std::set<std::string, std::less<>> changed_;
    std::unique_ptr<Database> database_;
    std::optional<Companion> companion_;  // waits for the next commit
    std::string failure_;                 // why commits are failing; empty while they succeed
    std::uint64_t revision_ = 0;
    bool was_damaged_ = false;
    bool background_allowed_ = false;
};

}  // namespace engine
