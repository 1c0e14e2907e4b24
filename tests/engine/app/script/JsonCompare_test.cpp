/*
 * Fixes the rules by which script expectations compare JSON values. compare is run over a table of
 * value pairs, holds adds the case of a missing value, passed as a null pointer, and describe
 * words values and checks for messages. Numbers match by value whatever their storage type, but a
 * string or a bool does not turn into a number: "2" is not 2 and true is not 1.
 */
#include "engine/app/script/JsonCompare.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace eng::script {
namespace {

using Json = nlohmann::json;

struct Case {
    Json found;
    Op op;
    Json expected;
    bool holds;
};

TEST(JsonCompare, Table) {
    // This is 2^53 + 1, which a double rounds to 9007199254740992, the very value one row below
    // says it differs from.
    const Json big = 9007199254740993;  // not a double: an exact compare must see the 3
    // Signed and unsigned mix by value: -1 is less than 3u, where a plain C++ comparison would
    // turn -1 into a huge number. Ordering is for numbers, so "b" > "a" is false rather than an
    // error. NaN fails Equal even against itself but satisfies NotEqual. Arrays match element by
    // element in order, objects by key in any order.
    const std::vector<Case> cases{
        {2, Op::Equal, 2.0, true},
        {2.0, Op::Equal, 2, true},
        {2, Op::NotEqual, 2.0, false},
        {2.5, Op::Equal, 2, false},
        {-1, Op::Less, 3u, true},
        {std::numeric_limits<std::uint64_t>::max(), Op::Greater, -1, true},
        {big, Op::NotEqual, 9007199254740992, true},
        {Json::array({1, 2.0}), Op::Equal, Json::array({1, 2}), true},
        {Json::array({1, Json::array({2.0})}), Op::Equal, Json::array({1, Json::array({2})}), true},
        {Json::array({1, 2}), Op::Equal, Json::array({1, 2, 3}), false},
        {Json::array({1, 2}), Op::NotEqual, Json::array({2, 1}), true},
        {Json{{"a", 1.0}, {"b", {1}}}, Op::Equal, Json{{"b", {1}}, {"a", 1}}, true},
        {Json{{"a", 1}}, Op::Equal, Json{{"b", 1}}, false},
        {Json{{"a", 1}}, Op::Equal, Json{{"a", 1}, {"b", 2}}, false},
        {"a", Op::NotEqual, "b", true},
        {"a", Op::Equal, "a", true},
        {"A", Op::Equal, "a", false},
        {"2", Op::Equal, 2, false},
        {"2", Op::NotEqual, 2, true},
        {true, Op::Equal, 1, false},
        {false, Op::NotEqual, 0, true},
        {nullptr, Op::Equal, nullptr, true},
        {nullptr, Op::Equal, 0, false},
        {nullptr, Op::NotEqual, false, true},
        {Json::array(), Op::Equal, Json::object(), false},
        {3, Op::Greater, 2.5, true},
        {2, Op::LessEqual, 2.0, true},
        {2, Op::GreaterEqual, 2.5, false},
        {2, Op::Less, 2, false},
        {"b", Op::Greater, "a", false},
        {Json::array({2}), Op::Greater, Json::array({1}), false},
        {1, Op::Less, "2", false},
        {std::nan(""), Op::Equal, std::nan(""), false},
        {std::nan(""), Op::NotEqual, 1, true},
        {std::nan(""), Op::GreaterEqual, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compare(c.found, c.op, c.expected), c.holds)
            << describe(c.found) << " " << toString(c.op) << " " << describe(c.expected);
}

TEST(JsonCheck, MissingValuesOnlySatisfyAbsent) {
    const Json five = 5;
    const JsonCheck absent{JsonCheck::Kind::Absent, Op::Equal, nullptr};
    const JsonCheck present{JsonCheck::Kind::Present, Op::Equal, nullptr};
    const JsonCheck notSix{JsonCheck::Kind::Compare, Op::NotEqual, 6};
    EXPECT_TRUE(holds(absent, nullptr));
    EXPECT_FALSE(holds(absent, &five));
    EXPECT_TRUE(holds(present, &five));
    EXPECT_FALSE(holds(present, nullptr));
    EXPECT_TRUE(holds(notSix, &five));
    // Nothing is there to differ from 6, so a misspelt key cannot pass a != check.
    EXPECT_FALSE(holds(notSix, nullptr));
}

TEST(JsonDescribe, ReadsLikeTheScript) {
    EXPECT_EQ(describe(Json::parse(R"({"a":[1,2.5,"x"]})")), R"({"a":[1,2.5,"x"]})");
    // The cast selects the pointer overload; a bare nullptr could also become a JSON null.
    EXPECT_EQ(describe(static_cast<const Json*>(nullptr)), "absent");
    EXPECT_EQ(describe(JsonCheck{JsonCheck::Kind::Compare, Op::LessEqual, {1, 2}}), "<= [1,2]");
    EXPECT_EQ(describe(JsonCheck{JsonCheck::Kind::Present, Op::Equal, nullptr}), "present");
    // A record may hold bytes that are not UTF-8; a message about it must still be written.
    EXPECT_NO_THROW((void)describe(Json(std::string("caf\xff"))));
}

} // namespace
} // namespace eng::script
