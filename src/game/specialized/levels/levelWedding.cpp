/*
 * Leads the player through a tailoring sequence whose current step is held in _iteratie. A swipe
 * goes from onSwipePress() through swipeFrame() or onSwipeRelease() to tapePlaysOn() and
 * measured(), which moves to the next step; after three swipes the material list slides in.
 * chooseOwned() dresses the customer and the board's pieces, onContinue() opens the board for the
 * chalk, and finale() shows the dress again, from where onModify() can return to the first swipe.
 * Play is disabled while a gesture or animation runs, and the callback that ends it must enable
 * play again. Clips are looked up by name each time and may be null.
 */
#include "game/specialized/levels/levelWedding.hpp"

#include <string>

#include "engine/app/Engine.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {

namespace {

using namespace wedding;

const stationLevel::Kind kWeddingKind = [] {
    stationLevel::Kind k;
    k.station = kStation;
    k.layout = "level_wedding";
    k.wishDialog = false;
    k.scroll = "scrollDressup";
    k.contentOnce = true;
    k.art = {"levelwedding", "levelstations"};
    return k;
}();

constexpr const char* kMaterialList = "level_wedding_materiale";
// Must match where the first swipe expects the hint: onModify() puts it back here after measured()
// has moved, mirrored and turned it.
constexpr eng::Point kHintHome{435, 250};
constexpr double kHintLeftX = 155;
constexpr eng::Point kHintDown{435, 325};
constexpr eng::Point kTapeOffsetO{0, -100};
constexpr eng::Point kTapeOffsetV{-30, 55};
// A tape waits at this x between measurements; onSwipePress() brings it back beside the hint.
constexpr double kParkedX = 1300;
constexpr double kPersHomeX = 295;
constexpr double kPersListX = 195;
constexpr double kPanelInX = 610;
constexpr double kPanelOutX = 1350;
constexpr double kMoveS = 0.5;
constexpr double kDressDelayMs = 50;
constexpr eng::Point kSmokeOnBoard{0, -70};
constexpr double kSmokeScale = 2;

}  // namespace

levelWedding::levelWedding(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client)
    : stationLevel(engine, vars, mcRoot, client, kWeddingKind) {
    if (auto* p = pers()) {
        if (auto* cap = p->child<eng::Clip>("mcCap")) cap->gotoAndStop(_client);
        // The dress is made transparent, not hidden: the later steps show and conceal it through
        // its alpha alone.
        if (auto* dress = p->childByName("mcRochie")) dress->setAlpha(0);
    }
    setPose(1);
    hide(board());
    if (auto* arrow = boardChild("mcSageata")) {
        arrow->gotoAndStop(1);
        arrow->setVisible(false);
    }
    for (bool top : {true, false})
        if (auto* pc = piece(top)) hide(pc->childByName("mcFoarfeca"));
    if (auto* top = piece(true)) hide(top->childByName("mcSageata"));
    hide(layoutClip("btModify"));
    hide(layoutClip("bt_cont"));
    hide(layoutClip("mcShopLevel"));
    // The materials stay in the pane for the whole level; every list is marked on them.
    if (auto* pane = scrollPane()) pane->setSource(engine_.library(), kMaterialList);
    // The steam on the board and the star steam on the customer, made ahead at the size they
    // will show, so that no frame of theirs waits on a picture.
    if (auto* b = board()) {
        // This clip only serves the preparation and is never added to the display.
        auto smoke = engine_.library().create("mcFumAnim");
        engine_.prepareAhead(*smoke, eng::Affine::fromTransform(b->x() + kSmokeOnBoard.x, b->y() + kSmokeOnBoard.y,
                                                                kSmokeScale, kSmokeScale, 0));
    }
    if (auto* p = pers()) {
        auto star = engine_.library().create("animFumStelute");
        engine_.prepareAhead(*star, eng::Affine::fromTransform(kPersHomeX, p->y(), 1, 1, 0));
    }
    // Comes last, once the clips are in their opening state and the pictures have been requested.
    begin();
}

eng::Clip* levelWedding::pers() const { return layoutClip("mcPers"); }
eng::Clip* levelWedding::board() const { return layoutClip("mcPopM"); }

eng::Clip* levelWedding::boardChild(std::string_view name) const {
    auto* b = board();
    return b != nullptr ? b->child<eng::Clip>(name) : nullptr;
}

eng::Clip* levelWedding::piece(bool top) const { return boardChild(top ? "mcSus" : "mcJos"); }

// The answer depends on the current step, so it changes as soon as measured() advances _iteratie;
// that method therefore names the tape clips itself.
eng::Clip* levelWedding::tape() const { return layoutClip(_iteratie == SwipeDown ? "mcMetruV" : "mcMetruO"); }

// Without save data the hints show. With kStation at 4, a list of four entries is too short and
// also gives true; with five or more, entry 4 must be 1.
bool levelWedding::hintsShown() const {
    if (vars_.saveDataObject == nullptr) return true;
    const std::vector<int> first = readIntList(*vars_.saveDataObject, "firstStatie");
    // A missing or short list reads as a station never finished.
    return static_cast<std::size_t>(kStation) >= first.size() || first[static_cast<std::size_t>(kStation)] == 1;
}

void levelWedding::setPose(int pose) {
    auto* corp = pers() != nullptr ? pers()->child<eng::Clip>("mcCorp") : nullptr;
    if (corp == nullptr) return;
    corp->gotoAndStop(pose);
    // Each pose has its own arms: the skin is given the customer's look again.
    if (auto* skin = corp->child<eng::Clip>("mcSkin")) skin->gotoAndStop(_client);
}

// Slides the customer to x and then calls then, if there is one. Without a customer it calls then
// at once, so a chain of steps does not stall. The tween lives in persTween_, which holds one move
// at a time.
void levelWedding::movePers(double x, std::function<void()> then) {
    auto* p = pers();
    if (p == nullptr) {
        if (then) then();
        return;
    }
    eng::Tween t;
    t.durationS = kMoveS;
    t.easing = eng::Easing::QuadOut;
    t.to = {{eng::TweenProp::X, x}};
    t.onComplete = std::move(then);
    persTween_ = engine_.time().animate(*p, std::move(t));
}

void levelWedding::startPlay() {
    _iteratie = SwipeRight;
    // Steps count from 0 and pose 1 is the resting pose, so SwipeRight gives pose 2 and SwipeLeft
    // pose 3. SwipeDown sets no pose of its own and keeps 3.
    setPose(_iteratie + 2);
    buildList(0);
}

// --- what listens at each step -------------------------------------------------------------

void levelWedding::armOwnControls(std::vector<eng::ListenerToken>& tokens) {
    // At most one gesture is armed, chosen by the step; the Material step has none. The swipe
    // needs a visible hint, so after tapePlaysOn() hides it no new swipe can be armed until
    // measured() or onModify() shows it again.
    if (_iteratie <= SwipeDown) {
        auto* hint = layoutClip("animSwipe");
        if (auto* target = hint != nullptr && hint->visible() ? hint->childByName("p_0") : nullptr)
            tokens.push_back(target->on(eng::events::MouseDown, [this](eng::Event& e) { onSwipePress(e); }));
    } else if (_iteratie == ChalkTop || _iteratie == ChalkBottom) {
        if (auto* chalk = boardChild("mcCreta"); chalk != nullptr && board()->visible())
            tokens.push_back(chalk->on(eng::events::MouseDown, [this](eng::Event& e) { onChalkPress(e); }));
    } else if (_iteratie == CutTop || _iteratie == CutBottom) {
        if (auto* p0 = point(0); p0 != nullptr && p0->shownInTree())
            tokens.push_back(p0->on(eng::events::MouseDown, [this](eng::Event& e) { onPointPress(e); }));
    }
    // Depends on contArmed_, not on the clip's visibility, so the flag must be set before the
    // controls are armed.
    if (auto* cont = layoutClip("bt_cont"); cont != nullptr && contArmed_) {
        cont->buttonMode = true;
        tokens.push_back(cont->on(eng::events::Click, [this](eng::Event&) { onContinue(); }));
    }
    if (auto* modify = layoutClip("btModify"); modify != nullptr && modify->visible()) {
        modify->buttonMode = true;
        tokens.push_back(modify->on(eng::events::Click, [this](eng::Event&) { onModify(); }));
    }
}

// --- measuring -----------------------------------------------------------------------------

void levelWedding::onSwipePress(const eng::Event& e) {
    // Only touch 0 drives the tape, matching the pointer that swipeFrame() reads; a second finger
    // neither starts nor ends a swipe.
    if (e.touchId != 0) return;
    disablePlay();
    auto* hint = layoutClip("animSwipe");
    eng::Clip* t = tape();
    if (hint != nullptr && t != nullptr) {
        const eng::Point off = _iteratie == SwipeDown ? kTapeOffsetV : kTapeOffsetO;
        // The tape is placed relative to the hint. With the hint at (435, 325) for the downward
        // swipe, it lands at (405, 380).
        t->setPosition(hint->x() + off.x, hint->y() + off.y);
    }
    start_ = last_ = {e.stageX, e.stageY};
    gestureTokens_.clear();
    // Listened for on the stage, so the release is noticed even when the finger has left the hint.
    gestureTokens_.push_back(engine_.stage().on(eng::events::MouseUp, [this](eng::Event& up) { onSwipeRelease(up); }));
    frame_ = engine_.time().eachFrame([this] { swipeFrame(); });
}

void levelWedding::swipeFrame() {
    eng::Clip* t = tape();
    const eng::Point now = engine_.pointer().position(0);
    if (t == nullptr || !swipeAdvances(_iteratie, last_, now)) return;
    // Moves only when the tape advances, so slow movement adds up over several frames. Pressed at
    // x 100, a swipe to the right advances at 121 and then needs more than 141. A frame gives one
    // advance at most, however far the finger went.
    last_ = now;
    t->gotoAndStop(t->currentFrame() + 1);
    if (t->currentFrame() >= tapeRunsOnAt(_iteratie)) tapePlaysOn();
}

void levelWedding::onSwipeRelease(const eng::Event& e) {
    if (e.touchId != 0) return;
    // Measured from the press, not from the last advance: a quick swipe may cover the distance in
    // too few frames to bring the tape to its run-on state, and still counts.
    if (swipeCounts(_iteratie, start_, {e.stageX, e.stageY})) {
        tapePlaysOn();
        return;
    }
    gestureTokens_.clear();
    frame_ = {};
    // A swipe that is too short rewinds the tape and leaves _iteratie alone, so the same swipe is
    // asked for again.
    if (eng::Clip* t = tape()) t->gotoAndStop(1);
    enablePlay();
}

void levelWedding::tapePlaysOn() {
    // Both the release listener and the frame task end here, so one swipe cannot complete twice.
    // Play stays disabled from the press until measured() has set up the next step.
    gestureTokens_.clear();
    frame_ = {};
    hide(layoutClip("animSwipe"));
    eng::Clip* t = tape();
    if (t == nullptr) {
        measured();
        return;
    }
    clipTokens_.clear();
    // The listener is set before play() so the tape's end signal is not missed. The step advances
    // only after the beep has finished.
    clipTokens_.push_back(t->on("finalMetru", [this](eng::Event&) {
        clipTokens_.clear();
        playThen("corectBeep", [this] { measured(); });
    }));
    t->play();
}

void levelWedding::measured() {
    auto* hint = layoutClip("animSwipe");
    auto* across = layoutClip("mcMetruO");
    // Advanced first: the branches below test the step that is about to start, not the one just
    // measured.
    ++_iteratie;
    if (_iteratie == SwipeLeft) {
        if (hint != nullptr) {
            hint->setScaleX(-1);
            hint->setX(kHintLeftX);
            hint->setVisible(true);
        }
        if (across != nullptr) {
            // The same tape serves both sideways swipes; mirrored, it runs to the left. It stays
            // parked until the next press places it.
            across->setScaleX(-1);
            across->gotoAndStop(1);
            across->setX(kParkedX);
        }
        setPose(_iteratie + 2);
        enablePlay();
        return;
    }
    if (_iteratie == SwipeDown) {
        if (hint != nullptr) {
            // Still mirrored, so the hint now points down.
            hint->setRotation(-90);
            hint->setPosition(kHintDown.x, kHintDown.y);
            hint->setVisible(true);
        }
        if (across != nullptr) across->setX(kParkedX);
        enablePlay();
        return;
    }
    // The third swipe is done and the step is now Material: the customer makes room and the list
    // panel comes in.
    if (auto* down = layoutClip("mcMetruV")) down->setX(kParkedX);
    setPose(1);
    movePers(kPersListX);
    auto* panel = layoutClip("mcShopLevel");
    if (panel == nullptr) {
        armItems();
        enablePlay();
        return;
    }
    panel->setVisible(true);
    eng::Tween slide;
    slide.durationS = kMoveS;
    slide.easing = eng::Easing::QuadOut;
    slide.to = {{eng::TweenProp::X, kPanelInX}};
    // The list is armed only when the panel has arrived, so nothing can be chosen while it is
    // still moving.
    slide.onComplete = [this] {
        armItems();
        enablePlay();
    };
    panelTween_ = engine_.time().animate(*panel, std::move(slide));
}

// --- the material list and the choice ------------------------------------------------------


int levelWedding::itemCount(int /*category*/) const { return wedding::kMaterials; }

std::string levelWedding::listSymbol(int /*category*/) const { return kMaterialList; }

eng::Clip* levelWedding::itemClip(int /*category*/) const {
    return pers() != nullptr ? pers()->child<eng::Clip>("mcRochie") : nullptr;
}

eng::DisplayObject* levelWedding::placeSparkle(int /*category*/, eng::Clip& /*effect*/) { return nullptr; }

void levelWedding::applyOutfitRules(int /*category*/, int /*item*/) {}

void levelWedding::markListButton(eng::Clip& button, bool owned, const ItemEntry& entry) {
    // Prices show only in the coin pop-up; the list tells a padlock from a video sign.
    hide(button.childByName("mc"));
    const ListMarks marks = listMarks(owned, entry, vars_._videoBol);
    show(button.childByName("mcLacat"), marks.padlock);
    // The btWatch clip itself stays visible; only its first child follows marks.video.
    if (auto* watch = button.childByName("btWatch")) {
        watch->setVisible(true);
        if (watch->numChildren() > 0) watch->childAt(0)->setVisible(marks.video);
    }
}

// Takes the chosen material through to the Continue button. Items count from 0 and clip states
// from 1, hence item + 1. Item 12, for example, shows material state 13 on pieces of pattern 3.
void levelWedding::chooseOwned(int item) {
    disablePlay();
    _material = item;
    hide(layoutClip("mcShopLevel"));
    hide(piece(false));
    if (auto* swatch = boardChild("mcMaterial")) swatch->gotoAndStop(item + 1);
    for (bool top : {true, false})
        if (auto* pc = piece(top)) {
            pc->gotoAndStop(patternOf(item));
            if (auto* fabric = pc->child<eng::Clip>("mcMaterial")) fabric->gotoAndStop(item + 1);
            hide(pc->childByName("mcFoarfeca"));
        }
    auto* dress = itemClip(0);
    if (dress != nullptr) dress->gotoAndStop(item + 1);
    vars_._rochieWedding = item + 1;
    // The top piece is worked on first; the bottom one was hidden above.
    _mcParteMaterial = piece(true);
    show(piece(true));
    // The pieces in their new pattern and material, and every look of their cut shapes, made
    // ahead while the customer tries the dress on.
    if (auto* b = board()) {
        const eng::Affine at = eng::Affine::fromTransform(b->x(), b->y(), 1, 1, 0);
        engine_.prepareAhead(*b, at);
        for (bool top : {true, false})
            if (auto* pc = piece(top))
                if (auto* shape = pc->childByName("mc"))
                    engine_.prepareAhead(*shape, at * pc->localMatrix() * shape->localMatrix(), true);
        // The scissors open only once they run; their picture is made now too.
        if (auto* pc = piece(true)) engine_.prepareAhead(*engine_.library().create("WdScissorsOpen"), at * pc->localMatrix());
    }
    // The trace points are prepared after a short delay, and play comes back only once the dress
    // is visible and Continue is armed.
    wait_ = engine_.time().delay(kDressDelayMs, [this] {
        preparePoints(true);
        if (auto* d = itemClip(0)) d->setAlpha(1);
        show(layoutClip("bt_cont"));
        contArmed_ = true;
        enablePlay();
    });
}

void levelWedding::onContinue() {
    if (!contArmed_) return;
    // Cleared before anything else, so a second click returns at the check above and cannot
    // restart the chalk step.
    contArmed_ = false;
    disablePlay();
    hide(layoutClip("bt_cont"));
    // The dress tried on disappears again while it is being made; finale() reveals it.
    if (auto* d = itemClip(0)) d->setAlpha(0);
    show(board());
    _iteratie = ChalkTop;
    _part = 0;
    armItems(false);
    if (hintsShown())
        if (auto* arrow = boardChild("mcSageata")) {
            arrow->setVisible(true);
            arrow->play();
        }
    enablePlay();
}

// --- the finale, Modify and Done -----------------------------------------------------------

void levelWedding::finale() {
    // Ends the tailoring with the star animation on the customer. Its first signal reveals the
    // dress under the smoke, its second removes the smoke and offers Done and Modify. The customer
    // slides home at the same time, and neither waits for the other.
    disablePlay();
    auto* p = pers();
    hide(board());
    if (p != nullptr) {
        auto star = engine_.library().create("animFumStelute");
        if (auto* dress = itemClip(0)) star->setPosition(dress->x(), dress->y());
        // Taken before the clip is moved into the customer below, which then owns it; afterwards
        // only this weak reference reaches it.
        starSmoke_ = star.get();
        clipTokens_.clear();
        clipTokens_.push_back(star->on("updateFumFinal", [this](eng::Event&) {
            if (auto* d = itemClip(0)) d->setAlpha(1);
        }));
        clipTokens_.push_back(star->on("finalAnim", [this](eng::Event&) {
            clipTokens_.clear();
            // Freed at the frame's end: its own signal is still being sent.
            if (starSmoke_ != nullptr) engine_.stage().removeAndDispose(*starSmoke_);
            starSmoke_.reset();
            showDone(true);
            show(layoutClip("btModify"));
            enablePlay();
        }));
        p->addChild(std::move(star));
    }
    movePers(kPersHomeX);
    // With no customer there is no star animation to send a signal, so the level is completed here
    // directly.
    if (p == nullptr) {
        showDone(true);
        show(layoutClip("btModify"));
        enablePlay();
    }
}

// Starts over from the first swipe by undoing what measured(), chooseOwned() and finale() left on
// the display. The recorded material stays until another one is chosen.
void levelWedding::onModify() {
    auto* modify = layoutClip("btModify");
    if (modify == nullptr || !modify->visible()) return;
    disablePlay();
    showDone(false);
    hide(board());
    if (auto* arrow = boardChild("mcSageata")) {
        arrow->gotoAndStop(1);
        arrow->setVisible(false);
    }
    hide(modify);
    _iteratie = SwipeRight;
    if (auto* p = pers()) {
        // The slide home may still be running; its token is dropped before x is set, so that the
        // tween does not go on moving the customer.
        persTween_ = {};
        p->setX(kPersHomeX);
    }
    setPose(_iteratie + 2);
    if (auto* d = itemClip(0)) d->setAlpha(0);
    if (auto* hint = layoutClip("animSwipe")) {
        // Undoes both the mirroring from the second swipe and the turn from the third; otherwise
        // the hint would point the wrong way.
        hint->setScaleX(1);
        hint->setRotation(0);
        hint->setPosition(kHintHome.x, kHintHome.y);
        hint->setVisible(true);
    }
    if (auto* across = layoutClip("mcMetruO")) {
        across->setScaleX(1);
        across->gotoAndStop(1);
    }
    if (auto* down = layoutClip("mcMetruV")) down->gotoAndStop(1);
    // Put back outside, so that measured() can slide the panel in again.
    if (auto* panel = layoutClip("mcShopLevel")) panel->setX(kPanelOutX);
    setBackPieces();
    enablePlay();
}

void levelWedding::finishOutfit() {
    hide(layoutClip("btModify"));
    // `_rochieWedding` was written when the material was chosen.
}

}  // namespace game
