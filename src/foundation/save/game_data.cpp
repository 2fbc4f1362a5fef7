/*
 * Writes a profile as compact JSON and reads one back from plain or encrypted text. Both ways walk
 * the same list of members, so names and order are stated once. Reading starts from a new profile
 * and lays the stored values over it, then a few rules bring the result within what the game
 * allows. A value of the wrong kind throws, while one that is merely out of range is replaced, and
 * the replacement is noted when the caller passes a list for it.
 */
#include "foundation/save/game_data.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/storage/files.h"
#include "engine/storage/json_reading.h"
#include "foundation/save/encryption_utility.h"

using Json = nlohmann::ordered_json;

// Found by the JSON library through its argument, and so outside the unnamed namespace.
static void to_json(Json& json, const KeyValuePair& level) {
    // Each inner pair starts with a string, so the library builds an object and not a list.
    // Overlay reads the same three names back, so the two must change together.
    json = {{"key", level.key}, {"value", level.value}, {"mission", level.mission}};
}

namespace {

// The stored members, in the order of the file.
void For_Each_Member(auto& profile, auto visit) {
    // These names are the file format. Under a new name the value in an old file would no longer
    // be found, and the player would get the default; a member left out here is neither written
    // nor read.
    visit("stringNameUser", profile.stringNameUser);
    visit("checkUnlockIcon", profile.checkUnlockIcon);
    visit("checkUnlockTitle", profile.checkUnlockTitle);
    visit("xpUser", profile.xpUser);
    visit("xpRewardInGame", profile.xpRewardInGame);
    visit("curUnlockIcon", profile.curUnlockIcon);
    visit("curUnlockTitle", profile.curUnlockTitle);
    visit("titleNew", profile.titleNew);
    visit("avatarNew", profile.avatarNew);
    visit("bossKilled", profile.bossKilled);
    visit("characterUnlock", profile.characterUnlock);
    visit("bossTypeNumber", profile.bossTypeNumber);
    visit("skill2OfCharacterUnlock", profile.skill2OfCharacterUnlock);
    visit("isHard", profile.isHard);
    visit("levelIndexStory", profile.levelIndexStory);
    visit("levelUnlockStory", profile.levelUnlockStory);
    visit("levelIndexStoryHard", profile.levelIndexStoryHard);
    visit("levelUnlockStoryHard", profile.levelUnlockStoryHard);
    visit("isDameTaken", profile.isDameTaken);
    visit("listLevelCompleteMission", profile.listLevelCompleteMission);
    visit("listLevelCompleteMissionHard", profile.listLevelCompleteMissionHard);
    visit("listLevelClaimMission", profile.listLevelClaimMission);
    visit("listLevelClaimMissionHard", profile.listLevelClaimMissionHard);
    visit("isSelectLevelNotiMission", profile.isSelectLevelNotiMission);
    visit("typeBoss", profile.typeBoss);
    visit("statusWinLoseTitle", profile.statusWinLoseTitle);
    visit("TutDoorContinue", profile.TutDoorContinue);
    visit("isTutItemHome", profile.isTutItemHome);
    visit("gemNext", profile.gemNext);
    visit("moneytNext", profile.moneytNext);
    visit("nightUnlock", profile.nightUnlock);
    visit("indexNotiStoryClaim", profile.indexNotiStoryClaim);
    visit("cardNoti", profile.cardNoti);
    visit("monneyNextUpdate", profile.monneyNextUpdate);
    visit("tryCharacter", profile.tryCharacter);
}

using Changes = std::vector<std::string>;

constexpr int kMost = std::numeric_limits<int>::max();
// Two difficulties of 10 levels with 3 missions each: 60, the most that can wait to be claimed at
// once.
constexpr int kMissionsOfBothTracks = 2 * GameData::kStoryLevels * KeyValuePair::kMissions;

// What a number beyond the game's rules is read as.
enum class Beyond {
    Nearest,    // the nearest allowed value: a counter or a price keeps as much of itself as it can
    New_Value,  // the new profile's: the nearest selection may be one that is still locked
};

// Both bounds are allowed values. The name appears only in the noted change and should match the
// one in For_Each_Member, while the member pointer lets one loop check all the rules.
struct Number_Rule {
    const char* name;
    int GameData::*member;
    int lowest;
    int highest;
    Beyond beyond;
};

// Every whole number of the profile, with the values that the game's own rules let it reach.
constexpr Number_Rule kNumberRules[] = {
    {"xpUser", &GameData::xpUser, GameData::kFirstXp, kMost, Beyond::Nearest},
    {"xpRewardInGame", &GameData::xpRewardInGame, 0, kMost, Beyond::Nearest},
    {"curUnlockIcon", &GameData::curUnlockIcon, 0, GameData::kIcons - 1, Beyond::New_Value},
    {"curUnlockTitle", &GameData::curUnlockTitle, 0, GameData::kTitles - 1, Beyond::New_Value},
    {"bossKilled", &GameData::bossKilled, 0, kMost, Beyond::Nearest},
    {"characterUnlock", &GameData::characterUnlock, 1, kMost, Beyond::Nearest},
    {"bossTypeNumber", &GameData::bossTypeNumber, 0, GameData::kLargeMonsters, Beyond::Nearest},
    {"levelIndexStory", &GameData::levelIndexStory, 0, GameData::kStoryLevels - 1, Beyond::New_Value},
    {"levelUnlockStory", &GameData::levelUnlockStory, 0, GameData::kStoryWinsCounted, Beyond::Nearest},
    {"levelIndexStoryHard", &GameData::levelIndexStoryHard, 0, GameData::kStoryLevels - 1, Beyond::New_Value},
    {"levelUnlockStoryHard", &GameData::levelUnlockStoryHard, 0, GameData::kStoryWinsCounted, Beyond::Nearest},
    {"gemNext", &GameData::gemNext, 0, kMost, Beyond::Nearest},
    {"moneytNext", &GameData::moneytNext, 0, kMost, Beyond::Nearest},
    {"nightUnlock", &GameData::nightUnlock, 0, kMost, Beyond::Nearest},
    {"indexNotiStoryClaim", &GameData::indexNotiStoryClaim, 0, kMissionsOfBothTracks, Beyond::Nearest},
    {"monneyNextUpdate", &GameData::monneyNextUpdate, 0, kMost, Beyond::Nearest},
};

// Lists of ids that nothing fills: at most one entry for each title or avatar.
struct Id_List_Rule {
    // `ids` is a count, so the valid ids run from 0 to one less.
    const char* name;
    std::vector<int> GameData::*member;
    int ids;
};

constexpr Id_List_Rule kIdListRules[] = {
    {"titleNew", &GameData::titleNew, GameData::kTitles},
    {"avatarNew", &GameData::avatarNew, GameData::kIcons},
};

// Reads over a value that holds its default, so that whatever is missing keeps it. It knows where in the text it is,
// as a path of members and positions ("/listLevelClaimMission/2/value"), for its changes and its refusals.
class Overlay {
public:
    // With a null list the same replacements are made, but none is noted. The list is not owned
    // and must outlive the overlay.
    explicit Overlay(Changes* changes) : m_Changes(changes) {}

    // A missing member returns early and leaves `value` as it was. One that is present but null is
    // not missing: the reader for its type refuses it. The place grows before the read and is cut
    // back after it, so that a message from deep inside names the full path.
    void Read_Member(const Json& object, const char* name, auto& value) {
        if (!object.is_object()) Refuse(fmt::format("is {}, where an object should hold {}", object.type_name(), name));
        const auto member = object.find(name);
        if (member == object.end()) return;
        const std::size_t outer = m_Place.size();
        m_Place.append("/").append(name);
        Read(*member, value);
        m_Place.resize(outer);
    }

    void Change(std::string_view what) {
        if (m_Changes) m_Changes->push_back(fmt::format("{} {}", Place(), what));
    }

    // For the rules that run after the reading, when the current place is empty again and the
    // member has to be named by hand.
    void Change_Of(const char* name, std::string_view what) {
        if (m_Changes) m_Changes->push_back(fmt::format("/{} {}", name, what));
    }

    void Change_At(std::string_view place, std::string_view what) {
        if (m_Changes) m_Changes->push_back(fmt::format("{} {}", place, what));
    }

private:
    // A double holds each 32-bit integer exactly, so nothing is lost on the way: 5 and 5.0 both
    // give 5, and 5.5 gives nothing. The range test must come before the cast, which is undefined
    // for a number that does not fit.
    static std::optional<int> Whole_Number(const Json& json) {
        if (!json.is_number()) return std::nullopt;
        const double number = json.get<double>();
        if (number != std::trunc(number) || number < std::numeric_limits<int>::min() || number > kMost) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }

    std::string Place() const { return m_Place.empty() ? "the text" : m_Place; }

    [[noreturn]] void Refuse(std::string_view why) const {
        throw std::runtime_error(fmt::format("{} {}", Place(), why));
    }

    // Runs `read` with the place one step longer. A throw skips the cut at the end, which does no
    // harm, since the exception ends the whole reading.
    template <class Read_At>
    void At(std::string_view step, Read_At read) {
        const std::size_t outer = m_Place.size();
        m_Place.append("/").append(step);
        read();
        m_Place.resize(outer);
    }

    // The result points into the parsed text, which From_Json keeps alive until the profile is
    // complete.
    const Json::array_t& Items(const Json& json) const {
        if (!json.is_array()) Refuse(fmt::format("is {}, not a list", json.type_name()));
        return json.get_ref<const Json::array_t&>();
    }

    void Read(const Json& json, bool& value) {
        if (!json.is_boolean()) Refuse(fmt::format("is {}, not true or false", json.type_name()));
        value = json.get<bool>();
    }

    void Read(const Json& json, std::string& value) {
        if (!json.is_string()) Refuse(fmt::format("is {}, not a text", json.type_name()));
        value = json.get_ref<const std::string&>();
    }

    // The game writes nothing else, and a number past the ends would have to be made up.
    void Read(const Json& json, int& value) {
        if (!json.is_number()) Refuse(fmt::format("is {}, not a number", json.type_name()));
        const std::optional<int> number = Whole_Number(json);
        // Prints the number as JSON has it, because it may be a fraction or too large for an int.
        if (!number) Refuse(fmt::format("is {}, not a whole number of 32 bits", json.dump()));
        value = *number;
    }

    template <Named_Enum E>
    void Read(const Json& json, E& value) {
        // Something that is not a whole number still throws here; only a whole number without a
        // member falls back to the default, which `value` holds until it is assigned.
        int number = 0;
        Read(json, number);
        if (Is_Enum_Member(static_cast<E>(number))) {
            value = static_cast<E>(number);
        } else {
            Change(fmt::format("is {}, which is no member; it is read as {}", number, Enum_Name(value)));
        }
    }

    template <class T, std::size_t N>
    void Read(const Json& json, std::array<T, N>& list) {
        const Json::array_t& items = Items(json);
        // A shorter list fills only its own positions: 30 stored icons leave icons 30 to 36 as the
        // new profile has them.
        for (std::size_t i = 0; i < std::min(N, items.size()); ++i)
            At(std::to_string(i), [&] { Read(items[i], list[i]); });
        if (items.size() > N)
            Change(fmt::format("holds {} entries where the game writes {}; the rest are left out", items.size(), N));
    }

    void Read(const Json& json, std::vector<int>& list) {
        const Json::array_t& items = Items(json);
        // Takes the stored length as it is; Apply_Id_List_Rules later removes what cannot belong
        // there.
        list.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) At(std::to_string(i), [&] { Read(items[i], list[i]); });
    }

    // A key that the new profile lacks can never be marked, so it is left out, and the dictionary holds no more than
    // the levels or characters that exist. A repeated key keeps its first value.
    template <class Key, class Value>
    void Read(const Json& json, Pendrulo::SerializableDictionary<Key, Value>& dictionary) {
        std::vector<Key> keys;
        std::vector<Value> values;
        const Json::array_t* stored_Keys = Member_Items(json, "keys");
        const Json::array_t* stored_Values = Member_Items(json, "values");
        // Entry i of one list belongs to entry i of the other, so only as many as the shorter list
        // holds can be paired. Without either list there are none, and the dictionary keeps its
        // defaults.
        const std::size_t stored =
            stored_Keys && stored_Values ? std::min(stored_Keys->size(), stored_Values->size()) : 0;
        for (std::size_t i = 0; i < stored; ++i) {
            Key key{};
            // The key is tested before the value is read, so a value of the wrong kind under an
            // unknown key does not refuse the profile.
            if (!Read_Key((*stored_Keys)[i], key) || !dictionary.ContainsKey(key)) continue;
            Value value{};
            At(fmt::format("values/{}", i), [&] { Read((*stored_Values)[i], value); });
            keys.push_back(key);
            values.push_back(value);
        }
        Pendrulo::SerializableDictionary<Key, Value> read(keys, values);
        // Counts skipped and repeated keys together: of 10 stored entries with one unknown and one
        // repeated key, 8 remain and 2 are reported. It has to be counted before the defaults are
        // added below.
        if (const std::size_t left_Out = stored - read.Count(); left_Out > 0) {
            Change(fmt::format("holds {} entries whose key is repeated or names nothing; they are left out", left_Out));
        }
        // Brings back the keys that the file did not hold, with their new-profile values. Database
        // marks only keys that are present, so a key lost here could not be marked later.
        for (const auto& [key, value] : dictionary.GetDictionary()) read.Add(key, value);
        dictionary = std::move(read);
    }

    // Gives null when the member is missing, and throws when it is no list. The place is cut back
    // before returning, so the caller adds "values/" itself when it reads an entry.
    const Json::array_t* Member_Items(const Json& object, const char* name) {
        if (!object.is_object()) Refuse(fmt::format("is {}, where an object should hold {}", object.type_name(), name));
        const auto member = object.find(name);
        if (member == object.end()) return nullptr;
        const std::size_t outer = m_Place.size();
        m_Place.append("/").append(name);
        const Json::array_t& items = Items(*member);
        m_Place.resize(outer);
        return &items;
    }

    // Unlike Read, a bad key is answered with false and not a throw, so it costs one entry and not
    // the whole profile.
    static bool Read_Key(const Json& json, int& key) {
        const std::optional<int> number = Whole_Number(json);
        if (number) key = *number;
        return number.has_value();
    }

    template <Named_Enum E>
    static bool Read_Key(const Json& json, E& key) {
        int number = 0;
        if (!Read_Key(json, number) || !Is_Enum_Member(static_cast<E>(number))) return false;
        key = static_cast<E>(number);
        return true;
    }

    // Each name that the entry lacks keeps the level's default. The key read here is provisional,
    // as Apply_Level_Keys sets it to the position afterwards.
    void Read(const Json& json, KeyValuePair& level) {
        Read_Member(json, "key", level.key);
        Read_Member(json, "value", level.value);
        Read_Member(json, "mission", level.mission);
    }

    Changes* m_Changes;
    // Empty while the top of the text is read, which Place words as "the text".
    std::string m_Place;
};

void Apply_Number_Rules(GameData& profile, Overlay& overlay) {
    const GameData fresh;
    for (const Number_Rule& rule : kNumberRules) {
        int& value = profile.*rule.member;
        if (value >= rule.lowest && value <= rule.highest) continue;
        // A bossTypeNumber of 9 becomes 6, the nearest allowed. A curUnlockIcon of 40 becomes 0,
        // as in a new profile, and not 36, which the player may not own.
        const int read =
            rule.beyond == Beyond::Nearest ? std::clamp(value, rule.lowest, rule.highest) : fresh.*rule.member;
        overlay.Change_Of(rule.name, fmt::format("is {}, outside {} to {}; it is read as {}", value, rule.lowest,
                                                 rule.highest, read));
        value = read;
    }
}

void Apply_Id_List_Rules(GameData& profile, Overlay& overlay) {
    for (const Id_List_Rule& rule : kIdListRules) {
        std::vector<int>& list = profile.*rule.member;
        std::vector<bool> listed(rule.ids);
        const std::size_t stored = list.size();
        // Keeps the first of each id and the order of the list: titles 3, 3, 16, 5 become 3, 5,
        // with two reported. The range test must stand before the lookup, which has room for valid
        // ids only.
        std::erase_if(list, [&](int id) {
            if (id < 0 || id >= rule.ids || listed[id]) return true;
            listed[id] = true;
            return false;
        });
        if (list.size() < stored) {
            overlay.Change_Of(rule.name, fmt::format("holds {} ids that are repeated or beyond the {} that exist; they "
                                                     "are left out",
                                                     stored - list.size(), rule.ids));
        }
    }
}

// The name field takes no more characters, and a longer name would be laid out whole on the hub at every start.
void Apply_Name_Rule(GameData& profile, Overlay& overlay) {
    std::string& name = profile.stringNameUser;
    int characters = 0;
    const auto past_Longest = std::ranges::find_if(name, [&](char byte) {
        // In UTF-8 the bytes that continue a character have 10 as their top bits, so only first
        // bytes are counted and the cut never splits a character. Thirteen two-byte letters are
        // cut at byte 24, which leaves twelve.
        const bool starts_Character = (byte & 0xC0) != 0x80;
        return starts_Character && ++characters > GameData::kLongestName;
    });
    if (past_Longest == name.end()) return;
    // Noted before the cut, since the message gives the old length.
    overlay.Change_Of("stringNameUser",
                      fmt::format("is {} bytes long, more than {} characters; it is read as its first {}", name.size(),
                                  GameData::kLongestName, GameData::kLongestName));
    name.erase(past_Longest, name.end());
}

// Entry i of a mission list is the story level i, whatever key a file gives it.
void Apply_Level_Keys(GameData& profile, Overlay& overlay) {
    const std::pair<const char*, GameData::Mission_List*> lists[] = {
        {"listLevelCompleteMission", &profile.listLevelCompleteMission},
        {"listLevelCompleteMissionHard", &profile.listLevelCompleteMissionHard},
        {"listLevelClaimMission", &profile.listLevelClaimMission},
        {"listLevelClaimMissionHard", &profile.listLevelClaimMissionHard}};
    for (const auto& [name, list] : lists) {
        for (int level = 0; level < GameData::kStoryLevels; ++level) {
            int& key = (*list)[level].key;
            // The constructor sets the same keys, so a list that the file lacks passes without a
            // change.
            if (key == level) continue;
            overlay.Change_Of(name, fmt::format("gives level {} the key {}; it is read as {}", level, key, level));
            key = level;
        }
    }
}

}  // namespace

// Fills in every key that the dictionaries may ever hold, because reading drops keys that are not
// here. A character added to kAllCharacters therefore turns up in older profiles too, with these
// starting values.
GameData::GameData() {
    for (const Type_Character character : kAllCharacters) {
        skill2OfCharacterUnlock.Add(character, false);
        cardNoti.Add(character, 0);
    }
    for (int level = 0; level < kStoryLevels; ++level) {
        isSelectLevelNotiMission.Add(level, false);
        listLevelCompleteMission[level].key = level;
    }
    // Must follow the loop: it copies the list with its level keys into the other three, which
    // would otherwise have key 0 throughout.
    listLevelCompleteMissionHard = listLevelClaimMission = listLevelClaimMissionHard = listLevelCompleteMission;
}

std::string GameData::To_Json() const {
    Json json;
    // The ordered JSON type keeps members as they are inserted, so the file follows the order of
    // For_Each_Member.
    For_Each_Member(*this, [&](const char* name, const auto& value) { json[name] = value; });
    // A name that is not valid UTF-8 must not cost the player the whole save.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

GameData GameData::From_Json(std::string_view text, std::vector<std::string>* changes) {
    engine::RepeatedMembers repeated;
    // Text that is not JSON throws here, before there is a profile to fill.
    const Json json = engine::parse_json<Json>(text, &repeated);
    GameData profile;
    Overlay overlay(changes);
    // The game never writes one; the last is read, as the library always read it.
    for (const std::string& place : repeated) overlay.Change_At(place, "is named more than once; the last is read");
    // A member of the wrong kind throws out of this walk, and the half-filled profile goes with
    // it, so the caller gets a complete profile or none.
    For_Each_Member(profile, [&](const char* name, auto& value) { overlay.Read_Member(json, name, value); });
    // The rules need the stored values in place, so they follow the walk. Each works on members
    // that the other three leave alone, so their order decides only the order of the noted
    // changes.
    Apply_Name_Rule(profile, overlay);
    Apply_Number_Rules(profile, overlay);
    Apply_Id_List_Rules(profile, overlay);
    Apply_Level_Keys(profile, overlay);
    return profile;
}

// Starts from the JSON reader's own limit on bytes, so raising that limit raises this one with it.
std::size_t GameData::Longest_File() {
    return EncryptionUtility::Longest_Cipher_Text(engine::JsonBounds{}.largest_bytes);
}

// Reads, decrypts and parses in turn; an exception from any of these steps goes straight to the
// caller.
GameData GameData::From_File(const std::filesystem::path& file, std::vector<std::string>* changes) {
    return From_Json(EncryptionUtility::Decrypt(engine::read_file(file, Longest_File())), changes);
}
