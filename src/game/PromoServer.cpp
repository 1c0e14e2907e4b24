/*
 * Reads promotion files within size and depth limits, joins server addresses and opens store
 * links. The parsed document goes to the caller, whose link text comes back through
 * openStoreLink(), where the host list decides whether the platform sees it.
 */
#include "game/PromoServer.hpp"

#include "engine/app/Platform.hpp"
#include "engine/net/LinkPolicy.hpp"

namespace game {

namespace {

// Stops descending once the allowance is spent, so the recursion itself stays shallow. Called on
// the document with 8, it accepts eight levels of nodes below it, text nodes included, and refuses
// a ninth.
bool withinDepth(const pugi::xml_node& node, int depthLeft) {
    if (depthLeft < 0) return false;
    for (const auto& child : node.children())
        if (!withinDepth(child, depthLeft - 1)) return false;
    return true;
}

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

std::unique_ptr<pugi::xml_document> parseCappedXml(std::string_view xml, const PromoXmlLimits& limits) {
    if (xml.size() > limits.maxBytes) return nullptr;
    auto doc = std::make_unique<pugi::xml_document>();
    const auto parsed = doc->load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return nullptr;
    if (!withinDepth(*doc, limits.maxDepth)) return nullptr;
    return doc;
}

std::string trimmedText(const pugi::xml_node& node) { return trimmed(node.text().get()); }

std::string promoUrl(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // Both sides have lost their slashes at the join, so "base/" and "/file" give "base/file"; an
    // empty path leaves a trailing slash.
    std::string url(base);
    url += '/';
    url += path;
    return url;
}

std::vector<std::string> defaultStoreHosts() { return {"play.google.com", "store.boutiquehall.example"}; }

bool openStoreLink(eng::Platform& platform, const std::string& link,
                   const std::vector<std::string>& storeHosts) {
    if (link.empty() || !eng::isAllowedLink(link, storeHosts)) return false;
    platform.openUrl(link);
    return true;
}

}  // namespace game
