#include "foundation/save/game_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/storage/json_bounds.h"

using Json = nlohmann::ordered_json;

// Found by the JSON library through its argument, and so outside the unnamed namespace.
static void to_json(Json& json, const KeyValuePair& level) {
    json = {{"key", level.key}, {"value", level.value}, {"mission", level.mission}};
}

namespace {

// The stored members, in the order of the file.
void For_Each_Member(auto& profile, auto visit) {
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

// Reads over a value that holds its default, so that whatever is missing keeps it.
struct Overlay {
    static void Read_Member(const Json& object, const char* name, auto& value) {
        if (!object.is_object()) throw std::runtime_error(std::string("no object holds ") + name);
        if (const auto member = object.find(name); member != object.end()) Read(*member, value);
    }

    static void Read(const Json& json, bool& value) { json.get_to(value); }
    static void Read(const Json& json, std::string& value) { json.get_to(value); }

    static void Read(const Json& json, int& value) { value = engine::to_int(json.get<double>()); }

    template <Named_Enum E>
    static void Read(const Json& json, E& value) {
        int number = 0;
        Read(json, number);
        if (Is_Enum_Member(static_cast<E>(number))) value = static_cast<E>(number);
    }

    template <class T, std::size_t N>
    static void Read(const Json& json, std::array<T, N>& list) {
        const auto& items = json.get_ref<const Json::array_t&>();
        for (std::size_t i = 0; i < std::min(N, items.size()); ++i) Read(items[i], list[i]);
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        for (const Json& item : json.get_ref<const Json::array_t&>()) {
            T value{};
            Read(item, value);
            list.push_back(value);
        }
    }

    template <class Key, class Value>
    static void Read(const Json& json, Pendrulo::SerializableDictionary<Key, Value>& dictionary) {
        std::vector<Key> keys;
        std::vector<Value> values;
        Read_Member(json, "keys", keys);
        Read_Member(json, "values", values);
        Pendrulo::SerializableDictionary<Key, Value> stored(keys, values);
        // A key an older file lacks keeps its default: a mark that is not in the dictionary can never be set.
        for (const auto& [key, value] : dictionary.GetDictionary()) stored.Add(key, value);
        dictionary = std::move(stored);
    }

    static void Read(const Json& json, KeyValuePair& level) {
        Read_Member(json, "key", level.key);
        Read_Member(json, "value", level.value);
        Read_Member(json, "mission", level.mission);
    }
};

void Keep_Below(int& index, int limit) {
    if (index < 0 || index >= limit) index = 0;
}

}  // namespace

GameData::GameData() {
    for (const Type_Character character : kAllCharacters) {
        skill2OfCharacterUnlock.Add(character, false);
        cardNoti.Add(character, 0);
    }
    for (int level = 0; level < kStoryLevels; ++level) {
        isSelectLevelNotiMission.Add(level, false);
        listLevelCompleteMission[level].key = level;
    }
    listLevelCompleteMissionHard = listLevelClaimMission = listLevelClaimMissionHard = listLevelCompleteMission;
}

std::string GameData::To_Json() const {
    Json json;
    For_Each_Member(*this, [&](const char* name, const auto& value) { json[name] = value; });
    // A name that is not valid UTF-8 must not cost the player the whole save.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

GameData GameData::From_Json(std::string_view text) {
    engine::check_json_bounds(text);
    const Json json = Json::parse(text);
    GameData profile;
    For_Each_Member(profile, [&](const char* name, auto& value) { Overlay::Read_Member(json, name, value); });
    Keep_Below(profile.curUnlockIcon, kIcons);
    Keep_Below(profile.curUnlockTitle, kTitles);
    Keep_Below(profile.levelIndexStory, kStoryLevels);
    Keep_Below(profile.levelIndexStoryHard, kStoryLevels);
    profile.levelUnlockStory = std::max(profile.levelUnlockStory, 0);
    profile.levelUnlockStoryHard = std::max(profile.levelUnlockStoryHard, 0);
    return profile;
}
