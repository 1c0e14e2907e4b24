#pragma once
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

// What the server's promoExit.xml says (root > `GAME` > `INTER`).
struct PromoExitRule {
    bool show = false;  // `app` is exactly 1
    std::string link;
    std::string appID;
};

// Nothing when the text is over the caps or not well-formed; a document without the
// `GAME` > `INTER` rule reads as a promotion switched off.
[[nodiscard]] std::optional<PromoExitRule> parsePromoExit(std::string_view xml,
                                                          const PromoXmlLimits& limits = {});

struct InterstitialConfig {
    std::string promoBase = BOUTIQUE_PROMO_BASE;
    std::vector<std::string> storeHosts = defaultStoreHosts();
};

// The exit promotion: a full-screen picture of another of the maker's games, shown when the
// server's switch is on and the game promoted is not this one. Sends, bubbling, `TRUE` once
// the picture and the switch are both in and say show, `FALSE` when anything else happens
// first (a failed or unfit load, a switch that is off, this game's own id, 5 s gone by), and
// `EXIT` when the close button is pressed. At most one of `TRUE` / `FALSE`, at most one
// `EXIT`, and nothing after `FALSE`; the host removes it on `FALSE` and `EXIT`.
class interstitialaAs : public eng::DisplayObject {
public:
    static constexpr double kWaitMs = 5000;
    static constexpr int kMaxPictureSide = 2048;
    static constexpr const char* kRulePath = "/prize/promoExit.xml";
    static constexpr const char* kPicturePath = "/prize/interstitiala.png";

    enum class Outcome { Waiting, Shown, Failed, Closed };

    // `ownAppId` is this game's application id (`VarClass::_appID`); none matches no game.
    interstitialaAs(eng::Engine& engine, std::optional<std::string> ownAppId,
                    InterstitialConfig config = {});
    ~interstitialaAs() override;

    // Starts both loads, the wait and the buttons; call once it is on the screen. Later
    // calls do nothing.
    void start();

    // True when the promoted game (the loaded rule's `appID`) is another game than `appId`.
    [[nodiscard]] bool verifyAppID(const std::optional<std::string>& appId) const;

    [[nodiscard]] Outcome outcome() const { return outcome_; }
    [[nodiscard]] std::string ruleUrl() const;
    [[nodiscard]] std::string pictureUrl() const;

private:
    void onRule(eng::WebResult result);
    void onPicture(eng::WebResult result);
    void showWhenBothIn();
    void fail();
    void close();
    void openLink();
    void stopWaiting();

    eng::Engine& engine_;
    std::optional<std::string> ownAppId_;
    InterstitialConfig config_;
    eng::Clip* layout_ = nullptr;
    eng::DisplayObject* holder_ = nullptr;
    eng::Rect pictureBox_;
    std::optional<PromoExitRule> rule_;
    std::optional<eng::Image> picture_;
    eng::RequestId ruleLoad_;
    eng::RequestId pictureLoad_;
    eng::TaskToken timer_;
    Outcome outcome_ = Outcome::Waiting;
    bool started_ = false;
};

}  // namespace game
