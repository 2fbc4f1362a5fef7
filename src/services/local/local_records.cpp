/*
 * Writes what the analytics, attribution and reminder services are told into files in the log's
 * folder. Analytics and attribution turn their calls into JSON objects and share one Event_File,
 * which appends each as a line and limits the file's size. Reminders live in memory: they are read
 * once at construction, and the whole set is written back after changes. Without a log folder the
 * paths are empty, and nothing is read or written.
 */
#include <nlohmann/json.hpp>

#include "engine/core/printable.h"
#include "engine/storage/files.h"
#include "engine/storage/json_reading.h"
#include "foundation/date_time.h"
#include "services/local/deferred.h"
#include "services/local/local_back_ends.h"
#include "services/outside/analytics_service.h"
#include "services/outside/attribution_service.h"
#include "services/outside/reminder_service.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Empty when the application keeps no log.
fs::path Beside_The_Log(std::string_view name) {
    const fs::path& folder = engine::app().config().state_dir;
    // An empty folder joined to a name would give a relative path, and the file would land in the
    // working directory. The empty result is what the callers test for.
    return folder.empty() ? folder : folder / name;
}

// One JSON object a line. A full file becomes events.1.jsonl, replacing the one before it.
class Event_File {
public:
    static void Append(std::string_view kind, const Json& fields) {
        Json line = {{"time", MyExtensions::Date_To_Text(MyExtensions::Now())}, {"kind", kind}};
        // A field called `time` or `kind` would overwrite the one set above, so callers must not
        // use these names.
        line.update(fields);
        // The application holds the one Event_File, so both services share its path and its
        // failure flag. Dumping without indentation escapes line breaks inside strings and so
        // keeps each record on one line; invalid UTF-8 is replaced instead of throwing.
        engine::app().state<Event_File>().Write(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    }

private:
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    void Write(const std::string& line) {
        if (m_Path.empty()) return;
        std::error_code error;
        // A missing file sets `error`, which skips the size check, so the first line goes straight
        // to the append.
        const std::uintmax_t size = fs::file_size(m_Path, error);
        // The limit is 262144 bytes. With 262100 in the file, a line of 100 would make 262200, so
        // the file is moved away first and the line opens a new one.
        if (!error && size + line.size() > kMaxBytes) {
            fs::rename(m_Path, Beside_The_Log("events.1.jsonl"), error);
            // When the file cannot be moved it is emptied instead: the older events are lost, but
            // the limit holds.
            if (error) fs::resize_file(m_Path, 0, error);
        }
        try {
            engine::append_file(m_Path, line);
            m_Is_Failing = false;
        } catch (const engine::FileError& failure) {
            // Warns once for a run of failures. The next write that succeeds clears the flag, so a
            // later failure is reported again.
            if (!std::exchange(m_Is_Failing, true)) engine::log::warn("Cannot write {}", failure.what());
        }
    }

    fs::path m_Path = Beside_The_Log("events.jsonl");
    bool m_Is_Failing = false;
};

class Local_Analytics final : public Analytics_Service, Deferred {
public:
    void Check_Dependencies(std::function<void(Dependency_Status)> done) override {
        Later([done] { done(Dependency_Status::Available); });
    }
    void Enable_Collection() override {}
    void Shut_Down() override {}
    std::string Sign_Up_Method() const override { return "none"; }

    void Set_User_Property(std::string_view name, std::string_view value) override {
        Event_File::Append("user_property", {{"name", name}, {"value", value}});
    }

    void Log_Event(std::string_view name, const std::vector<Event_Parameter>& parameters) override {
        Json fields = {{"name", name}};
        for (const Event_Parameter& parameter : parameters) {
            // The visit stores the value under its own type, so a number stays a number in the
            // file. Indexing creates the `parameters` member, so an event without parameters has
            // none, and a repeated name keeps its last value.
            std::visit([&](const auto& value) { fields["parameters"][parameter.name] = value; }, parameter.value);
        }
        Event_File::Append("event", fields);
    }
};

// Its calls return no answer, so it needs no Deferred base.
class Local_Attribution final : public Attribution_Service {
public:
    void Track_Event(std::string_view token, const std::optional<Revenue>& revenue) override {
        Json fields = {{"token", token}};
        // Without revenue the record has neither member, which keeps it distinct from a revenue of
        // zero.
        if (revenue) fields.update({{"revenue", revenue->amount}, {"currency", revenue->currency}});
        Event_File::Append("attribution", fields);
    }

    void Track_Ad_Revenue(const Ad_Revenue_Record& record) override {
        Event_File::Append("ad_revenue", {{"source", record.source},
                                          {"revenue", record.revenue.amount},
                                          {"currency", record.revenue.currency},
                                          {"network", record.network},
                                          {"unit", record.unit},
                                          {"placement", record.placement}});
    }
};

// The file is one object, with a member for each pending reminder under its id.
class Local_Reminders final : public Reminder_Service, Deferred {
public:
    // What cannot be read is said, and the next plan takes its place.
    Local_Reminders() {
        if (!m_Path.empty() && engine::is_taken(m_Path)) {
            try {
                engine::RepeatedMembers repeated;
                Json stored = engine::parse_json<Json>(engine::read_json_file(m_Path), &repeated);
                // Scheduling indexes the plan by id, which throws on an array or a number. The
                // throw here goes to the general handler below, and m_Pending keeps its empty
                // object.
                if (!stored.is_object()) throw std::runtime_error(fmt::format("it holds {}", stored.type_name()));
                m_Pending = std::move(stored);
            } catch (const engine::FileError& failure) {
                engine::log::warn("Reminders were not read: {}", engine::printable(failure.what()));
            } catch (const std::exception& failure) {
                engine::log::warn("Reminders were not read: {}: {}", m_Path.string(),
                                  engine::printable(failure.what()));
            }
        }
        // A change in the last frame may not get its posted save before the game ends. If that
        // save has run, this one finds nothing to do.
        engine::app().quitting.connect(*this, [this] { Save(); });
    }

    void Schedule(const Reminder& reminder) override {
        // Rounds to the nearest second, so a delay of 90.6 becomes 91.
        const DateTime due = MyExtensions::Now() + std::chrono::seconds(std::lround(reminder.delay_seconds));
        // The id as text is the key: scheduling id 7 again replaces the entry "7".
        Changed()[std::to_string(reminder.id)] = {
            {"due", MyExtensions::Date_To_Text(due)}, {"title", reminder.title}, {"message", reminder.message}};
    }
    // Removing an unknown id leaves the plan as it was, but still causes a save.
    void Cancel(int id) override { Changed().erase(std::to_string(id)); }
    void Cancel_All() override { Changed().clear(); }

private:
    // A whole plan is written at once, in the next frame.
    Json& Changed() {
        // Only the first change since the last save posts one. Cancel_All followed by five
        // Schedule calls writes the file once. The caller edits through the reference after this
        // returns, which works because the save runs later.
        if (!std::exchange(m_Is_Unsaved, true)) Later([this] { Save(); });
        return m_Pending;
    }

    void Save() {
        // The flag is cleared whatever follows, so after a failed write the next attempt comes
        // with the next change.
        if (!std::exchange(m_Is_Unsaved, false) || m_Path.empty()) return;
        try {
            engine::replace_file(m_Path, m_Pending.dump(2) + '\n');
        } catch (const std::system_error& failure) {
            engine::log::warn("Reminders were not saved: {}", failure.what());
        }
    }

    fs::path m_Path = Beside_The_Log("reminders.json");
    Json m_Pending = Json::object();
    bool m_Is_Unsaved = false;
};

}  // namespace

std::unique_ptr<Analytics_Service> Local_Back_Ends::Make_Analytics() {
    return std::make_unique<Local_Analytics>();
}

std::unique_ptr<Attribution_Service> Local_Back_Ends::Make_Attribution() {
    return std::make_unique<Local_Attribution>();
}

// Construction reads the stored plan at once, so the application's configuration must be in place
// before this call.
std::unique_ptr<Reminder_Service> Local_Back_Ends::Make_Reminders() {
    return std::make_unique<Local_Reminders>();
}
