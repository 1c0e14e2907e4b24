/*
 * Fills a fixed set of tiles with names, links and icons from one of two lists. start() asks for
 * the remote list and sets a timer; whichever answers first moves source_ out of Waiting, and the
 * other then does nothing. Both routes end in fill(), which loads icons over the network for the
 * remote list and from disk for the local one. One tile index ties tiles_, iconBoxes_, links_ and
 * iconLoads_ together, so a tap or a late icon finds its place by number.
 */
#include "game/moregamesVornAs.hpp"

#include <fstream>
#include <iostream>

#include "engine/app/Engine.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/TextField.hpp"
#include "engine/library/Clip.hpp"
#include "engine/net/LinkPolicy.hpp"
#include "engine/render/PngWriter.hpp"

namespace game {

namespace {

// The order is the order of the list: the first entry goes to mc_0 and the sixth to the banner.
constexpr const char* kTileNames[moregamesVornAs::kTiles] = {"mc_0", "mc_1", "mc_2",
                                                             "mc_3", "mc_4", "mcBanner"};
constexpr std::size_t kNamedTiles = 5;  // the banner shows no name
constexpr const char* kIconName = "icon";

// Reads one byte past the cap at most, which bounds memory yet still lets the parser see that a
// file is too long: with a cap of 10, a 25-byte file comes back as 11 bytes. Nothing is returned
// only when the file cannot be opened; an empty file gives empty text.
std::optional<std::string> readCapped(const std::filesystem::path& file, std::size_t cap) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    text.resize(cap + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace

moregamesVornAs::moregamesVornAs(eng::Engine& engine, MoreGamesConfig config)
    : DisplayObject("moregamesVornAs"), engine_(engine), config_(std::move(config)) {
    if (config_.localDir.empty()) config_.localDir = engine_.library().assetDir();
    layout_ = &add(engine_.library().create("moregamesVornAs", "mcMoreGames"));
    for (std::size_t i = 0; i < kTiles; ++i) {
        auto* tile = layout_->childByName(kTileNames[i]);
        tiles_[i] = tile;
        // A tile the artwork lacks stays null in tiles_, and fill() and setIcon() pass over it.
        if (tile == nullptr) continue;
        // Taken while the holder has no icon yet, so each later icon is fitted to the artwork's
        // box and not to an earlier icon.
        if (auto* holder = tile->childByName("mc")) iconBoxes_[i] = holder->bounds(holder);
        if (auto* name = tile->child<eng::TextField>("txtNume")) name->setText({});
        tile->buttonMode = true;
        tile->listen(eng::events::Click, [this, i](eng::Event&) { openLink(i); }, this);
    }
}

// The list and icon callbacks capture this, so none may arrive after destruction.
moregamesVornAs::~moregamesVornAs() { cancelLoads(); }

std::string moregamesVornAs::remoteListUrl() const {
    return promoUrl(config_.promoBase, kRemotePath);
}

void moregamesVornAs::start() {
    if (started_) return;
    started_ = true;
    if (auto* close = layout_->childByName("bt_close")) {
        close->buttonMode = true;
        close->listen(eng::events::MouseDown, [this](eng::Event&) { dispatch("DA", true); }, this);
    }
    listLoad_ = engine_.web().load(remoteListUrl(), eng::WebKind::Text,
                                   [this](eng::WebResult r) { onRemoteList(std::move(r)); });
    timer_ = engine_.time().delay(kWaitMs, [this] { onTimeout(); });
}

void moregamesVornAs::onRemoteList(eng::WebResult result) {
    listLoad_ = {};
    if (source_ != Source::Waiting) return;
    // The answer came in time; a failed or empty one goes to the local list at once instead of
    // waiting for the timer.
    timer_.reset();
    const auto entries = result.ok ? parseMoreGames(result.text) : std::nullopt;
    // A list that promotes nothing is no better than no answer.
    if (!entries || entries->empty()) {
        useLocalList();
        return;
    }
    source_ = Source::Remote;
    fill(*entries, true);
}

void moregamesVornAs::onTimeout() {
    if (source_ != Source::Waiting) return;
    // The late request is given up for good: once the local list is chosen, a remote answer no
    // longer replaces it.
    if (listLoad_.valid()) engine_.web().cancel(listLoad_);
    listLoad_ = {};
    useLocalList();
}

void moregamesVornAs::useLocalList() {
    source_ = Source::Local;
    const MoreGamesLimits limits;
    const auto file = config_.localDir / kLocalList;
    const auto text = readCapped(file, limits.maxBytes);
    auto entries = text ? parseMoreGames(*text, limits) : std::nullopt;
    if (!entries) {
        std::cerr << "boutique: the shipped more-games list " << file << " cannot be read\n";
        // An empty list makes fill() hide the tiles, so the module still opens and can be closed.
        entries.emplace();
    }
    fill(*entries, false);
}

void moregamesVornAs::fill(const std::vector<MoreGamesEntry>& entries, bool remoteIcons) {
    // Goes over the tiles and not the entries, so places without an entry are cleared too: with
    // four entries, mc_4 and the banner are hidden and their links emptied.
    for (std::size_t i = 0; i < kTiles; ++i) {
        eng::DisplayObject* tile = tiles_[i];
        if (tile == nullptr) continue;
        if (i >= entries.size()) {
            links_[i].clear();
            tile->setVisible(false);
            continue;
        }
        const MoreGamesEntry& entry = entries[i];
        tile->setVisible(true);
        links_[i] = entry.link;
        if (i < kNamedTiles)
            if (auto* name = tile->child<eng::TextField>("txtNume")) name->setText(entry.name);
        if (!remoteIcons) {
            // Shipped icons go by position, counted from 1: mc_0 takes icon1.png and the banner
            // icon6.png. The entry's own icon address is not used here.
            const auto file = config_.localDir / "moreGames" / ("icon" + std::to_string(i + 1) + ".png");
            if (auto image = eng::readPng(file)) setIcon(i, std::move(*image));
            continue;
        }
        // Addresses from the network: only https on the promotion server's own host, and PNG
        // within the side cap (below).
        if (!eng::isAllowedLink(entry.icon, promoHosts(config_.promoBase))) continue;
        // The id is kept per tile so that cancelLoads() can reach it. A failed load leaves the
        // tile with its name and link, only without a new icon.
        iconLoads_[i] = engine_.web().load(entry.icon, eng::WebKind::Picture, [this, i](eng::WebResult r) {
            iconLoads_[i] = {};
            if (!r.ok || !r.picture) return;
            setIcon(i, std::move(*r.picture));
        });
    }
}

void moregamesVornAs::setIcon(std::size_t tile, eng::Image image) {
    // Checked here so that shipped and downloaded icons meet the same limit; a side of 512 still
    // passes.
    if (image.empty() || image.width > kMaxIconSide || image.height > kMaxIconSide) return;
    auto* holder = tiles_[tile] != nullptr ? tiles_[tile]->childByName("mc") : nullptr;
    if (holder == nullptr) return;
    // The old icon is found by its fixed name and taken out first, so icons do not pile up in the
    // holder.
    if (auto* old = holder->childByName(kIconName)) holder->removeChild(*old);
    const eng::Rect box = iconBoxes_[tile];
    auto icon = std::make_unique<eng::Bitmap>(std::move(image), box.w, box.h, kIconName);
    icon->setPosition(box.x, box.y);
    holder->addChild(std::move(icon));
}

void moregamesVornAs::openLink(std::size_t tile) {
    openStoreLink(engine_.platform(), links_[tile], config_.storeHosts);
}

void moregamesVornAs::cancelLoads() {
    if (listLoad_.valid()) engine_.web().cancel(listLoad_);
    listLoad_ = {};
    for (auto& id : iconLoads_) {
        if (id.valid()) engine_.web().cancel(id);
        id = {};
    }
}

}  // namespace game
