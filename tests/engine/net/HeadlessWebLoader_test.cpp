/*
 * Drives a loader that answers web requests from local folders, following rules keyed by URL
 * prefix. A test sets rules with serve, fail, delay or an alias, starts loads, and then calls
 * poll(), from which the handlers run; load() itself delivers nothing. The fixture holds the
 * loader and a scratch folder with the files to serve, so rules and waiting loads carry over from
 * one step of a test to the next. Failures arrive through the same handler, with ok false and an
 * error text.
 */
#include "engine/net/HeadlessWebLoader.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WebFixtures.hpp"

namespace eng {
namespace {

// Two folders hold a news.json with different numbers, so the text shows which rule answered.
// secret.txt lies one level above served/, where a path that climbs out would reach it.
class HeadlessWeb : public ::testing::Test {
protected:
    // The running test is already known when its fixture is constructed, so its name can be used
    // here.
    HeadlessWeb() : dir_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        dir_.write("served/news.json", "{\"n\": 1}");
        dir_.write("served/deep/a b.txt", "spaced");
        dir_.write("served/pic.png", test::pngBytes(4, 4));
        dir_.write("served/notpic.png", "just text");
        dir_.write("other/news.json", "{\"n\": 2}");
        dir_.write("secret.txt", "do not serve");
    }

    // Loads and polls once; the result, or nothing when none was delivered.
    std::optional<WebResult> fetch(const std::string& url, WebKind kind = WebKind::Text) {
        // The handler writes to this local by reference. Use fetch() just for loads answered at
        // the next poll: a delayed one would still be waiting when the local is gone.
        std::optional<WebResult> got;
        web_.load(url, kind, [&](WebResult r) { got = std::move(r); });
        web_.poll();
        return got;
    }

    std::filesystem::path served() const { return dir_.path() / "served"; }

    // Declared before the loader, so it is destroyed after it.
    test::WebScratch dir_;
    HeadlessWebLoader web_;
};

TEST_F(HeadlessWeb, ServesFilesUnderThePrefixOnTheNextPollOnly) {
    web_.serve("https://cdn.test/", served());
    bool called = false;
    std::string text;
    // The query and the fragment play no part in finding the file: this reads news.json.
    web_.load("https://cdn.test/news.json?v=3#x", WebKind::Text, [&](WebResult r) {
        called = true;
        text = r.text;
    });
    EXPECT_FALSE(called) << "never delivered from inside load()";
    EXPECT_EQ(web_.pending(), 1u);
    web_.poll();
    EXPECT_TRUE(called);
    EXPECT_EQ(text, "{\"n\": 1}");
    EXPECT_EQ(web_.pending(), 0u);

    // The escape is decoded before the file is looked up: %20 finds "a b.txt".
    const auto spaced = fetch("https://cdn.test/deep/a%20b.txt");
    ASSERT_TRUE(spaced);
    EXPECT_TRUE(spaced->ok) << spaced->error;
    EXPECT_EQ(spaced->text, "spaced");
}

TEST_F(HeadlessWeb, RulesDecideAndTheLatestMatchingOneWins) {
    const struct {
        const char* url;
        bool ok;
        const char* text;
    } before[] = {
        {"https://cdn.test/news.json", true, "{\"n\": 1}"},
        {"https://cdn.test/missing.json", false, ""},
        {"https://elsewhere.test/news.json", false, ""},  // no rule
    };
    web_.serve("https://cdn.test/", served());
    for (const auto& c : before) {
        const auto r = fetch(c.url);
        ASSERT_TRUE(r) << c.url;
        EXPECT_EQ(r->ok, c.ok) << c.url;
        EXPECT_EQ(r->text, c.text) << c.url;
        if (!r->ok) {
            EXPECT_FALSE(r->error.empty()) << c.url;
        }
    }

    // It has the same prefix as the serve rule above, and wins because it came later.
    web_.fail("https://cdn.test/");
    EXPECT_FALSE(fetch("https://cdn.test/news.json")->ok);
    web_.serve("https://cdn.test/", dir_.path() / "other");
    EXPECT_EQ(fetch("https://cdn.test/news.json")->text, "{\"n\": 2}");
    web_.fail("https://cdn.test/news");
    EXPECT_FALSE(fetch("https://cdn.test/news.json")->ok);
    // A broader rule added later overrides the narrower one.
    web_.serve("https://cdn.test/", served());
    EXPECT_EQ(fetch("https://cdn.test/news.json")->text, "{\"n\": 1}");
}

TEST_F(HeadlessWeb, ADelayedAnswerComesThatManyPollsLateOrNeverOnceCancelled) {
    web_.serve("https://cdn.test/", served());
    // With 3, two polls bring nothing and the third delivers.
    web_.delay("https://cdn.test/", 3);
    int polls = 0;
    std::optional<WebResult> got;
    web_.load("https://cdn.test/news.json", WebKind::Text, [&](WebResult r) { got = std::move(r); });
    bool cancelledCalled = false;
    const RequestId cancelled =
        web_.load("https://cdn.test/news.json", WebKind::Text, [&](WebResult) { cancelledCalled = true; });
    // The bound turns an answer that never comes into a failed assertion, not an endless loop.
    while (!got && polls < 10) {
        web_.poll();
        ++polls;
        // Cancelled after one poll, while the load is still waiting out its delay.
        if (polls == 1) web_.cancel(cancelled);
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(got->text, "{\"n\": 1}");
    EXPECT_FALSE(cancelledCalled);
    EXPECT_EQ(web_.pending(), 0u);
    // A failure is as late as an answer; a delay of 0 ends the wait, and other prefixes never waited.
    web_.fail("https://cdn.test/");
    // Emptied first, or the earlier answer would pass for the new one. The delay set above still
    // holds, though the rule for the prefix has changed.
    got.reset();
    web_.load("https://cdn.test/news.json", WebKind::Text, [&](WebResult r) { got = std::move(r); });
    web_.poll();
    web_.poll();
    EXPECT_FALSE(got);
    web_.poll();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    web_.delay("https://cdn.test/", 0);
    EXPECT_TRUE(fetch("https://cdn.test/news.json"));
}

TEST_F(HeadlessWeb, AWatchedMarkerCountsEveryLoadThatNamesIt) {
    web_.watch("hostile");
    web_.serve("https://cdn.test/", served());
    (void)fetch("https://cdn.test/news.json");
    (void)fetch("http://hostile.test/x.png", WebKind::Picture);  // refused, but still asked for
    (void)fetch("https://cdn.test/hostile.png", WebKind::Picture);
    // Of the three loads, news.json lacks the marker. The other two count, one for its host and
    // one for its file name, though no file is served for either.
    EXPECT_EQ(web_.watchedLoads(), 2u);
}

TEST_F(HeadlessWeb, NoUrlReadsOutsideTheServedFolder) {
    web_.serve("https://cdn.test/", served());
    // The climbs are spelled plainly, percent-encoded and with backslashes, since a check made
    // before decoding would miss some of them. "./news.json" fails too, although it would stay
    // inside the folder. The rest are broken escapes, an encoded zero byte, an absolute path, a
    // drive letter and an empty name.
    for (const char* rest : {"../secret.txt", "%2e%2e/secret.txt", "%2E%2E%2Fsecret.txt",
                             "deep/../../secret.txt", "/../secret.txt", "//etc/passwd",
                             "..\\secret.txt", "..%5Csecret.txt", "./news.json", "deep//a b.txt",
                             "news.json%00.png", "%zz", "news.json%", "", "?q=1",
                             "c:/secret.txt"}) {
        const auto r = fetch(std::string("https://cdn.test/") + rest);
        ASSERT_TRUE(r) << rest;
        EXPECT_FALSE(r->ok) << rest;
        // A failed result must not carry the file's content either.
        EXPECT_NE(r->text, "do not serve") << rest;
    }
    // The folder itself is not a file to serve.
    web_.serve("https://cdn.test/dir", served());
    EXPECT_FALSE(fetch("https://cdn.test/dir")->ok);
}

TEST_F(HeadlessWeb, AnAliasStandsForTheBaseAddressOnEitherSide) {
    web_.setAlias("promo:", "https://promo.example/");
    web_.serve("promo:", served());
    EXPECT_EQ(fetch("https://promo.example/news.json")->text, "{\"n\": 1}");
    EXPECT_EQ(fetch("promo:news.json")->text, "{\"n\": 1}");
    web_.fail("https://promo.example/news");
    EXPECT_FALSE(fetch("promo:news.json")->ok);
}

// Both prefixes have a rule, so it is the scheme that is refused and not a missing rule.
TEST_F(HeadlessWeb, OnlyHttpsLoadsAsOnTheDevice) {
    web_.serve("http://cdn.test/", served());
    web_.serve("file://", served());
    EXPECT_FALSE(fetch("http://cdn.test/news.json")->ok);
    EXPECT_FALSE(fetch("file://news.json")->ok);
}

TEST_F(HeadlessWeb, PicturesDecodeAndGarbageIsAnError) {
    web_.serve("https://cdn.test/", served());
    const auto pic = fetch("https://cdn.test/pic.png", WebKind::Picture);
    // The message reads the error only if there is a result, as an empty optional must not be
    // dereferenced.
    ASSERT_TRUE(pic && pic->ok) << (pic ? pic->error : "not delivered");
    EXPECT_EQ(pic->picture->width, 4);
    const auto bad = fetch("https://cdn.test/notpic.png", WebKind::Picture);
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->ok);
    EXPECT_FALSE(bad->picture);
}

TEST_F(HeadlessWeb, SizeCapHolds) {
    WebLimits limits;
    // news.json holds 8 bytes, so it is over this cap. Limits are given at construction, hence a
    // separate loader.
    limits.maxTextBytes = 5;
    HeadlessWebLoader capped(limits);
    capped.serve("https://cdn.test/", served());
    std::optional<WebResult> got;
    capped.load("https://cdn.test/news.json", WebKind::Text, [&](WebResult r) { got = std::move(r); });
    capped.poll();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
}

TEST_F(HeadlessWeb, CancelledLoadsAreNeverDeliveredAndHandlersMayLoadAgain) {
    web_.serve("https://cdn.test/", served());
    std::vector<std::string> log;
    // Declared ahead of its load because the first handler captures it by reference. It is set by
    // the time poll() runs that handler.
    RequestId second;
    web_.load("https://cdn.test/news.json", WebKind::Text, [&](WebResult) {
        log.push_back("first");
        web_.cancel(second);  // finished in the same poll, but not yet handed over
        // A load started in a handler waits for the next poll, so a handler that keeps loading
        // cannot hold one poll() forever.
        web_.load("https://cdn.test/news.json", WebKind::Text,
                  [&](WebResult) { log.push_back("from a handler"); });
    });
    second = web_.load("https://cdn.test/news.json", WebKind::Text,
                       [&](WebResult) { log.push_back("second"); });
    const RequestId third = web_.load("https://cdn.test/news.json", WebKind::Text,
                                      [&](WebResult) { log.push_back("third"); });
    // Cancelled before any poll, unlike the second load, which is cancelled during one.
    web_.cancel(third);
    web_.poll();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    web_.poll();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "from a handler"}));
    EXPECT_EQ(web_.pending(), 0u);
}

}  // namespace
}  // namespace eng
