#pragma once
// Which addresses the game will go to. Links can come from the network, so they are parsed
// strictly: anything a browser and this parser might read differently is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The lower-cased host of an https URL, or nothing when the URL is not plainly
// https://host[:port][/path][?query][#fragment]: no user info ('@' before the path), no
// backslashes, spaces, control or non-ASCII characters, no IPv6 literal, a host of non-empty
// letter/digit/hyphen labels without a trailing dot, a port of 1-65535.
[[nodiscard]] std::optional<std::string> httpsHost(std::string_view url);

// An https URL whose host is one of `allowedHosts` or a subdomain of one (case-insensitive).
[[nodiscard]] bool isAllowedLink(const std::string& url,
                                 const std::vector<std::string>& allowedHosts);

}  // namespace eng
