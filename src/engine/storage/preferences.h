#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/scene/signal.h"

namespace engine {

/// The key-value store. A file no larger than the game makes is read whole when it is opened; from a larger one each
/// value is read when it is first asked for, so that rows which no one reads cost nothing. Writes go to memory, and the
/// application commits all of a frame's changes to disk as one transaction, so whatever is changed together is saved
/// together.
class Preferences {
public:
    using Value = std::variant<int, std::string>;

    /// Longer than any text that the game keeps here, except the copy of the profile, whose reader asks for more.
    static constexpr std::size_t kLongestText = 1024;

    /// With an empty path nothing is kept. A damaged file is moved aside and the store starts with what could be read
    /// of it. Throws FatalError when the file is in use by another process or cannot be opened.
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();

    /// A value of another type, or outside the range of the one asked for, is told once in a line that names the file
    /// and the key, and reads as missing, so as the caller's default; only a whole number held as text or as a real
    /// reads as that number. So does a text longer than `most_bytes`, which is never fetched. Throws FatalError when
    /// the file cannot be read.
    std::optional<int> find_int(std::string_view key) const;
    std::optional<std::string> find_string(std::string_view key, std::size_t most_bytes = kLongestText) const;

    int get_int(std::string_view key, int fallback = 0) const { return find_int(key).value_or(fallback); }
    std::string get_string(std::string_view key, std::string_view fallback = {},
                           std::size_t most_bytes = kLongestText) const {
        return find_string(key, most_bytes).value_or(std::string(fallback));
    }

    void set_int(std::string_view key, int value) { set(key, value); }
    void set_string(std::string_view key, std::string value) { set(key, std::move(value)); }

    /// Whether the key is stored, whatever it holds.
    bool has(std::string_view key) const;
    /// What the key holds when that is a whole number of 32 bits or a text of at most `kLongestText`; nothing is told.
    std::optional<Value> find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void erase(std::string_view key);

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

    /// A key as far as it has been read: what the file holds under it, or what the game last set.
    struct Odd {
        std::string what;  // held, but of no type that a reader takes: "is NULL"
        bool operator==(const Odd&) const = default;
    };
    using Held = std::variant<std::monostate, std::int64_t, double, std::string, Odd>;  // nothing when missing

    struct Entry {
        Held held;
        std::size_t refused_within = std::numeric_limits<std::size_t>::max();  // the bound a text was too long for
        bool told = false;                                                     // what is odd about it is logged
    };

    struct Companion {
        std::filesystem::path file;
        std::string contents;
    };

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    void open();
    /// The key as the file holds it, read at the first call.
    Entry& entry(std::string_view key, std::size_t most_bytes) const;
    void tell(std::string_view key, Entry& entry, std::string_view what) const;
    void mark_changed(std::string_view key);
    void hand_over_changes();
    void finish_background_write();
    bool note_outcome(const std::string& failure);

    std::filesystem::path file_;
    mutable Entries entries_;  // the keys read or changed so far
    std::set<std::string, std::less<>> changed_;
    std::unique_ptr<Database> database_;
    std::optional<Companion> companion_;  // waits for the next commit
    std::string failure_;                 // why commits are failing; empty while they succeed
    bool was_damaged_ = false;
    bool read_whole_ = false;  // every row is among the entries
    bool background_allowed_ = false;
};

}  // namespace engine
