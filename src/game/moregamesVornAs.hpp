#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/net/WebLoader.hpp"
#include "engine/render/Image.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/PromoServer.hpp"

namespace eng {
class Clip;
class Engine;
}  // namespace eng

namespace game {

// One promoted game of the list, as the list gives it.
struct MoreGamesEntry {
    std::string name;
    std::string link;
    std::string icon;
};

// The list may come from the network, so it is read within bounds.
using MoreGamesLimits = PromoXmlLimits;

// The entries of a list (`data` > `GAME` > one element per entry, by position), at most six.
// Nothing when the text is over the caps, not well-formed, or not shaped like a list.
[[nodiscard]] std::optional<std::vector<MoreGamesEntry>> parseMoreGames(
    std::string_view xml, const MoreGamesLimits& limits = {});

struct MoreGamesConfig {
    // Where the promotion server lives; the list's path is joined to it.
    std::string promoBase = BOUTIQUE_PROMO_BASE;
    // Store pages may be opened only on these hosts (and their subdomains), over https.
    std::vector<std::string> storeHosts = defaultStoreHosts();
    // The folder holding the shipped "moreGames/"; empty means the library's asset folder.
    std::filesystem::path localDir;
};

// The more-games module: five tiles and a banner promoting the maker's other games, filled
// from the promotion server or, failing that within 5 s, from the shipped list. Sends the
// bubbling `DA` when its close button is pressed; the host removes it and may show it again,
// with the same list.
class moregamesVornAs : public eng::DisplayObject {
public:
    static constexpr std::size_t kTiles = 6;  // mc_0 … mc_4, then mcBanner
    static constexpr double kWaitMs = 5000;
    static constexpr int kMaxIconSide = 512;
    static constexpr std::size_t kMaxNameBytes = 48;
    static constexpr const char* kRemotePath = "moreGamesAndroid/vorn/moreGames.xml";
    static constexpr const char* kLocalList = "moreGames/moreGames.xml";

    enum class Source { Waiting, Remote, Local };

    moregamesVornAs(eng::Engine& engine, MoreGamesConfig config = {});
    ~moregamesVornAs() override;

    // Asks for the remote list and wires the close button; later calls do nothing.
    void start();

    [[nodiscard]] Source source() const { return source_; }
    // The store links in tile order; empty where the list had no entry.
    [[nodiscard]] const std::array<std::string, kTiles>& links() const { return links_; }
    [[nodiscard]] std::string remoteListUrl() const;

private:
    void onRemoteList(eng::WebResult result);
    void onTimeout();
    void useLocalList();
    void fill(const std::vector<MoreGamesEntry>& entries, bool remoteIcons);
    void setIcon(std::size_t tile, eng::Image image);
    void openLink(std::size_t tile);
    void cancelLoads();

    eng::Engine& engine_;
    MoreGamesConfig config_;
    eng::Clip* layout_ = nullptr;
    std::array<eng::DisplayObject*, kTiles> tiles_{};
    std::array<eng::Rect, kTiles> iconBoxes_{};
    std::array<std::string, kTiles> links_;
    std::array<eng::RequestId, kTiles> iconLoads_{};
    eng::RequestId listLoad_;
    eng::TaskToken timer_;
    Source source_ = Source::Waiting;
    bool started_ = false;
};

}  // namespace game
