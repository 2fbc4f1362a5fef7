#include "engine/storage/preferences.h"

#include <sqlite3.h>

#include <future>
#include <map>
#include <utility>

#include "engine/core/log.h"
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

int bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}
int bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}
int bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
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
    }

    void read_into(Values& values) {
        const Statement rows = prepare("SELECT key, value FROM preferences");
        while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            Value& value = values[column_text(rows.get(), 0)];
            switch (sqlite3_column_type(rows.get(), 1)) {
                case SQLITE_INTEGER:
                    value = sqlite3_column_int(rows.get(), 1);
                    break;
                case SQLITE_FLOAT:
                    value = static_cast<float>(sqlite3_column_double(rows.get(), 1));
                    break;
                default:
                    value = column_text(rows.get(), 1);
            }
        }
        const Statement verdict = prepare("PRAGMA quick_check(1)");
        check(sqlite3_step(verdict.get()));
        if (column_text(verdict.get(), 0) != "ok") throw SqlError(SQLITE_CORRUPT);
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    void queue(const std::string& key, const Value* value) {
        queued_[key] = value ? std::optional(*value) : std::nullopt;
    }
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

    void write(const std::string& key, const std::optional<Value>& value) {
        sqlite3_stmt* statement = value ? upsert_.get() : remove_.get();
        check(bind(statement, 1, key));
        if (value) check(std::visit([&](const auto& held) { return bind(statement, 2, held); }, *value));
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        check(result);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, &sqlite3_close};
    Statement upsert_{nullptr, &sqlite3_finalize};
    Statement remove_{nullptr, &sqlite3_finalize};
    bool synced_ = false;

    std::map<std::string, std::optional<Value>> queued_;  // an empty value erases its key
    std::optional<Companion> companion_;
    bool staged_ = false;
    std::filesystem::path unpublished_;  // a committed companion that has yet to take the old file's place

public:
    /// While valid, another thread is in `write_queued` and nothing else here may be touched. It comes last so that
    /// destruction waits for that thread first.
    std::future<std::string> background_write;
};

Preferences::Preferences(const std::filesystem::path& file) {
    if (file.empty()) return;
    try {
        open(file);
    } catch (const SqlError& error) {
        if (error.code == SQLITE_BUSY)
            throw FatalError(fmt::format("another copy of the game is using {}", file.string()));
        throw FatalError(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
}

Preferences::~Preferences() = default;

void Preferences::open(const std::filesystem::path& file) {
    // SQLite takes a file that was cut down to nothing for a new one.
    std::error_code missing;
    was_damaged_ = std::filesystem::file_size(file, missing) == 0;
    if (was_damaged_) log::warn("The preferences are damaged: {} is empty", file.string());
    try {
        database_ = std::make_unique<Database>(file);
        database_->read_into(values_);
    } catch (const SqlError& error) {
        if (!error.means_damage()) throw;
        database_.reset();
        was_damaged_ = true;
        const std::string aside = move_aside(file).string();
        std::error_code no_journal;
        std::filesystem::rename(file.string() + "-wal", aside + "-wal", no_journal);
        log::warn("The preferences are damaged ({}); the file is kept as {}", error.what(), aside);

        database_ = std::make_unique<Database>(file);
        database_->read_into(values_);
        for (const auto& [key, value] : values_) mark_changed(key);
    }
}

const Preferences::Value* Preferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void Preferences::set(std::string_view key, Value value) {
    if (const Value* old = find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    mark_changed(key);
}

void Preferences::erase(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    mark_changed(key);
    values_.erase(entry);
}

void Preferences::clear() {
    for (const auto& [key, value] : values_) mark_changed(key);
    values_.clear();
}

void Preferences::mark_changed(std::string_view key) {
    ++revision_;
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
    for (const std::string& key : changed_) database_->queue(key, find(key));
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
