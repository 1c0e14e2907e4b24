/*
 * Checks the decision whether a link may be opened, a plain function of the address and a list of
 * allowed hosts. A link passes only with the https scheme, a well-formed host and a host that is
 * an entry or lies below one. Both tests pass their own list, so there is no state between calls.
 */
#include "engine/net/LinkPolicy.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(LinkPolicy, OpensOnlyHttpsLinksOnAllowedHosts) {
    const std::vector<std::string> allowed{"shop.example", "Promo.Example.org"};
    const std::pair<const char*, bool> cases[] = {
        {"https://shop.example/", true},
        {"https://shop.example", true},
        {"https://www.shop.example/item?id=3#top", true},
        {"HTTPS://SHOP.example/", true},
        {"https://promo.example.org:443/a", true},
        {"https://a.b.promo.example.org/", true},
        {"https://xn--bcher-kva.shop.example/", true},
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
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(isAllowedLink(url, allowed), expected) << url;
}

TEST(LinkPolicy, MalformedAllowedEntriesMatchNothing) {
    for (const char* url : {"https://com/", "https://x.com/", "https://evil.com/"})
        EXPECT_FALSE(isAllowedLink(url, {"", ".", ".com", "*.com"})) << url;
    // An empty list allows nothing; it does not mean "no restriction".
    EXPECT_FALSE(isAllowedLink("https://shop.example/", {}));
}

}  // namespace
}  // namespace eng
