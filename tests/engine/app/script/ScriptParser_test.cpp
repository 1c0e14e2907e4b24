/*
 * Checks how a script's text becomes a list of commands, or a single error that names the line at
 * fault. Table rows pair a line with the command it must give, or a faulty script with the line
 * and part of the message expected, and a loop feeds each row to parseScript. body() serves the
 * good lines and fails the test when a line does not give exactly one command. The last tests take
 * whole scripts, checking line numbers, which commands count as before start, and reading from a
 * file.
 */
#include "engine/app/script/ScriptParser.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace eng::script {
namespace {

using Json = nlohmann::json;

// The expected paths and keys are made with parsePath and parseKeyPath, so a case shows that a
// line's text reached the right field in the right form, not that the splitting of a path is
// itself correct.
PathPattern path(std::string_view text) { return parsePath(text).pattern.value(); }
KeyPath key(std::string_view text) { return parseKeyPath(text).value(); }
JsonCheck is(Op op, Json expected) { return {JsonCheck::Kind::Compare, op, std::move(expected)}; }

// Parses one line that must be good.
CommandBody body(std::string_view line) {
    ParseResult r = parseScript(line, "t.script");
    if (!r.ok()) ADD_FAILURE() << r.error->format();
    if (r.commands.size() != 1) {
        ADD_FAILURE() << line << ": " << r.commands.size() << " commands";
        // front() on an empty list is undefined, so a wrong count returns early. The test has
        // failed by then; Quit is only a value to return.
        return Quit{};
    }
    return r.commands.front().body;
}

struct Good {
    const char* line;
    CommandBody expected;
};

TEST(ScriptParserLines, ReadsEveryCommand) {
    // The rows settle where a comment may start. A # after a space opens one, unless a digit
    // follows, as in 'tap #1', where it is part of a path. In the value of a node's text it
    // belongs to the value: 'a # b' stays whole. Inside quotes it is kept as well, as in the URL
    // ending in #frag.
    const std::vector<Good> cases{
        {"set record GuestDressup money 250", SetRecord{"GuestDressup", key("money"), 250}},
        {R"(set record Opts arr[2] {"a": [1, "# not a comment"]})",
         SetRecord{"Opts", key("arr[2]"), Json::parse(R"({"a":[1,"# not a comment"]})")}},
        {"seed 18446744073709551615", Seed{18446744073709551615u}},
        {"clock set 1700000000000", ClockSet{1700000000000}},
        {"start   # go", Start{}},
        {"wait 0", Wait{0}},
        {"wait\t1000 # settle", Wait{1000}},
        {"frames 3", Frames{3}},
        {"waitfor 2000 **.popExit shown == true",
         WaitFor{2000, {path("**.popExit"), NodeProp::Shown, Op::Equal, true}}},
        {R"(expect node **.txtXP text == "0 / 100")",
         ExpectNode{{path("**.txtXP"), NodeProp::Text, Op::Equal, "0 / 100"}}},
        {"expect node **.txtXP text == 0 / 100",
         ExpectNode{{path("**.txtXP"), NodeProp::Text, Op::Equal, "0 / 100"}}},
        {"expect node **.txtXP text != 100",
         ExpectNode{{path("**.txtXP"), NodeProp::Text, Op::NotEqual, "100"}}},
        {"expect node game.score text == a # b",
         ExpectNode{{path("game.score"), NodeProp::Text, Op::Equal, "a # b"}}},
        {"expect node **.btShoe.#0 alpha >= 0.5",
         ExpectNode{{path("**.btShoe.#0"), NodeProp::Alpha, Op::GreaterEqual, 0.5}}},
        {R"(expect node **.mc state == "idle")",
         ExpectNode{{path("**.mc"), NodeProp::State, Op::Equal, "idle"}}},
        {"expect node **.mc state == idle",
         ExpectNode{{path("**.mc"), NodeProp::State, Op::Equal, "idle"}}},
        {"expect node **.mc state > 3",
         ExpectNode{{path("**.mc"), NodeProp::State, Op::Greater, 3}}},
        {"expect node **.list children < 2",
         ExpectNode{{path("**.list"), NodeProp::Children, Op::Less, 2}}},
        {"expect node game stageX == -12.5",
         ExpectNode{{path("game"), NodeProp::StageX, Op::Equal, -12.5}}},
        {"expect node **.bt bottom <= 490",
         ExpectNode{{path("**.bt"), NodeProp::Bottom, Op::LessEqual, 490}}},
        {"tap **.btShoe.#0", Tap{path("**.btShoe.#0")}},
        {"tap #1  # the stage's second child", Tap{path("#1")}},
        {"tapxy 512 300.5", TapXY{{512, 300.5}}},
        {"press 10 20", Pointer{PointerPhase::Press, Point{10, 20}}},
        {"move game.btPlay", Pointer{PointerPhase::Move, path("game.btPlay")}},
        {"release -1.5 2", Pointer{PointerPhase::Release, Point{-1.5, 2}}},
        {"touch 1 down 5 6", Touch{1, TouchPhase::Down, {5, 6}}},
        {"touch 0 up 1e2 2", Touch{0, TouchPhase::Up, {100, 2}}},
        {"drag 100 200 300 200 500", Drag{{100, 200}, {300, 200}, 500}},
        {"key back", KeyBack{}},
        {"app background", App{false}},
        {"app foreground", App{true}},
        {"accel 0 -1 0.5", Accel{0, -1, 0.5}},
        {"rng 0 0.5 0.999", Rng{{0, 0.5, 0.999}}},
        {"clock jump -86400000", ClockJump{-86400000}},
        {"restart", Restart{}},
        {"ads video ready", AdsVideo{true}},
        {"ads video none", AdsVideo{false}},
        {"ads next close", AdsNext{VideoEnd::Close}},
        {"ads next error", AdsNext{VideoEnd::Error}},
        {"ads interstitial none", AdsInterstitial{false}},
        {"net serve promo: promo_files", NetServe{"promo:", "promo_files"}},
        {"net fail http://example.org/", NetFail{"http://example.org/"}},
        {"net delay promo: 2500", NetDelay{"promo:", 2500}},
        {"damage record GuestDressup", DamageRecord{"GuestDressup"}},
        {"expect save money == 2", ExpectSave{key("money"), is(Op::Equal, 2)}},
        {"expect save firstStatie[4] != [1, 2.5]",
         ExpectSave{key("firstStatie[4]"), is(Op::NotEqual, {1, 2.5})}},
        {"expect save _arrTimp[1][0] absent",
         ExpectSave{key("_arrTimp[1][0]"), {JsonCheck::Kind::Absent, Op::Equal, nullptr}}},
        {"expect save name present  # a comment may follow a bare word",
         ExpectSave{key("name"), {JsonCheck::Kind::Present, Op::Equal, nullptr}}},
        {"expect record Options music == false",
         ExpectRecord{"Options", key("music"), is(Op::Equal, false)}},
        {"expect var level >= 3", ExpectVar{key("level"), is(Op::GreaterEqual, 3)}},
        {R"(expect var popExit == "popExit")", ExpectVar{key("popExit"), is(Op::Equal, "popExit")}},
        {"expect sound click played", ExpectSoundPlayed{"click", true}},
        {"expect sound click notplayed", ExpectSoundPlayed{"click", false}},
        {"expect sound music volume <= 0.5", ExpectSoundVolume{"music", Op::LessEqual, 0.5}},
        {"expect platform opened == null",
         ExpectPlatform{PlatformField::Opened, Op::Equal, nullptr}},
        {R"(expect platform opened == "http://a/#frag")",
         ExpectPlatform{PlatformField::Opened, Op::Equal, "http://a/#frag"}},
        {"expect platform volume < 1", ExpectPlatform{PlatformField::Volume, Op::Less, 1}},
        {"expect platform keepAwake != true",
         ExpectPlatform{PlatformField::KeepAwake, Op::NotEqual, true}},
        {R"(expect platform quality == "high")",
         ExpectPlatform{PlatformField::Quality, Op::Equal, "high"}},
        {"screenshot shots/lobby.png", Screenshot{"shots/lobby.png"}},
        {"dump save", DumpSave{}},
        {"dump tree", DumpTree{}},
        {"dump tree **.scrollDressup # the pane", DumpTree{path("**.scrollDressup")}},
        {"dump sounds", DumpSounds{}},
        {"quit", Quit{}},
    };
    for (const Good& c : cases) EXPECT_TRUE(body(c.line) == c.expected) << c.line;
}

TEST(ScriptParserLines, AccelPassesFaultySensorValues) {
    // NaN is not equal to itself, so a row in the table above could never match it. accel lets nan
    // and the infinities through, while tapxy refuses nan as not finite.
    const auto accel = std::get<Accel>(body("accel nan inf -inf"));
    EXPECT_TRUE(std::isnan(accel.x));
    EXPECT_EQ(accel.y, INFINITY);
    EXPECT_EQ(accel.z, -INFINITY);
}

TEST(ScriptParserLines, LinesHaveNoLengthLimit) {
    // The numbers 0 to 49999 take 238,890 digits; with 49,999 commas and two brackets the JSON is
    // 288,891 characters on one line.
    Json big = Json::array();
    for (int i = 0; i < 50000; ++i) big.push_back(i);
    const auto expect = std::get<ExpectSave>(body("expect save list == " + big.dump()));
    EXPECT_EQ(expect.check.expected, big);
}

// The line counts from 1 through the script's text, so comments and blanks count too. Only part of
// the message is given, so the wording around it may change without touching a row.
struct Bad {
    const char* script;
    int line;
    const char* message;  // a part of it
};

TEST(ScriptParserErrors, NameTheLineAndTheFault) {
    const std::vector<Bad> cases{
        {"jump 3", 1, "unknown command 'jump'"},
        {"Wait 3", 1, "unknown command 'Wait'"},
        {"clock", 1, "clock needs one of: set, jump"},
        {"clock stop 3", 1, "unknown command 'clock stop'"},
        {"# intro\n\nwait 10\nwait", 4, "wait: missing MS; usage: wait MS"},
        {"wait 10 20", 1, "unexpected '20'"},
        {"wait abc", 1, "MS must be a whole number, not 'abc'"},
        {"wait 1.5", 1, "whole number"},
        {"wait -1", 1, "must not be negative"},
        {"frames -2", 1, "must not be negative"},
        {"seed -1", 1, "whole number"},
        {"waitfor -1 a shown == true", 1, "must not be negative"},
        {"waitfor 100 a shown ==", 1, "missing VALUE"},
        {"tap", 1, "missing PATH"},
        {"tap #x", 1, "missing PATH"},  // `#x` opens a comment
        {"tap a..b", 1, "empty part"},
        {"tap a.*.b", 1, "'*'"},
        {"tapxy 1", 1, "missing Y"},
        {"tapxy 1 nan", 1, "finite"},
        {"press 1 2 3", 1, "unexpected '3'"},
        {"press a b", 1, "X must be a number, not 'a'"},
        {"touch 1 hover 2 3", 1, "down, move or up"},
        {"touch -1 down 2 3", 1, "must not be negative"},
        {"drag 1 2 3 4", 1, "missing MS"},
        {"accel 1 2", 1, "missing Z"},
        {"accel 1 2 x", 1, "Z must be a number"},
        {"rng", 1, "missing U"},
        {"rng 0.5 1", 1, "[0, 1)"},
        {"rng -0.1", 1, "[0, 1)"},
        {"key front", 1, "unknown command 'key front'"},
        {"app sleep", 1, "unknown command 'app sleep'"},
        {"ads video maybe", 1, "ready or none"},
        {"ads next skip", 1, "complete, close or error"},
        {"net serve promo:", 1, "missing DIR"},
        {"net delay promo:", 1, "missing MS"},
        {"net delay promo: -5", 1, "MS"},
        {"damage record", 1, "missing NAME"},
        {"set record Opts money", 1, "missing JSON"},
        {"expect save money", 1, "missing OP"},
        {"expect save money === 2", 1, "bad OP '==='"},
        {"expect save money == ", 1, "missing JSON"},
        {"expect save money == {bad", 1, "malformed JSON"},
        {"expect save money == 2 # two", 1, "no comment may follow"},
        {R"(expect save money < "a")", 1, "compares numbers only"},
        {"expect save money >= [1]", 1, "compares numbers only"},
        {"expect save money[ == 1", 1, "bad KEY 'money['"},
        {"expect save money absent 3", 1, "unexpected '3'"},
        {"expect var lives", 1, "missing OP"},
        {"expect record Options", 1, "missing KEY"},
        {"expect node a colour == 1", 1, "bad PROP 'colour'"},
        {"expect node a shown == yes", 1, "shown needs true or false"},
        {"expect node a alpha == half", 1, "alpha needs a number"},
        {R"(expect node a text < "b")", 1, "compares numbers only"},
        {"expect node a state >= idle", 1, "compares numbers only"},
        {"expect node a..b exists == true", 1, "empty part"},
        {"expect sound click loud", 1, "played, notplayed or volume"},
        {"expect sound click volume == x", 1, "V must be a number"},
        {"expect sound click played twice", 1, "unexpected 'twice'"},
        {"expect platform colour == 1", 1, "bad WHAT 'colour'"},
        {"expect platform banner == 1", 1, "banner needs true or false"},
        {"expect platform opened == 3", 1, "opened needs a quoted URL or null"},
        {R"(expect platform volume > "x")", 1, "compares numbers only"},
        {"expect", 1, "expect needs one of: save, record, var, node, sound, platform"},
        {"screenshot shot.jpg", 1, "NAME.png"},
        {"screenshot .png", 1, "NAME.png"},
        {"dump tree a b", 1, "unexpected 'b'"},
        {"dump", 1, "dump needs one of: save, tree, sounds"},
        {"quit now", 1, "quit: unexpected 'now'"},
        {"start\nseed 3", 2, "seed must come before start"},
        {"seed 1\nwait 10\nset record A k 1", 3, "set record must come before start"},
        {"tap a\nclock set 5", 2, "clock set must come before start"},
        // Numbers past their field or past what a clock can hold.
        {"wait 9223372036854775808", 1, "whole number"},
        {"touch 2147483648 down 1 2", 1, "whole number"},
        {"clock set 9223372036854775807\nwait 1", 2, "past its range"},
        {"clock jump 9223372036854775000", 1, "real-time clock past its range"},
        {"clock set -9223372036854775807\nclock jump -10", 2, "past its range"},
        {"clock set 0\nwait 5000000000000000000\nwait 5000000000000000000", 3, "game clock past its range"},
        {"frames 9223372036854775000", 1, "past its range"},
    };
    for (const Bad& c : cases) {
        const ParseResult r = parseScript(c.script, "dir/t.script");
        // Fatal, as the lines below read r.error, which a good result does not have.
        ASSERT_FALSE(r.ok()) << c.script;
        // Commands read before the bad line are not handed out: 'start' followed by 'seed 3' gives
        // the error alone, so a caller has no half script to run.
        EXPECT_TRUE(r.commands.empty());
        EXPECT_EQ(r.error->line, c.line) << c.script;
        EXPECT_NE(r.error->message.find(c.message), std::string::npos)
            << c.script << "\n  gave: " << r.error->message;
    }
}

TEST(ScriptParserErrors, FirstBadLineWinsAndFormatsAsFileLine) {
    const ParseResult r = parseScript("start\nwait x\nbogus\n", "dir/t.script");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->format(), "dir/t.script:2: wait: MS must be a whole number, not 'x'");
}

TEST(ScriptParserScript, SkipsCommentsAndBlanksAndKeepsLineNumbers) {
    const std::string script =
        "\xEF\xBB\xBF# a script saved with a byte-order mark\r\n"
        "seed 7\r\n"
        "\r\n"
        "   \t\n"
        "  # indented comment\n"
        "set record GuestDressup coins 5\n"
        "clock set 1000\n"
        "\twait 100   \n"
        "#5 also a comment: the line starts with #\n"
        "expect save coins == 5\r\n"
        "quit";
    const ParseResult r = parseScript(script, "s.script");
    ASSERT_TRUE(r.ok()) << r.error->format();
    ASSERT_EQ(r.commands.size(), 6u);
    const std::vector<int> lines{2, 6, 7, 8, 10, 11};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(r.commands[i].line, lines[i]);
        EXPECT_EQ(r.commands[i].file, "s.script");
    }
    // The stored text has lost the tab before it and the spaces after it.
    EXPECT_EQ(r.commands[3].text, "wait 100");
    EXPECT_EQ(r.commands[3].where(), "s.script:8");
    EXPECT_EQ(std::get<ExpectSave>(r.commands[4].body).check.expected, 5);  // no '\r' left
    // seed, set record and clock set come before start; wait is the first command that does not.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(r.commands[i].beforeStart());
    EXPECT_FALSE(r.commands[3].beforeStart());
}

TEST(ScriptParserScript, EmptyScriptIsValid) {
    // Having no commands is not an error, so an empty list alone does not mean failure; ok() tells
    // the two apart.
    const ParseResult r = parseScript("\n# nothing\n", "e.script");
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.commands.empty());
}

TEST(ScriptParserFile, ReadsAFileAndNamesIt) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "script_parser_file";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "a.script";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // parseScriptFile opens it.
    std::ofstream(file) << "start\nwait 5\n";

    const ParseResult r = parseScriptFile(file);
    ASSERT_TRUE(r.ok()) << r.error->format();
    ASSERT_EQ(r.commands.size(), 2u);
    // The path is kept as it was passed in, so where() gives it with its folders and not just
    // a.script.
    EXPECT_EQ(r.commands[1].where(), file.string() + ":2");

    const ParseResult missing = parseScriptFile(dir / "missing.script");
    ASSERT_FALSE(missing.ok());
    // No line is at fault here, so the path stands alone in the text, with no line number after
    // it.
    EXPECT_EQ(missing.error->format(),
              (dir / "missing.script").string() + ": cannot read the script");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace eng::script
