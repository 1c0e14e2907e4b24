/*
 * Checks keys such as list[1][0], a name followed by indices into nested arrays. parseKeyPath
 * reads or refuses the text, resolve follows the key through a JSON value and returns null where
 * it leads nowhere, and assign writes at the place it names. A plain key is created when missing,
 * but an indexed place must already exist.
 */
#include "engine/app/script/KeyPath.hpp"

#include <gtest/gtest.h>

namespace eng::script {
namespace {

using Json = nlohmann::json;

TEST(KeyPathParse, ReadsNameAndIndices) {
    struct Case {
        const char* text;
        KeyPath key;
    };
    for (const Case& c : {Case{"money", {"money", {}}},
                          Case{"firstStatie[4]", {"firstStatie", {4}}},
                          Case{"_arrTimp[1][0]", {"_arrTimp", {1, 0}}}}) {
        EXPECT_EQ(parseKeyPath(c.text), c.key) << c.text;
        EXPECT_EQ(c.key.toString(), c.text);
    }
}

TEST(KeyPathParse, RefusesMalformedKeys) {
    // An index is plain digits, closed by its bracket, with nothing but further indices after it.
    // The last entry does not fit in 64 bits and must be refused, not wrapped.
    for (const char* bad : {"", "[1]", "a[", "a[]", "a[x]", "a[-1]", "a[+1]", "a[1]b", "a]",
                            "a[1]]", "a[1][", "a[99999999999999999999999]"})
        EXPECT_FALSE(parseKeyPath(bad)) << bad;
}

TEST(KeyPathResolve, FollowsIndicesAndStopsAtAnythingElse) {
    // _arrTimp[1][0] goes to [7, 8] and then to 7, while _arrTimp[0][0][0] reaches the number 1
    // and has nothing left to index.
    const Json root = {{"firstStatie", {0, 1, 2, 3, 40}}, {"_arrTimp", {{1}, {7, 8}}}, {"n", 5}};
    struct Case {
        const char* key;
        const Json* expected;  // nullptr: absent
    };
    const Json forty = 40, seven = 7, five = 5;
    for (const Case& c : {Case{"firstStatie[4]", &forty}, Case{"_arrTimp[1][0]", &seven},
                          Case{"n", &five}, Case{"firstStatie[5]", nullptr},
                          Case{"n[0]", nullptr}, Case{"_arrTimp[0][0][0]", nullptr},
                          Case{"missing", nullptr}, Case{"missing[0]", nullptr}}) {
        const Json* got = resolve(root, *parseKeyPath(c.key));
        if (c.expected) {
            ASSERT_NE(got, nullptr) << c.key;
            EXPECT_EQ(*got, *c.expected) << c.key;
        } else {
            EXPECT_EQ(got, nullptr) << c.key;
        }
    }
    EXPECT_EQ(resolve(Json(nullptr), *parseKeyPath("n")), nullptr);
    EXPECT_EQ(resolve(Json::array({1}), *parseKeyPath("n")), nullptr);
}

TEST(KeyPathAssign, CreatesPlainKeysAndReplacesOnlyExistingEntries) {
    Json root;  // a record that does not exist yet
    EXPECT_TRUE(assign(root, *parseKeyPath("money"), 250));
    EXPECT_TRUE(assign(root, *parseKeyPath("list"), {1, {2, 3}}));
    EXPECT_TRUE(assign(root, *parseKeyPath("list[1][0]"), "x"));
    // The list has two entries, so index 2 is one past the end: assign refuses instead of
    // appending.
    EXPECT_FALSE(assign(root, *parseKeyPath("list[2]"), 0));
    EXPECT_FALSE(assign(root, *parseKeyPath("money[0]"), 0));
    EXPECT_FALSE(assign(root, *parseKeyPath("other[0]"), 0));
    // The refused writes left no trace: money is still a number and no key "other" was made.
    EXPECT_EQ(root, (Json{{"money", 250}, {"list", {1, {"x", 3}}}}));

    Json notObject = Json::array();
    EXPECT_FALSE(assign(notObject, *parseKeyPath("a"), 1));
}

} // namespace
} // namespace eng::script
