#pragma once
// What the promotion modules share about talking to the maker's promotion server: its files
// come from the network, so they are read within bounds, and links in them are opened only
// where a store page may be.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace eng {
class Platform;
}

namespace game {

struct PromoXmlLimits {
    std::size_t maxBytes = std::size_t{64} * 1024;
    int maxDepth = 8;
    // Elements, texts and the rest together: a list of six games needs a few dozen.
    std::size_t maxNodes = 512;
};

// The document, or nothing when the text is over the caps or not well-formed. The depth and
// the node count are checked before anything walks the tree, so a deep or huge document cannot
// run the stack down or the frame long.
[[nodiscard]] std::unique_ptr<pugi::xml_document> parseCappedXml(std::string_view xml,
                                                                 const PromoXmlLimits& limits = {});

// A node's text without the white space around it.
[[nodiscard]] std::string trimmedText(const pugi::xml_node& node);

// `path` on the server at `base`, whichever of the two carries the slash between them.
[[nodiscard]] std::string promoUrl(std::string_view base, std::string_view path);

// The hosts whose https pages a promotion may open.
[[nodiscard]] std::vector<std::string> defaultStoreHosts();

// The host of the promotion server at `base`, the only one lists and icons load from.
[[nodiscard]] std::vector<std::string> promoHosts(std::string_view base);

// `text` without control characters, which no name shown in a tile has.
[[nodiscard]] std::string withoutControls(std::string text);

// Opens a link from a promotion file when it is an https URL on one of `storeHosts`; says
// whether it did.
bool openStoreLink(eng::Platform& platform, const std::string& link,
                   const std::vector<std::string>& storeHosts);

}  // namespace game
