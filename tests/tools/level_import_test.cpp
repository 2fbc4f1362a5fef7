/*
 * Runs the level importer as a separate process against a small HTTP server inside the test, then
 * checks the files it writes and what it says. A test builds a sheet as JSON, wraps it in a reply
 * and hands it to Import, which serves it, waits for the program to end and keeps the request and
 * the printed text in the fixture. The output folder lasts for a whole test, so a later import
 * finds what an earlier one wrote.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/files.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

// Answers one request on the loopback address; with an empty answer it stays silent until the client gives up.
class One_Shot_Server {
public:
    explicit One_Shot_Server(std::string answer) {
        // No port is set, so it is 0 and the system picks a free one; getsockname writes that one
        // back here for the URL in Import.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(m_Listener, generic, size) | listen(m_Listener, 1) | getsockname(m_Listener, generic, &size), 0);
        port = ntohs(address.sin_port);
        m_Thread = std::thread([this, text = std::move(answer)] { Serve(text); });
    }

    // Must be called once before the server is destroyed, since destroying a joinable std::thread
    // ends the process. The shutdown wakes an accept that still waits because the program never
    // connected. The join has to come before m_Request is read, as the thread writes it.
    std::string Stop_And_Get_Request() {
        shutdown(m_Listener, SHUT_RDWR);
        m_Thread.join();
        close(m_Listener);
        return m_Request;
    }

    int port = 0;

private:
    void Serve(const std::string& answer) {
        const int client = accept(m_Listener, nullptr, nullptr);
        if (client < 0) return;
        char block[4096];
        m_Request.assign(block, std::max<ssize_t>(recv(client, block, sizeof block, 0), 0));
        if (answer.empty()) recv(client, block, sizeof block, 0);
        // The client may have hung up by now; the flag turns that into an error instead of a
        // signal that would kill the tests.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    // Close-on-exec keeps the listener out of the program that std::system starts.
    int m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string m_Request;
    std::thread m_Thread;
};

// No length is given: in HTTP/1.0 the body ends where the server closes the connection.
std::string Ok(const std::string& body) {
    return "HTTP/1.0 200 OK\r\n\r\n" + body;
}

// Flat gives 40 rows, one for each level and group; nested gives 20 rows, each with both groups in
// an array. Levels run from 20 down to 1, and numbers come partly as text, so the importer has to
// sort and convert.
json Sheet(bool flat) {
    const json groups = {{{"Vampire", "Goblin_Melee_Normal_Boss"}, {"SL", 2}, {"Time", "30"}, {"Level_Jump", ""}},
                         {{"Vampire", "Boss_Dracula"}, {"SL", "1"}, {"Time", 125}, {"Level_Jump", 1}}};
    json rows = json::array();
    for (int id = 20; id >= 1; --id) {
        json row = {{"Id_Level", id}, {"Mode", "Hard"},           {"Sum_Time", "240"},
                    {"Map", 1},       {"Shadow", "Boss_Dracula"}, {"Fake_Number", id}};
        for (const json& group : groups) {
            flat ? row.update(group) : row["Data_Vampire"].push_back(group);
            if (flat) rows.push_back(row);
        }
        if (!flat) rows.push_back(row);
    }
    return rows;
}

// After the two rows of level 20, rows[2] is the first of level 19, and "row 3" in the messages,
// which count from 1. Giving it Id_Level 22 leaves level 19 its other row but makes a gap at 21.
std::string Sheet_With(const char* column, json value) {
    json rows = Sheet(true);
    rows[2][column] = std::move(value);
    return Ok(rows.dump());
}

class LevelImportTest : public testing::Test {
protected:
    // Runs the program against a server that gives this answer, and returns whether it succeeded.
    bool Import(const std::string& arguments, std::string answer) {
        One_Shot_Server server(std::move(answer));
        const auto said = folder.path() / "said";
        const int status = std::system(fmt::format("no_proxy=127.0.0.1 '{}' --base-address http://127.0.0.1:{}/sheet/ "
                                                   "--out '{}' --timeout 2 {} >'{}' 2>&1",
                                                   LEVEL_IMPORT, server.port, out.string(), arguments, said.string())
                                           .c_str());
        request = server.Stop_And_Get_Request();
        message = engine::read_file(said);
        return status == 0;
    }

    engine::TemporaryFolder folder;
    std::filesystem::path out = folder.path() / "out";
    std::string request, message;
};

TEST_F(LevelImportTest, NestedAndFlatRowsBecomeLevelTables) {
    ASSERT_TRUE(Import("normal", Ok(json{{"Items", Sheet(false)}}.dump()))) << message;
    ASSERT_TRUE(Import("--generation V_0_2_0 challenge", Ok(Sheet(true).dump()))) << message;
    EXPECT_THAT(request, HasSubstr("GET /sheet/Challenge%20Level "));

    const json main =
        json::parse(engine::read_file(out / "Load_Data_From_Json/Data_Level_Normal/levels_main.json"))["levels"][2];
    const json challenge = json::parse(
        engine::read_file(out / "Load_Data_V_0_2_0/Data_LV_V_0_2_0_Challenge/levels_challenge.json"))["levels"][2];
    // A Time of 125 seconds becomes 2:05, a Level_Jump of 1 adds "+1", and an SL of 2 lists the
    // time twice.
    EXPECT_EQ(main["monsters"],
              json::parse(R"({"Goblin_Melee_Normal_Boss": ["0:30", "0:30"], "Boss_Dracula": ["2:05+1"]})"));
    EXPECT_EQ(challenge["monsters"], main["monsters"]);
    EXPECT_EQ(main["players"]["Hard"], 6);
    EXPECT_EQ(challenge["players"]["Hard"], 1);
    // Index 2 holds level 3 only if the levels were sorted upward; in the order sent it would be
    // level 18.
    EXPECT_EQ(challenge["survivors"], 3);
}

// A sheet may have two columns of one name, and a row any width: the last of the two is read, and said.
TEST_F(LevelImportTest, AColumnNamedTwiceIsReadAsTheLastAndSaid) {
    std::string columns = R"("Map": 7, )";
    for (int i = 0; i < 50'000; ++i) columns += fmt::format(R"("c{}": 0, )", i);
    std::string reply = Sheet(true).dump();
    // Position 2 is just after "[{", so the new members precede the first row's own, and its
    // "Map": 1 comes last. The text is spliced because a json object cannot hold one key twice.
    reply.insert(2, columns);
    ASSERT_TRUE(Import("very-hard", Ok(reply))) << message;
    EXPECT_THAT(message, HasSubstr("the reply names a member more than once, and the last is read: /0/Map"));
}

// Every path below the output folder, with the content of each file.
std::map<std::filesystem::path, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path()] = entry.is_regular_file() ? engine::read_file(entry.path()) : "";
    return files;
}

TEST_F(LevelImportTest, ABadReplyIsNamedAndChangesNothing) {
    ASSERT_TRUE(Import("very-hard", Ok(Sheet(true).dump()))) << message;
    const auto before = Snapshot(out);
    // The bracket case fails at column 9 because the ninth bracket is one past the limit of 8. The
    // explicit length of 3 keeps the zero byte, which would otherwise end the literal.
    const std::pair<std::string, const char*> cases[] = {
        {"HTTP/1.0 404 Not Found\r\n\r\n", "404"},
        {"", "timed out"},
        {"HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", "\"file\""},
        {Ok(std::string(2 << 20, ' ')), "too large"},
        {Ok("<html>"), "not a list of rows"},
        {Ok(std::string(200'000, '[') + std::string(200'000, ']')), "nested more than 8 deep at line 1, column 9"},
        {Ok("[]"), "the sheet has 0 levels"},
        {Ok(Sheet(true).dump() + std::string("\0[]", 3)), "more follows the end of the JSON at line 1, column"},
        {Ok("[{\"\xFF\": 1}]"), "ill-formed UTF-8 byte; last read: '\"\\xFF'"},
        {Sheet_With("Vampire", "../../evil"), "row 3: Vampire"},
        {Sheet_With("SL", "2x"), "row 3: SL"},
        {Sheet_With("Id_Level", 22), "level 21 has no row"},
        {Sheet_With("Time", 999), "must be before the night ends"},
    };
    for (const auto& [answer, complaint] : cases) {
        EXPECT_FALSE(Import("very-hard", answer));
        EXPECT_THAT(message, HasSubstr(complaint));
        EXPECT_EQ(Snapshot(out), before) << complaint;
    }
}

}  // namespace
