/*
 * Runs two web loads and a timer against each other and turns the first decisive result into one
 * event. start() launches all three; onRule and onPicture each keep their half and call
 * showWhenBothIn, which acts only once both are there. outcome_ is the shared gate: it leaves
 * Waiting once, and a load or timer callback that finds it changed does nothing. Each way of
 * settling goes through stopWaiting, so no request or timer is left behind.
 */
#include "game/interstitialaAs.hpp"

#include <memory>
#include <utility>

#include "engine/app/Engine.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/library/Clip.hpp"
#include "engine/render/PngWriter.hpp"

namespace game {

namespace {

constexpr const char* kPictureName = "picture";
// The close button is there from the start, but reads as live only once there is something
// to close.
constexpr double kExitAlphaWaiting = 0.5;

}  // namespace

interstitialaAs::interstitialaAs(eng::Engine& engine, std::optional<std::string> ownAppId,
                                 InterstitialConfig config)
    : DisplayObject("interstitialaAs"), engine_(engine), ownAppId_(std::move(ownAppId)),
      config_(std::move(config)) {
    layout_ = &add(engine_.library().create("interstitialaAs", "mcInterstitial"));
    holder_ = layout_->childByName("mc");
    // Measured before the picture is added, so the box is that of the artwork alone; the picture
    // is later sized and placed to it.
    if (holder_ != nullptr) pictureBox_ = holder_->bounds(holder_);
    if (auto* exit = layout_->childByName("bt_exit")) exit->setAlpha(kExitAlphaWaiting);
}

// The load callbacks capture this, so pending requests must be cancelled before the members go.
interstitialaAs::~interstitialaAs() { stopWaiting(); }

std::string interstitialaAs::ruleUrl() const { return promoUrl(config_.promoBase, kRulePath); }
std::string interstitialaAs::pictureUrl() const { return promoUrl(config_.promoBase, kPicturePath); }

// An unknown id on either side counts as another game, so without an own id the promotion is let
// through. With own id "a" and a rule for "a" the answer is false, and onRule fails.
bool interstitialaAs::verifyAppID(const std::optional<std::string>& appId) const {
    if (!appId || !rule_) return true;
    return rule_->appID != *appId;
}

void interstitialaAs::start() {
    if (started_) return;
    started_ = true;
    if (auto* skip = layout_->childByName("btSkip")) skip->setVisible(false);
    if (holder_ != nullptr)
        holder_->listen(eng::events::Click, [this](eng::Event&) { openLink(); }, this);
    if (auto* exit = layout_->childByName("bt_exit")) {
        exit->buttonMode = true;
        exit->listen(eng::events::MouseDown, [this](eng::Event&) { close(); }, this);
    }
    ruleLoad_ = engine_.web().load(ruleUrl(), eng::WebKind::Text,
                                   [this](eng::WebResult r) { onRule(std::move(r)); });
    pictureLoad_ = engine_.web().load(pictureUrl(), eng::WebKind::Picture,
                                      [this](eng::WebResult r) { onPicture(std::move(r)); });
    timer_ = engine_.time().delay(kWaitMs, [this] {
        if (outcome_ == Outcome::Waiting) fail();
    });
}

void interstitialaAs::onRule(eng::WebResult result) {
    // This request has delivered, so its id is dropped first; otherwise stopWaiting would try to
    // cancel it.
    ruleLoad_ = {};
    if (outcome_ != Outcome::Waiting) return;
    auto rule = result.ok ? parsePromoExit(result.text) : std::nullopt;
    // A switch that is off, or a promotion of this very game, is known to show nothing:
    // no need to wait for the picture.
    if (!rule || !rule->show) return fail();
    // Stored before the check, because verifyAppID reads rule_ and answers true while it is empty.
    rule_ = std::move(rule);
    if (!verifyAppID(ownAppId_)) return fail();
    showWhenBothIn();
}

void interstitialaAs::onPicture(eng::WebResult result) {
    pictureLoad_ = {};
    if (outcome_ != Outcome::Waiting) return;
    const auto& image = result.picture;
    // Either side alone can rule the picture out: 2048 x 2048 passes, 2049 x 10 fails.
    if (!result.ok || !image || image->empty() || image->width > kMaxPictureSide ||
        image->height > kMaxPictureSide)
        return fail();
    picture_ = std::move(result.picture);
    showWhenBothIn();
}

void interstitialaAs::showWhenBothIn() {
    if (!rule_ || !picture_) return;
    stopWaiting();
    // Set before the event goes out, so a listener that asks for outcome() already sees Shown.
    outcome_ = Outcome::Shown;
    if (holder_ != nullptr) {
        auto picture = std::make_unique<eng::Bitmap>(std::move(*picture_), pictureBox_.w, pictureBox_.h,
                                                     kPictureName);
        picture->setPosition(pictureBox_.x, pictureBox_.y);
        holder_->addChild(std::move(picture));
        holder_->buttonMode = true;
    }
    // Moving the image out leaves the optional engaged, so it is emptied explicitly; this also
    // drops the picture when there was no holder to take it.
    picture_.reset();
    if (auto* exit = layout_->childByName("bt_exit")) exit->setAlpha(1);
    if (auto* wait = layout_->childByName("fer_wait")) wait->setVisible(false);
    dispatch("TRUE", true);
}

void interstitialaAs::fail() {
    stopWaiting();
    outcome_ = Outcome::Failed;
    if (holder_ != nullptr) holder_->buttonMode = false;
    // Kept as the last step: the host removes this object on the event, so no member is touched
    // afterwards.
    dispatch("FALSE", true);
}

void interstitialaAs::close() {
    // Closing also works while still waiting: the loads stop and EXIT is sent without a TRUE or
    // FALSE before it.
    if (outcome_ == Outcome::Failed || outcome_ == Outcome::Closed) return;
    stopWaiting();
    outcome_ = Outcome::Closed;
    dispatch("EXIT", true);
}

void interstitialaAs::openLink() {
    // The picture answers taps only while it is the promotion on show.
    if (outcome_ != Outcome::Shown || !rule_) return;
    openStoreLink(engine_.platform(), rule_->link, config_.storeHosts);
}

// Can be called repeatedly: ids are blanked after cancelling, so a second call finds nothing valid
// to cancel.
void interstitialaAs::stopWaiting() {
    timer_.reset();
    if (ruleLoad_.valid()) engine_.web().cancel(ruleLoad_);
    if (pictureLoad_.valid()) engine_.web().cancel(pictureLoad_);
    ruleLoad_ = {};
    pictureLoad_ = {};
}

}  // namespace game
