// The readers of the promotion server's lists, apart from the modules that show them, so that
// they build and are fuzzed on their own.
#include "game/interstitialaAs.hpp"
#include "game/moregamesVornAs.hpp"

namespace game {

namespace {

// Cuts a name that would run out of its tile, never inside a UTF-8 sequence.
std::string clippedName(std::string name) {
    if (name.size() <= moregamesVornAs::kMaxNameBytes) return name;
    std::size_t cut = moregamesVornAs::kMaxNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
    return name;
}

}  // namespace

std::optional<PromoExitRule> parsePromoExit(std::string_view xml, const PromoXmlLimits& limits) {
    const auto doc = parseCappedXml(xml, limits);
    if (!doc) return std::nullopt;
    const pugi::xml_node inter = doc->document_element().child("GAME").child("INTER");
    PromoExitRule rule;
    rule.show = inter && trimmedText(inter.child("app")) == "1";
    rule.link = trimmedText(inter.child("link"));
    rule.appID = trimmedText(inter.child("appID"));
    return rule;
}

std::optional<std::vector<MoreGamesEntry>> parseMoreGames(std::string_view xml,
                                                          const MoreGamesLimits& limits) {
    const auto doc = parseCappedXml(xml, limits);
    if (!doc) return std::nullopt;
    const pugi::xml_node game = doc->child("data").child("GAME");
    if (!game) return std::nullopt;
    std::vector<MoreGamesEntry> entries;
    for (const auto& node : game.children()) {
        if (node.type() != pugi::node_element) continue;
        if (entries.size() == moregamesVornAs::kTiles) break;
        entries.push_back({clippedName(withoutControls(trimmedText(node.child("name")))),
                           trimmedText(node.child("link")),
                           trimmedText(node.child("icon"))});
    }
    return entries;
}

}  // namespace game
