#include "foundation/save/serializable_dictionary.h"

#include <gmock/gmock.h>

namespace {

using Pendrulo::SerializableDictionary;
using testing::ElementsAre;
using testing::Pair;

// A key that counts how often it is compared, which is the work of building a dictionary.
struct Counted_Key {
    static inline long comparisons = 0;
    int id = 0;

    bool operator==(const Counted_Key& other) const {
        ++comparisons;
        return id == other.id;
    }
    bool operator<(const Counted_Key& other) const {
        ++comparisons;
        return id < other.id;
    }
};

TEST(SerializableDictionary, StoredListsKeepTheFirstValueOfAKeyInTheOrderOfTheList) {
    const SerializableDictionary<int, char> dictionary({5, 1, 5, 3, 1, 9}, {'a', 'b', 'c', 'd', 'e'});
    EXPECT_THAT(dictionary.GetDictionary(), ElementsAre(Pair(5, 'a'), Pair(1, 'b'), Pair(3, 'd')));
    EXPECT_EQ((SerializableDictionary<int, char>({}, {'a'}).Count()), 0);
}

TEST(SerializableDictionary, ALongListIsBuiltInNLogNComparisons) {
    constexpr int kKeys = 30'000;
    constexpr long kLogKeys = 15;  // 2 to the 15th is 32,768
    for (const int distinct : {kKeys, 10}) {
        std::vector<Counted_Key> keys;
        for (int i = 0; i < kKeys; ++i) keys.push_back({(i * 7919) % distinct});
        Counted_Key::comparisons = 0;
        const SerializableDictionary<Counted_Key, bool> dictionary(keys, std::vector<bool>(kKeys, true));
        EXPECT_EQ(dictionary.Count(), distinct);
        // Adding the keys one by one would take some 450 million.
        EXPECT_LT(Counted_Key::comparisons, 3 * kKeys * kLogKeys) << distinct << " distinct keys";
    }
}

}  // namespace
