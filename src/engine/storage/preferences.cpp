#include "engine/storage/preferences.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <future>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct SqlError : std::runtime_error {
    explicit SqlError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result & 0xff) {}

    /// A plain error from one of our fixed statements means that the table is not the one we made.
    bool means_damage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

int check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(result);
    return result;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string column_text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int bind_value(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}
int bind_value(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}
int bind_value(sqlite3_stmt* statement, int index, std::string_view value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// A file of at most this size is read whole when it is opened, so that no read has to wait for a save on its way. A
// larger one holds what the game never wrote, and is read a key at a time.
constexpr std::uintmax_t kLargestReadWhole = std::uintmax_t{4} << 20;

std::uintmax_t size_with_journal(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    const std::uintmax_t journal = std::filesystem::file_size(file.string() + "-wal", missing);
    return (size == std::uintmax_t(-1) ? 0 : size) + (journal == std::uintmax_t(-1) ? 0 : journal);
}

constexpr std::size_t kLongestQuoted = 40;  // bytes of an odd text shown in the line that tells of it

std::string shown(std::string_view text) {
    const bool cut = text.size() > kLongestQuoted;
    return fmt::format("\"{}{}\"", printable(text.substr(0, kLongestQuoted)), cut ? "..." : "");
}

template <class Number>
bool fits_int(Number number) {
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

std::optional<int> whole_number(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

/// The SQLite file, locked against other processes for as long as it is open, and the changes on their way to it.
class Preferences::Database {
public:
    explicit Database(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        connection_.reset(opened);
        check(result);
        // Until the file has proved sound, closing it must not write to it.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        execute(
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID; "
            "COMMIT");
        upsert_ = prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        remove_ = prepare("DELETE FROM preferences WHERE key = ?");
        fetch_ = prepare("SELECT value FROM preferences WHERE key = ?");
    }

    /// Throws SqlError when the file is damaged. Its cost grows with the file, at some 3 ms a megabyte.
    void verify() {
        const Statement verdict = prepare("PRAGMA quick_check(1)");
        check(sqlite3_step(verdict.get()));
        if (column_text(verdict.get(), 0) != "ok") throw SqlError(SQLITE_CORRUPT);
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    /// Every row, as it is held.
    void read_all(Entries& entries) {
        const Statement rows = prepare("SELECT key, value FROM preferences");
        while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            entries[column_text(rows.get(), 0)].held = column_value(rows.get(), 1);
        }
    }

    /// What a damaged file still gives, up to the first row that cannot be read.
    void salvage(Entries& entries) {
        try {
            read_all(entries);
        } catch (const SqlError&) {
        }
        std::erase_if(entries, [](const auto& entry) { return std::holds_alternative<Odd>(entry.second.held); });
    }

    /// A text or a blob longer than `most_bytes` is refused before it is fetched.
    Entry read(std::string_view key, std::size_t most_bytes) {
        sqlite3* connection = connection_.get();
        const int bound = static_cast<int>(std::min<std::size_t>(most_bytes, std::numeric_limits<int>::max()));
        const int usual = sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, bound);
        Entry entry;
        try {
            step_for(fetch_.get(), key, [&](sqlite3_stmt* row) { entry.held = column_value(row, 0); });
        } catch (const SqlError& error) {
            sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, usual);
            if (error.code != SQLITE_TOOBIG) throw;
            entry.held = Odd{fmt::format("is longer than the {} bytes that it may be", most_bytes)};
            entry.refused_within = most_bytes;
            return entry;
        }
        sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, usual);
        return entry;
    }

    void queue(const std::string& key, const Held& held) { queued_[key] = held; }
    void queue(Companion companion) {
        companion_ = std::move(companion);
        staged_ = false;
    }
    /// A committed companion that is still staged.
    void publish_later(std::filesystem::path file) { unpublished_ = std::move(file); }
    bool has_work() const { return !queued_.empty() || companion_ || !unpublished_.empty(); }
    bool must_sync() const { return companion_.has_value(); }

    /// Returns why it failed, or nothing. What could not be written stays queued.
    std::string write_queued() {
        try {
            // The transaction is the point of no return. Before it the staged file counts for nothing; after it the
            // staged file is the companion, whether or not the rename is reached, and must not be staged over.
            publish_companion();
            if (companion_ && !staged_) stage_file(companion_->file, companion_->contents);
            staged_ = true;
            write_transaction();
            if (companion_) unpublished_ = std::exchange(companion_, std::nullopt)->file;
            publish_companion();
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

private:
    /// Any transaction survives the end of the program; a synced one also survives a power cut.
    void write_transaction() {
        try {
            if (must_sync() != synced_)
                execute(must_sync() ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
            synced_ = must_sync();
            execute("BEGIN");
            for (const auto& [key, value] : queued_) write(key, value);
            execute("COMMIT");
            queued_.clear();
        } catch (const SqlError&) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    void publish_companion() {
        if (unpublished_.empty()) return;
        rename(staged_path(unpublished_), unpublished_);
        unpublished_.clear();
    }

    void execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    void write(const std::string& key, const Held& held) {
        const bool stored = std::holds_alternative<std::int64_t>(held) || std::holds_alternative<double>(held) ||
                            std::holds_alternative<std::string>(held);
        sqlite3_stmt* statement = stored ? upsert_.get() : remove_.get();
        check(bind_value(statement, 1, key));
        if (const auto* number = std::get_if<std::int64_t>(&held)) check(bind_value(statement, 2, *number));
        if (const auto* real = std::get_if<double>(&held)) check(bind_value(statement, 2, *real));
        if (const auto* text = std::get_if<std::string>(&held)) check(bind_value(statement, 2, *text));
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        check(result);
    }

    static Held column_value(sqlite3_stmt* row, int column) {
        switch (sqlite3_column_type(row, column)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int64(row, column);
            case SQLITE_FLOAT:
                return sqlite3_column_double(row, column);
            case SQLITE_TEXT:
                return column_text(row, column);
            case SQLITE_BLOB:
                return Odd{fmt::format("is a blob of {} bytes", sqlite3_column_bytes(row, column))};
            default:
                return Odd{"is NULL"};
        }
    }

    /// Runs the statement for the key and hands its row, if there is one, to `take`.
    static bool step_for(sqlite3_stmt* statement, std::string_view key, const auto& take) {
        check(bind_value(statement, 1, key));
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) take(statement);
        sqlite3_reset(statement);
        check(result);
        return result == SQLITE_ROW;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, &sqlite3_close};
    Statement upsert_{nullptr, &sqlite3_finalize};
    Statement remove_{nullptr, &sqlite3_finalize};
    Statement fetch_{nullptr, &sqlite3_finalize};
    bool synced_ = false;

    std::map<std::string, Held> queued_;  // a missing value erases its key
    std::optional<Companion> companion_;
    bool staged_ = false;
    std::filesystem::path unpublished_;  // a committed companion that has yet to take the old file's place

public:
    /// While valid, another thread is in `write_queued` and nothing else here may be touched. It comes last so that
    /// destruction waits for that thread first.
    std::future<std::string> background_write;
};

Preferences::Preferences(const std::filesystem::path& file) : file_(file) {
    if (file.empty()) return;
    try {
        open();
    } catch (const SqlError& error) {
        if (error.code == SQLITE_BUSY)
            throw FatalError(fmt::format("another copy of the game is using {}", file.string()));
        throw FatalError(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
}

Preferences::~Preferences() = default;

void Preferences::open() {
    // SQLite takes a file that was cut down to nothing for a new one.
    std::error_code missing;
    was_damaged_ = std::filesystem::file_size(file_, missing) == 0;
    if (was_damaged_) log::warn("The preferences are damaged: {} is empty", file_.string());
    try {
        const bool small = size_with_journal(file_) <= kLargestReadWhole;
        database_ = std::make_unique<Database>(file_);
        database_->verify();
        if (small) database_->read_all(entries_);
        read_whole_ = small;
    } catch (const SqlError& error) {
        if (!error.means_damage()) throw;
        if (database_) database_->salvage(entries_);
        database_.reset();
        was_damaged_ = true;
        const std::string aside = move_aside(file_).string();
        std::error_code no_journal;
        std::filesystem::rename(file_.string() + "-wal", aside + "-wal", no_journal);
        log::warn("The preferences are damaged ({}); the file is kept as {}", error.what(), aside);

        database_ = std::make_unique<Database>(file_);
        database_->verify();
        read_whole_ = true;
        for (const auto& [key, entry] : entries_) mark_changed(key);
    }
}

Preferences::Entry& Preferences::entry(std::string_view key, std::size_t most_bytes) const {
    auto found = entries_.find(key);
    if (found != entries_.end() && (read_whole_ || found->second.refused_within >= most_bytes)) {
        return found->second;
    }
    Entry read;
    if (database_ && !read_whole_) {
        // A rare stall: only a key that was never asked for waits for a write on the way.
        if (database_->background_write.valid()) database_->background_write.wait();
        try {
            read = database_->read(key, most_bytes);
        } catch (const SqlError& error) {
            throw FatalError(fmt::format("cannot read {}: {}", file_.string(), error.what()));
        }
    }
    if (found != entries_.end()) return found->second = std::move(read);
    return entries_.emplace(std::string(key), std::move(read)).first->second;
}

void Preferences::tell(std::string_view key, Entry& entry, std::string_view what) const {
    if (std::exchange(entry.told, true)) return;
    log::warn("{}: {} {}", file_.string(), printable(key), what);
}

std::optional<int> Preferences::find_int(std::string_view key) const {
    Entry& entry = this->entry(key, kLongestText);
    if (const auto* number = std::get_if<std::int64_t>(&entry.held)) {
        if (fits_int(*number)) return static_cast<int>(*number);
        tell(key, entry, fmt::format("holds {}, beyond a whole number of 32 bits; it is read as the default", *number));
    } else if (const auto* real = std::get_if<double>(&entry.held)) {
        if (std::trunc(*real) == *real && fits_int(*real)) {
            tell(key, entry,
                 fmt::format("holds the real {} where a whole number belongs; it is read as {}", *real,
                             static_cast<int>(*real)));
            return static_cast<int>(*real);
        }
        tell(key, entry,
             fmt::format("holds the real {}, not a whole number of 32 bits; it is read as the default", *real));
    } else if (const auto* text = std::get_if<std::string>(&entry.held)) {
        if (const std::optional<int> read = whole_number(*text)) {
            tell(key, entry,
                 fmt::format("holds the text {} where a number belongs; it is read as {}", shown(*text), *read));
            return read;
        }
        tell(key, entry,
             fmt::format("holds the text {}, not a whole number of 32 bits; it is read as the default", shown(*text)));
    } else if (const auto* odd = std::get_if<Odd>(&entry.held)) {
        tell(key, entry, odd->what + "; it is read as the default");
    }
    return std::nullopt;
}

std::optional<std::string> Preferences::find_string(std::string_view key, std::size_t most_bytes) const {
    Entry& entry = this->entry(key, most_bytes);
    if (const auto* text = std::get_if<std::string>(&entry.held)) {
        if (text->size() <= most_bytes) return *text;
        tell(key, entry,
             fmt::format("is longer than the {} bytes that it may be; it is read as the default", most_bytes));
    } else if (const auto* number = std::get_if<std::int64_t>(&entry.held)) {
        tell(key, entry, fmt::format("holds the number {} where a text belongs; it is read as the default", *number));
    } else if (const auto* real = std::get_if<double>(&entry.held)) {
        tell(key, entry, fmt::format("holds the number {} where a text belongs; it is read as the default", *real));
    } else if (const auto* odd = std::get_if<Odd>(&entry.held)) {
        tell(key, entry, odd->what + "; it is read as the default");
    }
    return std::nullopt;
}

bool Preferences::has(std::string_view key) const {
    return !std::holds_alternative<std::monostate>(entry(key, kLongestText).held);
}

std::optional<Preferences::Value> Preferences::find(std::string_view key) const {
    const Held& held = entry(key, kLongestText).held;
    if (const auto* number = std::get_if<std::int64_t>(&held); number && fits_int(*number))
        return static_cast<int>(*number);
    if (const auto* text = std::get_if<std::string>(&held); text && text->size() <= kLongestText) return *text;
    return std::nullopt;
}

void Preferences::set(std::string_view key, Value value) {
    Held held;
    if (const int* number = std::get_if<int>(&value)) held = std::int64_t{*number};
    if (std::string* text = std::get_if<std::string>(&value)) held = std::move(*text);
    const auto found = entries_.find(key);
    if (found != entries_.end() && found->second.held == held) return;
    entries_.insert_or_assign(std::string(key), Entry{.held = std::move(held)});
    mark_changed(key);
}

// A key that was never read is erased all the same: it may be in the file.
void Preferences::erase(std::string_view key) {
    const auto found = entries_.find(key);
    if (found != entries_.end() && std::holds_alternative<std::monostate>(found->second.held)) return;
    entries_.insert_or_assign(std::string(key), Entry{});
    mark_changed(key);
}

void Preferences::mark_changed(std::string_view key) {
    if (database_) changed_.emplace(key);
}

void Preferences::set_companion(std::filesystem::path file, std::string contents) {
    if (database_) companion_ = Companion{std::move(file), std::move(contents)};
}

// Any other plain file at the staged name belongs to a commit that never happened, and the next one overwrites it.
bool Preferences::recover_companion(const std::filesystem::path& file, std::string_view committed_contents) {
    const std::filesystem::path staged = staged_path(file);
    if (!is_taken(staged)) return true;
    std::string contents;
    try {
        contents = read_file(staged, committed_contents.size());
    } catch (const FileError& failure) {
        if (failure.code() == kTooLong) return true;
        try {
            log::warn("The staged save is not read ({}); it is kept as {}", failure.what(),
                      move_aside(staged).string());
        } catch (const std::exception& stays) {
            log::warn("The staged save is not read ({}), and cannot be set aside: {}", failure.what(), stays.what());
        }
        return true;
    }
    if (contents != committed_contents) return true;
    std::error_code failure;
    std::filesystem::rename(staged, file, failure);
    if (!failure) return true;
    log::error("The last save {} cannot take the place of {} ({}); it is kept, and saving waits until it can",
               staged.string(), file.string(), failure.message());
    if (database_) database_->publish_later(file);
    return false;
}

bool Preferences::commit() {
    if (!database_) return true;
    finish_background_write();
    hand_over_changes();
    return !database_->has_work() || note_outcome(database_->write_queued());
}

void Preferences::commit_without_stalling() {
    if (!database_) return;
    std::future<std::string>& write = database_->background_write;
    if (write.valid() && write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    finish_background_write();
    hand_over_changes();
    if (background_allowed_ && database_->must_sync()) {
        write = std::async(std::launch::async, &Database::write_queued, database_.get());
    } else {
        commit();
    }
}

void Preferences::hand_over_changes() {
    for (const std::string& key : changed_) database_->queue(key, entries_.at(key).held);
    changed_.clear();
    if (companion_) database_->queue(*std::exchange(companion_, std::nullopt));
}

void Preferences::finish_background_write() {
    if (database_->background_write.valid()) note_outcome(database_->background_write.get());
}

bool Preferences::note_outcome(const std::string& failure) {
    const bool was_saving = is_saving();
    if (was_saving && !failure.empty()) log::error("Cannot save ({}); will keep trying", failure);
    // The reason is given again, because a full disk may have swallowed the first line.
    if (!was_saving && failure.empty()) log::warn("Saving works again (it failed with: {})", failure_);
    failure_ = failure;
    if (is_saving() != was_saving) saving_changed.emit(is_saving());
    return is_saving();
}

}  // namespace engine
