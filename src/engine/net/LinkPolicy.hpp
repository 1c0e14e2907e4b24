#pragma once
// The one gate for every address the game opens or loads. Links can come from the network, so
// they are parsed strictly: anything a browser, libcurl and this parser might read differently
// is refused.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr std::size_t kMaxLinkBytes = 2048;

// The lower-cased host of an https URL, or nothing when the URL is not plainly
// https://host[:443][/path][?query][#fragment] within kMaxLinkBytes: no user info, no
// backslashes, spaces, control or non-ASCII characters, no percent-encoded control bytes, no
// IP literal, a host of two or more letter/digit/hyphen labels ending in a name (not a
// number), without a trailing dot; no port but 443.
[[nodiscard]] std::optional<std::string> httpsHost(std::string_view url);

// A URL httpsHost accepts whose host is exactly one of `allowedHosts` (case-insensitive): not a
// subdomain, since whoever holds a name does not hold every name under it. Punycode (`xn--`)
// hosts pass only when listed as such.
[[nodiscard]] bool isAllowedLink(std::string_view url,
                                 const std::vector<std::string>& allowedHosts);

}  // namespace eng
