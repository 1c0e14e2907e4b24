/*
 * Reduces a URL to a bare lower-case host, then compares that host with a list. httpsHost() first
 * checks the bytes and escapes of the whole string, then cuts away scheme, path and port and
 * leaves the name to validHost(). isAllowedLink() builds on that result, so both apply the same
 * parsing. No state is kept between calls, and a refusal is an empty optional or false.
 */
#include "engine/net/LinkPolicy.hpp"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

constexpr std::string_view kScheme = "https://";

// The cast matters: std::tolower is undefined for a negative char other than EOF.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool validHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    std::size_t begin = 0;
    int labels = 0;
    for (;;) {
        // With no dot left, find() gives npos and min() turns it into the end of the host. A
        // trailing dot, as in "a.example.", leaves an empty last label, which the next check
        // refuses.
        const std::size_t end = std::min(host.find('.', begin), host.size());
        const std::string_view label = host.substr(begin, end - begin);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (const char c : label)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        ++labels;
        if (end == host.size()) {
            // A top-level name is letters (or punycode): "127.0.0.1", "0x7f.1" and other
            // numbers a resolver may take as an address never pass for a name.
            const bool named =
                label.starts_with("xn--") ||
                std::all_of(label.begin(), label.end(),
                            [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
            return labels >= 2 && named;
        }
        begin = end + 1;
    }
}

// Percent-encoded bytes that would be control characters once decoded (CR LF for header
// splitting, NUL for truncation), and broken escapes a decoder might read either way.
bool cleanEscapes(std::string_view url) {
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '%') continue;
        // Both digits must exist before they are read: "%4" at the very end stops here.
        if (i + 2 >= url.size()) return false;
        const int hi = hexValue(url[i + 1]);
        const int lo = hexValue(url[i + 2]);
        if (hi < 0 || lo < 0) return false;
        // "%0D" gives 0 * 16 + 13 = 13 and is refused; "%20" gives 32 and passes.
        const int byte = hi * 16 + lo;
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> httpsHost(std::string_view url) {
    if (url.size() > kMaxLinkBytes) return std::nullopt;
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == '\\') return std::nullopt;
    }
    if (!cleanEscapes(url)) return std::nullopt;
    if (url.size() < kScheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (lower(url[i]) != kScheme[i]) return std::nullopt;
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, std::min(rest.find_first_of("/?#"), rest.size()));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = authority;
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        // The text after the first colon must be exactly "443", so an empty port, "0443" and a
        // bracketed IPv6 address all fail.
        if (authority.substr(colon + 1) != "443") return std::nullopt;
        host = authority.substr(0, colon);
    }
    if (!validHost(host)) return std::nullopt;
    std::string out(host);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

bool isAllowedLink(std::string_view url, const std::vector<std::string>& allowedHosts) {
    const auto host = httpsHost(url);
    if (!host) return false;
    // Each entry is taken by value, so lower-casing it leaves the caller's list alone. An entry
    // such as "*.example" matches nothing, as '*' cannot occur in a host.
    return std::any_of(allowedHosts.begin(), allowedHosts.end(), [&](std::string allowed) {
        std::transform(allowed.begin(), allowed.end(), allowed.begin(), lower);
        return validHost(allowed) && *host == allowed;
    });
}

}  // namespace eng
