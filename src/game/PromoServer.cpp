/*
 * Turns promotion XML into a bounded document and prepares the texts, URLs and host lists its
 * readers need. A document is handed out only after its size, its syntax and its tree have passed
 * in that order, and a link reaches the platform only after the host check.
 */
#include "game/PromoServer.hpp"

#include "engine/app/Platform.hpp"
#include "engine/net/LinkPolicy.hpp"

namespace game {

namespace {

// `depthLeft` is passed by value and counts down along one branch, while `nodesLeft` is shared by
// the whole walk. With the default limits eight levels below the document pass and a ninth fails,
// so the recursion itself stays bounded.
bool withinCaps(const pugi::xml_node& node, int depthLeft, std::size_t& nodesLeft) {
    if (depthLeft < 0) return false;
    for (const auto& child : node.children()) {
        if (nodesLeft == 0) return false;
        --nodesLeft;
        if (!withinCaps(child, depthLeft - 1, nodesLeft)) return false;
    }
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
    // load_buffer parses a copy of its own, so the document may outlive `xml`.
    const auto parsed = doc->load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return nullptr;
    std::size_t nodesLeft = limits.maxNodes;
    if (!withinCaps(*doc, limits.maxDepth, nodesLeft)) return nullptr;
    return doc;
}

// pugixml gives an empty string for a missing node, so an absent element and a blank one read
// alike.
std::string trimmedText(const pugi::xml_node& node) { return trimmed(node.text().get()); }

std::string promoUrl(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::string url(base);
    url += '/';
    url += path;
    return url;
}

std::vector<std::string> defaultStoreHosts() { return {"play.google.com", "store.boutiquehall.example"}; }

// An empty list means no https host could be read from `base`.
std::vector<std::string> promoHosts(std::string_view base) {
    if (auto host = eng::httpsHost(base)) return {std::move(*host)};
    return {};
}

std::string withoutControls(std::string text) {
    std::erase_if(text, [](char c) {
        // Without the cast, bytes of UTF-8 sequences would be negative where char is signed, and
        // would be erased as below 0x20.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
    return text;
}

bool openStoreLink(eng::Platform& platform, const std::string& link,
                   const std::vector<std::string>& storeHosts) {
    if (link.empty() || !eng::isAllowedLink(link, storeHosts)) return false;
    platform.openUrl(link);
    return true;
}

}  // namespace game
