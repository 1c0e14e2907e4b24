/*
 * Answers web loads from local folders and scripted failures, with no network. load() expands
 * aliases in the address, works out the whole answer at once from the rules, and either finishes
 * the request or holds it for a set number of polls. poll() counts the held ones down and delivers
 * what is due. Rules and delays are searched from the newest back, and the first matching prefix
 * decides.
 */
#include "engine/net/HeadlessWebLoader.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/net/LinkPolicy.hpp"

namespace eng {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes in a single pass: "%41" gives 4 * 16 + 1 = 65, an 'A', while "%252e" gives "%2e" and is
// not decoded again. A cut-off or non-hex escape refuses the whole text.
std::optional<std::string> percentDecoded(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (s.size() - i < 3) return std::nullopt;
        const int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// The file a URL's rest names inside the served folder, or nothing when it could name
// anything outside it.
std::optional<std::filesystem::path> servedPath(std::string_view rest) {
    // Cut before decoding, so an escaped "%3F" stays part of the file's name.
    rest = rest.substr(0, std::min(rest.find_first_of("?#"), rest.size()));
    // Decoded before the split, so "%2e%2e" meets the ".." test below and "%2F" separates parts
    // like a plain slash.
    const auto decoded = percentDecoded(rest);
    if (!decoded || decoded->empty()) return std::nullopt;
    std::filesystem::path path;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = std::min(decoded->find('/', begin), decoded->size());
        const std::string_view part = std::string_view(*decoded).substr(begin, end - begin);
        // "a/b" gives the parts "a" and "b"; "a/" ends in an empty part and is refused. So is
        // "/a", which is what remains when a served prefix lacks its final slash.
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        for (const char c : part) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7F || c == '\\' || c == ':') return std::nullopt;
        }
        path /= std::string(part);
        if (end == decoded->size()) return path;
        begin = end + 1;
    }
}

std::optional<std::string> readCapped(const std::filesystem::path& file, std::size_t cap,
                                      std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "not found";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // A file of exactly `cap` bytes is still accepted.
    if (ec || size > cap) {
        error = ec ? "unreadable" : "answer past the size limit";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading through buffer iterators leaves the stream's state alone, so a file that did not
    // open shows here by its fail bit.
    if (!in.good() && !in.eof()) {
        error = "unreadable";
        return std::nullopt;
    }
    return body;
}

}  // namespace

HeadlessWebLoader::HeadlessWebLoader(WebLimits limits) : limits_(limits) {}

// A rule for a prefix already ruled replaces the old one, which it would shadow anyway.
void HeadlessWebLoader::serve(std::string urlPrefix, std::filesystem::path directory) {
    std::erase_if(rules_, [&](const Rule& r) { return r.prefix == urlPrefix; });
    // Added at the back, where answer() looks first: a newer rule wins over an older one even when
    // the older prefix is longer.
    rules_.push_back({std::move(urlPrefix), std::move(directory), true});
}

void HeadlessWebLoader::fail(std::string urlPrefix) {
    std::erase_if(rules_, [&](const Rule& r) { return r.prefix == urlPrefix; });
    rules_.push_back({std::move(urlPrefix), {}, false});
}

void HeadlessWebLoader::setAlias(std::string alias, std::string base) {
    for (auto& [name, target] : aliases_) {
        if (name == alias) {
            // Replaced in place, so the alias keeps its turn in expand().
            target = std::move(base);
            return;
        }
    }
    aliases_.emplace_back(std::move(alias), std::move(base));
}

std::string HeadlessWebLoader::expand(const std::string& url) const {
    // The first alias that fits, in the order they were added, is replaced once and the result is
    // not expanded again. An empty alias would fit every address, so it is skipped.
    for (const auto& [alias, base] : aliases_)
        if (!alias.empty() && url.starts_with(alias)) return base + url.substr(alias.size());
    return url;
}

WebResult HeadlessWebLoader::answer(const std::string& url, WebKind kind) const {
    if (!httpsHost(url)) return webFailure(url + ": only plain https addresses are loaded");
    for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule) {
        // Expanded at each answer, so an alias set after the rule still applies to it.
        const std::string prefix = expand(rule->prefix);
        if (!url.starts_with(prefix)) continue;
        if (!rule->serves) return webFailure(url + ": failed by the script");
        const auto relative = servedPath(std::string_view(url).substr(prefix.size()));
        if (!relative) return webFailure(url + ": not a file path under the served folder");
        std::string error;
        auto body = readCapped(rule->directory / *relative, maxBytes(limits_, kind), error);
        // A missing file ends the search; older rules for the same address are not tried.
        if (!body) return webFailure(url + ": " + error);
        WebResult result = decodeWebBody(kind, std::move(*body), limits_);
        if (!result.ok) result.error = url + ": " + result.error;
        return result;
    }
    return webFailure(url + ": no answer for this address");
}

void HeadlessWebLoader::delay(std::string urlPrefix, int polls) {
    std::erase_if(delays_, [&](const auto& d) { return d.first == urlPrefix; });
    // A delay of 0 is kept as a rule, so it can exempt a narrower prefix from an older, wider
    // delay.
    delays_.emplace_back(std::move(urlPrefix), std::max(0, polls));
}

RequestId HeadlessWebLoader::load(const std::string& url, WebKind kind, Done done) {
    const RequestId id = requests_.add(std::move(done));
    const std::string full = expand(url);
    // Counted on the expanded address and whatever the answer turns out to be.
    if (!marker_.empty() && full.find(marker_) != std::string::npos) ++watchedLoads_;
    int polls = 0;
    for (auto rule = delays_.rbegin(); rule != delays_.rend(); ++rule)
        if (full.starts_with(expand(rule->first))) {
            polls = rule->second;
            break;
        }
    if (polls > 0)
        late_.push_back({id, answer(full, kind), polls});
    else
        requests_.finish(id, answer(full, kind));
    return id;
}

void HeadlessWebLoader::cancel(RequestId request) {
    requests_.cancel(request);
    // Taken out of the waiting list as well, so poll() does not finish a cancelled request.
    std::erase_if(late_, [&](const Late& l) { return l.id.value == request.value; });
}

void HeadlessWebLoader::poll() {
    // Due answers are finished before delivering, so one due now goes out in this poll.
    for (auto it = late_.begin(); it != late_.end();) {
        // Counted down before the test, so a delay of 1 is due in the next poll and 2 in the one
        // after.
        if (--it->polls > 0) {
            ++it;
            continue;
        }
        requests_.finish(it->id, std::move(it->result));
        it = late_.erase(it);
    }
    requests_.deliver();
}

}  // namespace eng
