// A promotion server's answer into the capped XML reader, the exit-promotion rule reader and the
// more-games list reader; every link they give goes through the link gate.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/net/LinkPolicy.hpp"
#include "game/PromoServer.hpp"
#include "game/interstitialaAs.hpp"
#include "game/moregamesVornAs.hpp"

namespace {

void gate(const std::string& link) {
    const auto hosts = game::defaultStoreHosts();
    if (!eng::isAllowedLink(link, hosts)) return;
    const auto host = eng::httpsHost(link);
    if (!host || link.size() > eng::kMaxLinkBytes) std::abort();
    bool listed = false;
    for (const auto& h : hosts) listed = listed || *host == h;
    if (!listed) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    (void)game::parseCappedXml(xml);
    if (const auto rule = game::parsePromoExit(xml)) gate(rule->link);
    if (const auto games = game::parseMoreGames(xml)) {
        if (games->size() > game::moregamesVornAs::kTiles) std::abort();
        for (const auto& g : *games) {
            if (g.name.size() > game::moregamesVornAs::kMaxNameBytes) std::abort();
            for (const char c : g.name)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
            gate(g.link);
            (void)eng::isAllowedLink(g.icon, game::promoHosts(BOUTIQUE_PROMO_BASE));
        }
    }
    return 0;
}
