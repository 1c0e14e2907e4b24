/*
 * Holds isAllowedLink to a table of URLs, each with the verdict it must give for a list of allowed
 * hosts. The function gets both as arguments and the tests keep no state, so a new case is one
 * more row. Many refused rows contain an allowed name somewhere, because what counts is the host a
 * browser would go to and not the text of the link.
 */
#include "engine/net/LinkPolicy.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace {

TEST(LinkPolicy, OpensOnlyHttpsLinksOnAllowedHosts) {
    // The mixed-case entry must match a lower-case link, and an upper-case link a lower-case
    // entry: case is ignored on both sides.
    const std::vector<std::string> allowed{"shop.example", "Promo.Example.org", "xn--bcher-kva.example"};
    const std::string longPath = "https://shop.example/" + std::string(kMaxLinkBytes - 21, 'a');
    ASSERT_EQ(longPath.size(), kMaxLinkBytes);
    // Some rows sit on either side of a border: %7e passes and %7f, a control character, does not;
    // port 443 passes, while 0443 and 8443 do not. The literal with the fullwidth dot is split in
    // two because the "e" of "example" would otherwise be read as part of the hex escape.
    const std::pair<std::string, bool> cases[] = {
        {"https://shop.example/", true},
        {"https://shop.example", true},
        {"https://shop.example/item?id=3#top", true},
        {"https://shop.example/a%20b%7e", true},
        {"https://xn--bcher-kva.example/", true},
        {longPath, true},
        {"HTTPS://SHOP.example/", true},
        {"https://promo.example.org:443/a", true},
        // Exactly the listed host: a subdomain may belong to anyone the owner lets have one.
        {"https://www.shop.example/", false},
        {"https://evil.shop.example/", false},
        {"https://a.b.promo.example.org/", false},
        {"https://xn--bcher-kva.shop.example/", false},
        {"https://xn--shop-xyz.example/", false},
        // What a browser reads as the path, query or fragment does not change the host.
        {"https://shop.example?@evil.test", true},
        {"https://shop.example#@evil.test", true},

        {"http://shop.example/", false},
        {"ftp://shop.example/", false},
        {"javascript:alert(1)", false},
        {"//shop.example/", false},
        {"https:shop.example", false},
        {"https:///shop.example/", false},
        {"", false},
        {"https://evilshop.example/", false},
        {"https://shop.example.evil.test/", false},
        {"https://example/", false},
        {"https://shop.example@evil.test/", false},
        {"https://evil.test@shop.example/", false},
        {"https://user:pw@shop.example/", false},
        {"https://shop.example\\@evil.test/", false},
        {"https://evil.test\\.shop.example/", false},
        {"https://shop.example /", false},
        {"https://shop.example\t/", false},
        {"https://shop.example\n.evil.test/", false},
        {"https://shop.exam\xC3\xBCple/", false},
        {"https://shop.example%2f@evil.test/", false},
        {"https://shop..example/", false},
        {"https://shop.example./", false},
        {"https://.shop.example/", false},
        {"https://-x.shop.example/", false},
        {"https://shop_x.shop.example/", false},
        {"https://[::1]/", false},
        {"https://shop.example:/", false},
        {"https://shop.example:0/", false},
        {"https://shop.example:65536/", false},
        {"https://shop.example:44a/", false},
        {"https://shop.example:443:80/", false},
        {"https://shop.example:8443/", false},
        {"https://shop.example:0443/", false},
        {"https://127.0.0.1/", false},
        {"https://0x7f000001/", false},
        {"https://shop.example/%0d%0aSet-Cookie:x", false},
        {"https://shop.example/%0D%0A", false},
        {"https://shop.example/%00", false},
        {"https://shop.example/%7f", false},
        {"https://shop.example/%", false},
        {"https://shop.example/%4", false},
        {"https://shop.example/%zz", false},
        {"https://shop\xEF\xBC\x8E" "example/", false},             // a fullwidth dot
        {"https://shop.ex\xD0\xB0mple/", false},                  // a Cyrillic a
        {longPath + "a", false},
        {"https://shop.example/" + std::string(3000, 'a'), false},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(isAllowedLink(url, allowed), expected) << url;
}

// An entry is neither a suffix nor a pattern: ".com" and "*.com" do not open x.com, and an empty
// entry does not open everything.
TEST(LinkPolicy, MalformedAllowedEntriesMatchNothing) {
    for (const char* url : {"https://com/", "https://x.com/", "https://evil.com/"})
        EXPECT_FALSE(isAllowedLink(url, {"", ".", ".com", "*.com"})) << url;
    // With no hosts listed, even a well-formed link is refused.
    EXPECT_FALSE(isAllowedLink("https://shop.example/", {}));
}

}  // namespace
}  // namespace eng
