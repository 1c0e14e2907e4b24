#include "engine/net/CurlWebLoader.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace eng {
namespace {

// None of these reaches beyond this machine: refused addresses fail before any transfer,
// and the one transfer goes to a closed local port.
class CurlWeb : public ::testing::Test {
protected:
    std::unique_ptr<CurlWebLoader> web_ = std::make_unique<CurlWebLoader>();
};

TEST_F(CurlWeb, RefusesAnythingButPlainHttpsAtTheNextPoll) {
    for (const char* url : {"http://example.com/", "file:///etc/passwd", "ftp://example.com/x",
                            "gopher://example.com/", "HTTP://example.com/", "example.com",
                            "https://user@example.com/", "https://exa mple.com/", ""}) {
        std::optional<WebResult> got;
        web_->load(url, WebKind::Text, [&](WebResult r) { got = std::move(r); });
        EXPECT_FALSE(got) << url << ": delivered from inside load()";
        web_->poll();
        ASSERT_TRUE(got) << url;
        EXPECT_FALSE(got->ok) << url;
        EXPECT_FALSE(got->error.empty()) << url;
    }
    EXPECT_EQ(web_->pending(), 0u);
}

TEST_F(CurlWeb, AnUnreachableHostGivesAnErrorResult) {
    std::optional<WebResult> got;
    web_->load("https://127.0.0.1:1/", WebKind::Text, [&](WebResult r) { got = std::move(r); });
    // Bounded: a refused local connection ends within a few rounds.
    for (int round = 0; round < 200 && !got; ++round) {
        web_->wait(50);
        web_->poll();
    }
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    EXPECT_NE(got->error.find("127.0.0.1"), std::string::npos) << got->error;
}

TEST_F(CurlWeb, ACancelledTransferIsNeverDelivered) {
    bool called = false;
    const RequestId id =
        web_->load("https://127.0.0.1:1/", WebKind::Picture, [&](WebResult) { called = true; });
    web_->cancel(id);
    EXPECT_EQ(web_->pending(), 0u);
    for (int round = 0; round < 5; ++round) {
        web_->wait(10);
        web_->poll();
    }
    EXPECT_FALSE(called);
}

// A name under .localhost is loopback to libcurl itself (no resolver is asked), and
// nothing here listens on the https port: the transfer is refused on this machine.
TEST(CurlWebHeld, LoadsWaitUntilReleasedThenRunAndCancelledOnesNeverCome) {
    CurlWebLoader web({}, true);
    std::optional<WebResult> got;
    bool cancelledCalled = false;
    web.load("https://boutique.localhost/", WebKind::Text, [&](WebResult r) { got = std::move(r); });
    const RequestId gone = web.load("https://boutique.localhost/x", WebKind::Text, [&](WebResult) { cancelledCalled = true; });
    for (int round = 0; round < 5; ++round) {
        web.wait(10);
        web.poll();
    }
    EXPECT_FALSE(got) << "held: not even started";
    EXPECT_EQ(web.pending(), 2u);
    web.cancel(gone);
    web.release();
    for (int round = 0; round < 200 && !got; ++round) {
        web.wait(50);
        web.poll();
    }
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    EXPECT_NE(got->error.find("boutique.localhost"), std::string::npos) << got->error;
    EXPECT_EQ(got->error.find("only plain https"), std::string::npos) << "a transfer was tried: " << got->error;
    EXPECT_FALSE(cancelledCalled);
    EXPECT_EQ(web.pending(), 0u);
}

}  // namespace
}  // namespace eng
