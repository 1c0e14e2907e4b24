/*
 * Runs the scratch card from dealing to payout. startGame builds the screen and deal draws a card
 * into card_, then startScratching moves the coin with the pointer on every frame. While the
 * pointer is down, testFields records progress in uncovered_ and found_ until cardWon or cardLost
 * settles the card. Both go through endScratching, which drops the input and the buttons, and
 * afterCard then either ends a bonus game or arms the buttons again for the next deal.
 */
#include "game/reusables/minigames/scratchGameClass.hpp"

#include <algorithm>
#include <numeric>

#include "engine/app/Engine.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game {

namespace {
constexpr double kCoinAway = 1200;
}

scratchGameClass::scratchGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
    : minigameClass(engine, vars, root, "scratchGameClass") {}

// The pointer is hidden through the platform, not the screen, so it would stay hidden after this
// object is gone.
scratchGameClass::~scratchGameClass() { showPointer(true); }

eng::Clip* scratchGameClass::part(std::string_view name) const {
    return screen_ != nullptr ? screen_->child<eng::Clip>(name) : nullptr;
}

eng::Clip* scratchGameClass::field(int k) const { return part("mc_" + std::to_string(k)); }

void scratchGameClass::stopAll() {
    minigameClass::stopAll();
    buttons_.clear();
    scratchInput_.clear();
    follow_.reset();
    scratching_ = false;
    down_ = false;
    showPointer(true);
}

void scratchGameClass::showPointer(bool shown) {
    // followPointer calls this on every frame; the platform is only told when the state changes.
    if (pointerHidden_ == !shown) return;
    pointerHidden_ = !shown;
    engine_.platform().showPointer(shown);
}

void scratchGameClass::startGame() {
    // A second call while the screen is up, or a call once the game is over, does nothing.
    if (screen_ != nullptr || over()) return;
    auto screen = engine_.library().create("scratchMc", "scratchMc");
    // The reference is taken before the move hands the screen over to the display tree.
    screen_ = screen.get();
    addChild(std::move(screen));
    if (auto* coin = part("mcBan")) {
        // The coin lies under the pointer, so it must not catch presses meant for the screen and
        // its buttons.
        coin->setTouchEnabled(false);
        coin->setChildrenTouchEnabled(false);
        coin->setX(kCoinAway);
    }
    show(part("info"));
    deal();
}

void scratchGameClass::showCount() {
    setText(screen_.get(), "txtT", "Scratchers: " + std::to_string(saved("scratch")));
    // With none left the card cannot be played: say where more come from (a bonus card is
    // always there and its game ends with it).
    if (screen_ != nullptr)
        if (auto* how = screen_->childByName("txtHow")) how->setVisible(saved("scratch") <= 0 && !vars_._bolBonus);
}

void scratchGameClass::deal() {
    hide(part("btPlay"));
    for (int k = 0; k < scratch::kFields; ++k)
        if (auto* f = field(k)) {
            if (auto* effect = f->child<eng::Clip>("mcEffect")) {
                effect->gotoAndStop(1);
                effect->setTouchEnabled(false);
            }
            show(f->childByName("mcPeste"));
        }
    // Progress belongs to one card; marks left from the last one could settle the new card at
    // once.
    uncovered_.fill(false);
    found_.fill(false);
    fresh_ = true;
    down_ = false;

    std::array<int, scratch::kSymbols> symbols{};
    std::iota(symbols.begin(), symbols.end(), 1);
    std::array<int, scratch::kFields> fields{};
    std::iota(fields.begin(), fields.end(), 0);
    suffleArray(symbols, engine_.random());
    suffleArray(fields, engine_.random());
    const bool winning = scratch::wins(engine_.random().next());
    if (winning) {
        const int pairs = scratch::winningPairs(engine_.random().next());
        const int symbol = scratch::winningSymbol(engine_.random().next());
        card_ = scratch::deal(symbols, fields, true, symbol, pairs);
    } else {
        const int pairs = scratch::losingPairs(engine_.random().next());
        const int shown = scratch::teaser(engine_.random().next());
        card_ = scratch::deal(symbols, fields, false, shown, pairs);
    }
    for (int k = 0; k < scratch::kFields; ++k)
        if (auto* f = field(k)) {
            // The symbol number, 1 to 10, is also the frame that shows it.
            f->gotoAndStop(card_.symbol[static_cast<std::size_t>(k)]);
            if (auto* mark = f->child<eng::Clip>("mc")) mark->gotoAndStop(1);
        }
    showCount();
    if (vars_._bolBonus) hide(part("btX"));
    armButtons();
    // With no cards left, the dealt card is shown but cannot be rubbed.
    if (saved("scratch") > 0 && fresh_) startScratching();
}

void scratchGameClass::armButtons() {
    // Old listeners go first, so arming again never makes one press act twice.
    buttons_.clear();
    if (auto* bt = part("btX"); bt != nullptr && !vars_._bolBonus) {
        bt->buttonMode = true;
        buttons_.push_back(bt->on(eng::events::MouseDown, [this](eng::Event&) { onClose(); }));
    }
    if (auto* bt = part("btPlay")) {
        bt->buttonMode = true;
        buttons_.push_back(bt->on(eng::events::MouseDown, [this](eng::Event&) {
            // The listener is armed even while deal keeps the button hidden, so visibility is
            // checked at the press.
            if (auto* b = part("btPlay"); b != nullptr && b->shownInTree()) onPlay();
        }));
    }
}

void scratchGameClass::startScratching() {
    if (screen_ == nullptr) return;
    scratching_ = true;
    scratchInput_.clear();
    scratchInput_.push_back(screen_->on(eng::events::MouseDown, [this](eng::Event&) {
        down_ = true;
        followPointer();
    }));
    // Any release ends the rubbing, wherever the finger left the screen.
    scratchInput_.push_back(engine_.stage().on(eng::events::MouseUp, [this](eng::Event&) { down_ = false; }));
    follow_ = engine_.time().eachFrame([this] { followPointer(); });
    // Places the coin and hides the pointer at once instead of a frame later.
    followPointer();
}

// Also disarms both buttons, so nothing can be pressed during the winning rain; armButtons must
// run again before they respond.
void scratchGameClass::endScratching() {
    scratching_ = false;
    down_ = false;
    scratchInput_.clear();
    follow_.reset();
    buttons_.clear();
    for (const char* name : {"btX", "btPlay"})
        if (auto* bt = part(name)) bt->buttonMode = false;
    showPointer(true);
    if (auto* coin = part("mcBan")) coin->setX(kCoinAway);
}

void scratchGameClass::followPointer() {
    if (!scratching_) return;
    // The player must see the pointer to answer the exit pop-up.
    showPointer(vars_._mcExit.shown());
    if (auto* coin = part("mcBan")) {
        // The coin is a child of the screen, so the pointer's stage position is converted first.
        // Finding the coin through part already proves that screen_ is set.
        const eng::Point p = screen_->globalToLocal(engine_.pointer().position(0));
        coin->setPosition(p.x, p.y);
    }
    if (down_) testFields();
}

void scratchGameClass::testFields() {
    auto* coin = part("mcBan");
    auto* hit = coin != nullptr ? coin->childByName("hitMc") : nullptr;
    if (hit == nullptr) return;
    for (int k = 0; k < scratch::kFields; ++k) {
        auto* f = field(k);
        auto* spot = f != nullptr ? f->childByName("p_0") : nullptr;
        // The coin's hit area must touch both the field and its inner p_0 spot, so brushing a
        // field's edge does not uncover it.
        if (spot == nullptr || !hit->hitTestObject(*f) || !hit->hitTestObject(*spot)) continue;
        hide(f->childByName("mcPeste"));
        uncovered_[static_cast<std::size_t>(k)] = true;
        // found_ runs parallel to card_.winners. A losing card keeps -1 there, which matches no
        // field.
        for (std::size_t w = 0; w < 3; ++w)
            if (card_.winners[w] == k) found_[w] = true;
    }
    // A win comes as soon as the three winning fields are open, even with others still covered. It
    // is tested before the loss because the last field rubbed can complete both.
    if (card_.winning && std::all_of(found_.begin(), found_.end(), [](bool b) { return b; })) {
        cardWon();
        return;
    }
    if (std::all_of(uncovered_.begin(), uncovered_.end(), [](bool b) { return b; })) cardLost();
}

void scratchGameClass::takeCard() {
    // The saved count stops at zero and never goes negative.
    if (saved("scratch") > 0) save("scratch", saved("scratch") - 1);
    showCount();
}

void scratchGameClass::cardWon() {
    effects_.stop();
    (void)effects_.play("arata_castig");
    for (int w : card_.winners)
        if (auto* f = field(w)) {
            if (auto* mark = f->child<eng::Clip>("mc")) mark->gotoAndStop(2);
            if (auto* effect = f->child<eng::Clip>("mcEffect")) effect->gotoAndStop(2);
        }
    // The three winning fields share one symbol, so the first is enough to find the prize.
    const int symbol = card_.symbol[static_cast<std::size_t>(std::clamp(card_.winners[0], 0, scratch::kFields - 1))];
    credit(scratch::prize(symbol));
    takeCard();
    endScratching();
    fresh_ = false;
    // Prize and card count are already settled here; only the step to the next card waits for the
    // rain to end.
    startRain([this] {
        removeRain();
        afterCard();
    });
}

void scratchGameClass::cardLost() {
    effects_.stop();
    takeCard();
    endScratching();
    fresh_ = false;
    afterCard();
}

void scratchGameClass::afterCard() {
    if (vars_._bolBonus) {
        // Cleared before the final event goes out, so its handlers already see bonus mode off.
        vars_._bolBonus = false;
        sendFinalGame();
        return;
    }
    hide(part("info"));
    show(part("btPlay"), saved("scratch") > 0);
    // endScratching dropped the button listeners, so without this neither close nor play would
    // respond.
    armButtons();
}

void scratchGameClass::onPlay() {
    endScratching();
    show(part("info"));
    hide(part("btPlay"));
    deal();
}

void scratchGameClass::onClose() {
    // Runs while the screen still exists, because it parks the coin and resets the buttons on it.
    endScratching();
    (void)effects_.play("butoane");
    if (screen_ != nullptr) engine_.stage().removeAndDispose(*screen_);
    screen_.reset();
    sendCloseGame();
}

}  // namespace game
