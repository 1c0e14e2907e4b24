/*
 * Decides whether a link may be followed by cutting an https URL down to its bare host and
 * comparing that with a list. The parser refuses bad characters first, then checks scheme,
 * authority, port and host labels in turn, and any doubt ends in no host. The allow check builds
 * on it, so a URL that fails to parse is never allowed.
 */
#include "engine/net/LinkPolicy.hpp"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

constexpr std::string_view kScheme = "https://";

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool validHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    std::size_t begin = 0;
    while (true) {
        // Without a further dot, find() gives npos and min() turns it into the end of the host. A
        // trailing dot leaves begin at the end, so the last label is empty and the host is
        // refused.
        const std::size_t end = std::min(host.find('.', begin), host.size());
        const std::string_view label = host.substr(begin, end - begin);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (const char c : label)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        if (end == host.size()) return true;
        begin = end + 1;
    }
}

bool validPort(std::string_view port) {
    // Five digits at most keep the sum at 99999 or below, so it cannot overflow before the range
    // check.
    if (port.empty() || port.size() > 5) return false;
    unsigned value = 0;
    for (const char c : port) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value >= 1 && value <= 65535;
}

}  // namespace

std::optional<std::string> httpsHost(std::string_view url) {
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == '\\') return std::nullopt;
    }
    if (url.size() < kScheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (lower(url[i]) != kScheme[i]) return std::nullopt;
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, std::min(rest.find_first_of("/?#"), rest.size()));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = authority;
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        if (!validPort(authority.substr(colon + 1))) return std::nullopt;
        host = authority.substr(0, colon);
    }
    if (!validHost(host)) return std::nullopt;
    std::string out(host);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

bool isAllowedLink(const std::string& url, const std::vector<std::string>& allowedHosts) {
    const auto host = httpsHost(url);
    if (!host) return false;
    for (std::string allowed : allowedHosts) {
        std::transform(allowed.begin(), allowed.end(), allowed.begin(), lower);
        if (!validHost(allowed)) continue;
        if (*host == allowed) return true;
        // The character before the match must be a dot: "example.com" admits "shop.example.com",
        // but in "badexample.com" that character is 'd'.
        if (host->size() > allowed.size() && host->ends_with(allowed) &&
            (*host)[host->size() - allowed.size() - 1] == '.')
            return true;
    }
    return false;
}

}  // namespace eng
