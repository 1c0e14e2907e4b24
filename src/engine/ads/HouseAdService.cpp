/*
 * Runs house ads on the stage, with timers standing in for loading and playing, and library
 * symbols as the ads. The interstitial and the video each have a slot that goes from Idle through
 * Loading, Ready and Showing back to Idle, and its phase decides which calls take effect. Views
 * are looked up by name in one layer instead of being kept by pointer. Outcomes caused by a call
 * go out through later(), those from timers and taps through emit(). A show needs attach() first,
 * while loads run without it.
 */
#include "engine/ads/HouseAdService.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/Library.hpp"
#include "engine/store/Record.hpp"

namespace eng {

namespace {

// These instance names tie the views together: create() assigns them, view() finds by them and
// rank() orders by them.
constexpr const char* kBanner = "banner";
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kVideo = "video";
constexpr const char* kConsent = "consent";

// Back-to-front order of the layer's children, whatever order they are shown in.
int rank(const std::string& name) {
    if (name == kBanner) return 0;
    if (name == kInterstitial) return 1;
    if (name == kVideo) return 2;
    return 3;
}

// The consent card sits in the bottom-left corner, clear of the banner at the top.
constexpr double kConsentX = 12;
constexpr double kConsentY = 508;

std::string countdownText(int seconds) { return "Reward in " + std::to_string(seconds); }

}  // namespace

// The library, time runner and consent record are held by reference, so all three must outlive the
// service.
HouseAdService::HouseAdService(Library& library, TimeRunner& time, Record& consentRecord,
                               HouseAdSettings settings)
    : library_(library),
      time_(time),
      consent_(consentRecord),
      settings_(settings),
      random_(settings.seed) {}

HouseAdService::~HouseAdService() {
    // The views' listeners point back here: they must not outlive the service. Freed at once
    // rather than disposed, so no pending release can reach them afterwards.
    if (attached()) layer_->removeFromParent();
}

// Guards the raw pointers stage_ and layer_, which may dangle once either object is gone. Before
// the first attach() both weak pointers are empty and count as expired, so this is false.
bool HouseAdService::attached() const { return !stageLife_.expired() && !layerLife_.expired(); }

DisplayObject* HouseAdService::layer() const { return attached() ? layer_ : nullptr; }

void HouseAdService::attach(Stage& stage) {
    if (attached() && stage_ == &stage) {
        bringToFront();
        return;
    }
    if (attached()) layer_->removeFromParent();
    // Whatever was on show went with the old layer; loads carry on.
    for (Slot* slot : {&inter_, &video_}) {
        // A showing ad ends here without a hidden outcome. Its slot must return to Idle, or
        // startLoad() would refuse every later load of that kind.
        if (slot->phase == Phase::Showing) {
            slot->phase = Phase::Idle;
            slot->task.reset();
        }
    }
    videoTick_.reset();

    auto layer = std::make_unique<DisplayObject>("ads");
    // The banner is rebuilt from bannerGame_ and bannerOn_, so a showBanner() made before
    // attach(), or on the old stage, takes effect on this one.
    auto banner = library_.create(kBannerSymbol, kBanner);
    banner->setPosition((Stage::kWidth - kBannerWidth) / 2, 0);
    banner->gotoAndStop(bannerGame_);
    banner->setVisible(bannerOn_);
    layer->addChild(std::move(banner));
    stage_ = &stage;
    stageLife_ = stage.lifetime();
    layer_ = &stage.addChild(std::move(layer));
    layerLife_ = layer_->lifetime();
    fronting_ = time_.eachFrame([this] { bringToFront(); });
}

void HouseAdService::bringToFront() {
    // The layer may have been taken off the stage, and only a child can be reordered. Passing this
    // check also means the stage has at least one child, so the subtraction below cannot wrap.
    if (!attached() || layer_->parent() != stage_) return;
    const std::size_t last = stage_->numChildren() - 1;
    if (stage_->childAt(last) != layer_) stage_->setChildIndex(*layer_, last);
}

void HouseAdService::configure(std::string appKey) { appKey_ = std::move(appKey); }

// Returns a frame number from 1 to kSisterGames. A draw of 0.5 gives floor(3.0) = 3 and so game 4;
// the clamp keeps a draw of exactly 1.0 at game 6.
int HouseAdService::pickGame() {
    const int i = static_cast<int>(std::floor(random_.next() * kSisterGames));
    return 1 + std::clamp(i, 0, kSisterGames - 1);
}

void HouseAdService::later(const char* outcome) {
    // Tokens of reports already delivered are swept out first, so the list does not grow with
    // every outcome.
    std::erase_if(reports_, [](const TaskToken& t) { return !t.active(); });
    reports_.push_back(time_.delay(0, [this, outcome] { emit(outcome); }));
}

// Gives null while detached as well as for a view that is not up, so callers need only one check.
Clip* HouseAdService::view(const char* name) const {
    return attached() ? dynamic_cast<Clip*>(layer_->childByName(name)) : nullptr;
}

// Inserts after the last leading child whose rank is not above r. With the banner (0) and consent
// card (3) up, a video (2) lands at index 1, between them.
void HouseAdService::place(std::unique_ptr<DisplayObject> v, int r) {
    std::size_t at = 0;
    while (at < layer_->numChildren() && rank(layer_->childAt(at)->name()) <= r) ++at;
    layer_->addChildAt(std::move(v), at);
}

void HouseAdService::discard(const char* name) {
    // Often called from a listener of the view itself, so the stage frees it after the frame.
    if (Clip* v = view(name)) stage_->removeAndDispose(*v);
}

// --- banner ---------------------------------------------------------------------------------

void HouseAdService::showBanner() {
    // A new game is picked only when the banner goes from off to on; asking again while it is on
    // keeps the same picture.
    if (!bannerOn_) bannerGame_ = pickGame();
    bannerOn_ = true;
    if (Clip* b = view(kBanner)) {
        b->gotoAndStop(bannerGame_);
        b->setVisible(true);
    }
}

void HouseAdService::hideBanner() {
    bannerOn_ = false;
    if (Clip* b = view(kBanner)) b->setVisible(false);
}

// --- loading --------------------------------------------------------------------------------

void HouseAdService::startLoad(Slot& slot, const char* loaded, const char* failed) {
    if (slot.phase != Phase::Idle) return;
    slot.phase = Phase::Loading;
    // A failed load takes as long as a good one, so a caller that asks again on every error
    // waits a full load each time instead of spinning.
    slot.task = time_.delay(settings_.loadMs, [this, &slot, loaded, failed] {
        // Fill is read when the load ends, not when it starts, so losing it and getting it back
        // during the load does no harm.
        if (!slot.fill) {
            slot.phase = Phase::Idle;
            emit(failed);
            return;
        }
        slot.phase = Phase::Ready;
        // The game is settled before the outcome goes out, because a listener may show the ad
        // straight away.
        slot.game = pickGame();
        emit(loaded);
    });
}

// Only a waiting ad is dropped. A load under way fails by its own timer, and an ad on show plays
// on.
void HouseAdService::dropLoaded(Slot& slot, const char* failed) {
    if (slot.phase != Phase::Ready) return;
    slot.phase = Phase::Idle;
    later(failed);
}

// Interstitials use one error outcome for a failed load and a refused show; videos have a separate
// one for each.
void HouseAdService::loadInterstitial() {
    startLoad(inter_, adEvents::InterstitialLoaded, adEvents::InterstitialError);
}

void HouseAdService::loadRewardedVideo() {
    startLoad(video_, adEvents::VideoLoaded, adEvents::VideoLoadError);
}

void HouseAdService::setVideoFill(bool available) {
    video_.fill = available;
    if (!available) dropLoaded(video_, adEvents::VideoLoadError);
}

void HouseAdService::setInterstitialFill(bool available) {
    inter_.fill = available;
    if (!available) dropLoaded(inter_, adEvents::InterstitialError);
}

// --- interstitial ---------------------------------------------------------------------------

void HouseAdService::showInterstitial() {
    // An ad that is Ready while the service is detached stays loaded, so the show can be tried
    // again after attach().
    if (inter_.phase != Phase::Ready || !attached()) {
        later(adEvents::InterstitialError);
        return;
    }
    inter_.phase = Phase::Showing;
    auto v = library_.create("AdInterstitial", kInterstitial);
    if (auto* promo = v->child<Clip>("mcPromo")) promo->gotoAndStop(inter_.game);
    if (auto* close = v->child("btClose"))
        close->listen(events::Click, [this](Event&) { closeInterstitial(); }, this);
    place(std::move(v), rank(kInterstitial));
    later(adEvents::InterstitialShown);
    if (settings_.selfClosingInterstitial)
        inter_.task = time_.delay(settings_.interstitialMs, [this] { closeInterstitial(); });
}

void HouseAdService::closeInterstitial() {
    // The close control and the timer can both lead here; the phase check makes sure one show
    // reports hidden once.
    if (inter_.phase != Phase::Showing) return;
    // The slot is Idle before the outcome goes out, so a listener can start the next load from it.
    inter_.phase = Phase::Idle;
    inter_.task.reset();
    discard(kInterstitial);
    emit(adEvents::InterstitialHidden);
}

// --- rewarded video -------------------------------------------------------------------------

void HouseAdService::showRewardedVideo() {
    if (video_.phase != Phase::Ready || !attached()) {
        later(adEvents::VideoError);
        return;
    }
    // The requested ending applies to one video and then falls back to Complete. A show refused
    // above does not use it up.
    const VideoEnd end = std::exchange(nextEnd_, VideoEnd::Complete);
    if (end == VideoEnd::Error) {
        // The failing video is spent: the slot goes to Idle and a new load is needed.
        video_.phase = Phase::Idle;
        later(adEvents::VideoError);
        return;
    }
    video_.phase = Phase::Showing;
    // Rounds up, so 5500 ms starts the countdown at 6 rather than 5.
    const int seconds = static_cast<int>(std::ceil(settings_.videoMs / 1000));
    auto v = library_.create("AdVideo", kVideo);
    if (auto* promo = v->child<Clip>("mcPromo")) {
        promo->gotoAndStop(video_.game);
        promo->listen(events::Click, [this](Event&) { emit(adEvents::VideoClicked); }, this);
    }
    if (auto* close = v->child("btClose"))
        close->listen(events::Click, [this](Event&) { endVideo(false); }, this);
    if (auto* text = v->child<TextField>("txtCountdown")) text->setText(countdownText(seconds));
    if (auto* bar = v->child("mcBar")) {
        bar->setScaleX(0);
        Tween fill;
        // The bar is timed for the full video even when it will be closed early, so with the
        // default 1000 of 5000 ms it is cut off part-way.
        fill.durationS = settings_.videoMs / 1000;
        fill.to = {{TweenProp::ScaleX, 1.0}};
        time_.tween(*bar, std::move(fill));
    }
    place(std::move(v), rank(kVideo));
    later(adEvents::VideoShown);

    // The clip is looked up on each tick because it may have gone since the last one. The max
    // keeps the text from falling below 1.
    videoTick_ = time_.repeat(1000, [this, seconds](int n) {
        if (Clip* shown = view(kVideo))
            if (auto* text = shown->child<TextField>("txtCountdown"))
                text->setText(countdownText(std::max(1, seconds - n)));
    }, std::max(1, seconds - 1));
    // Only a video that plays through earns the completed outcome; a Close ending takes the same
    // path as a tap on the close control.
    const bool playsThrough = end == VideoEnd::Complete;
    video_.task = time_.delay(playsThrough ? settings_.videoMs : settings_.videoCloseMs,
                              [this, playsThrough] { endVideo(playsThrough); });
}

void HouseAdService::endVideo(bool completed) {
    if (video_.phase != Phase::Showing) return;
    video_.phase = Phase::Idle;
    video_.task.reset();
    videoTick_.reset();
    discard(kVideo);
    // Completed comes before hidden, and both go out with the view already discarded and the slot
    // Idle.
    if (completed) emit(adEvents::VideoCompleted);
    emit(adEvents::VideoHidden);
}

// --- consent --------------------------------------------------------------------------------

bool HouseAdService::consentShowing() const { return view(kConsent) != nullptr; }

void HouseAdService::showConsent() {
    // Asked once: a kept answer is the answer.
    if (consent_.has(kConsentKey) || !attached() || consentShowing()) return;
    // The card has no slot and reports no outcome; its presence in the layer is its whole state.
    auto card = library_.create(kConsentSymbol, kConsent);
    card->setPosition(kConsentX, kConsentY);
    if (auto* yes = card->child("btAccept"))
        yes->listen(events::Click, [this](Event&) { answerConsent(true); }, this);
    if (auto* no = card->child("btDecline"))
        no->listen(events::Click, [this](Event&) { answerConsent(false); }, this);
    place(std::move(card), rank(kConsent));
}

void HouseAdService::answerConsent(bool personalised) {
    // A refusal is stored as false and still counts as an answer, since showConsent() checks only
    // that the key exists.
    consent_.set(kConsentKey, personalised);
    closeConsent();
}

void HouseAdService::withdrawConsent() { closeConsent(); }

// Does nothing when no card is up, so withdrawConsent() may be called at any time.
void HouseAdService::closeConsent() { discard(kConsent); }

}  // namespace eng
