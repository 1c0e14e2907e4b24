/*
 * Carries one station from its dissolve-in through item picking to the optional grading, the bonus
 * draw and the share pop-up. Each stage starts the next from a callback whose handle sits in a
 * member such as step_, tween_ or popTokens_. buildList fills parallel lists of buttons and owned
 * flags; a tap runs through onRelease to onItem, which chooses an owned item or opens the unlock
 * pop-up, and a purchase rebuilds the list. Steps that call disablePlay during picking must reach
 * enablePlay again, until endLevel sets ended_ and makes that call do nothing.
 */
#include "game/specialized/levels/stationLevel.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/app/Engine.hpp"
#include "engine/fx/PixelDissolve.hpp"
#include "engine/store/Record.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/buyItemsClass.hpp"
#include "game/reusables/buyItemsVideoClass.hpp"
#include "game/reusables/minigames/bonusGameClass.hpp"
#include "game/reusables/shareClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/stationTable.hpp"
#include "game/specialized/levels/stationLevelRules.hpp"

namespace game {

namespace {

// Half a second in either direction; the callers vary only the cell size, 50 by 100 for the
// entrance and 35 by 35 around the grading.
eng::DissolveParams transition(bool in, double cellW, double cellH) {
    eng::DissolveParams p;
    p.in = in;
    p.durationS = 0.5;
    p.cellW = cellW;
    p.cellH = cellH;
    return p;
}

constexpr unsigned kGreen = 0x008000;
constexpr unsigned kRed = 0xFF0000;
constexpr int kBlinks = 3;
constexpr double kBlinkS = 0.3;

// Accepts a number or text that begins with one: "8.5" gives 8.5 and "9/10" gives 9. When strtod
// consumes nothing, end stays at the start, and the result is empty rather than a false 0.
std::optional<double> noteValue(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return std::nullopt;
    return d;
}

// Text is shown exactly as stored, even where noteValue would read only its beginning. The integer
// test must precede noteValue, which would turn the number into a double. A missing note shows as
// an empty string.
std::string noteString(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    // A whole number note (Shoes' full match) is shown as the number, without a decimal.
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (auto d = noteValue(v)) return levels::noteText(*d);
    return "";
}

constexpr eng::Point kSoundHome{995, 88};

}  // namespace

stationLevel::stationLevel(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client, Kind kind)
    : eng::DisplayObject("levelGame"),
      engine_(engine),
      vars_(vars),
      kind_(kind),
      _mcRoot(&mcRoot),
      _client(client),
      effects_(engine, vars) {
    // A null entry is an unused slot in the list and is passed over.
    for (const char* manifest : kind_.art)
        if (manifest != nullptr) (void)engine_.library().loadLater(manifest);
    auto layout = engine_.library().create(kind_.layout);
    // The raw pointer is taken before ownership moves to the display tree; the rest of the level
    // reaches its clips through it.
    _root = layout.get();
    addChild(std::move(layout));
    // One sparkle serves the whole level: it is lent to a parent with showOn and fetched with
    // takeBack before it is placed again.
    _mcEffect.reset(engine_.library().create("mcStelute"));
    if (auto* panel = _root->childByName("mcShopLevel"))
        if (auto* holder = panel->childByName(kind_.scroll))
            eng::ScrollPane::replace(*holder, kind_.paneW, kind_.paneH);
    // The layout stands at the stage's origin; its pictures and touch masks are made while the
    // dissolve-in runs, not at the first frame or touch that needs them.
    engine_.prepareAhead(*_root, eng::Affine{});
}

stationLevel::~stationLevel() = default;

void stationLevel::begin() {
    step_ = engine_.time().keep(eng::dissolve(*_root, transition(true, 50, 100), engine_.time(),
                                              engine_.visualRandom(), [this] { onDissolvedIn(); }));
}

// Play starts at once when the station has no wish dialog. Otherwise the dialog stands for
// kDialogMs and fades for a second before endDialog starts play; a missing dialog clip skips just
// the fade.
void stationLevel::onDissolvedIn() {
    dissolvedIn();
    if (!kind_.wishDialog) {
        startPlay();
        return;
    }
    step_ = engine_.time().delay(kDialogMs, [this] {
        auto* dialog = layoutClip("mcDialogBox");
        if (dialog == nullptr) {
            endDialog();
            return;
        }
        eng::Tween fade;
        fade.durationS = 1;
        fade.to = {{eng::TweenProp::Alpha, 0}};
        fade.onComplete = [this] { endDialog(); };
        tween_ = engine_.time().animate(*dialog, std::move(fade));
    });
}

void stationLevel::endDialog() {
    hide(layoutClip("mcDialogBox"));
    startPlay();
}

// --- enabling ----------------------------------------------------------------------------------

void stationLevel::enablePlay() {
    // Once the level has ended, a late sound or pop-up callback can no longer arm it again.
    if (ended_ || _root == nullptr) return;
    // Old handlers are dropped first, so calling this while play is already on does not make one
    // tap count twice.
    playTokens_.clear();
    armOwnControls(playTokens_);
    if (itemsArmed_) {
        // Presses are heard on the layout rather than on each button, and itemButtonAt finds the
        // button at release. A rebuilt list therefore needs no handlers of its own.
        playTokens_.push_back(_root->on(eng::events::MouseDown, [this](eng::Event& e) { onPress(e); }));
        playTokens_.push_back(_root->on(eng::events::MouseUp, [this](eng::Event& e) { onRelease(e); }));
    }
    if (auto* done = _mcRoot != nullptr ? _mcRoot->childByName("btDone") : nullptr) {
        done->buttonMode = true;
        playTokens_.push_back(done->on(eng::events::Click, [this](eng::Event&) { onDone(); }));
    }
    enabled_ = true;
}

void stationLevel::disablePlay() {
    playTokens_.clear();
    enabled_ = false;
}

void stationLevel::showDone(bool on) {
    if (_mcRoot != nullptr) show(_mcRoot->childByName("btDone"), on);
}

TutorialState stationLevel::tutorial() const { return TutorialState(vars_.saveDataObject); }

eng::Clip* stationLevel::layoutClip(std::string_view name) const {
    return _root != nullptr ? _root->child<eng::Clip>(name) : nullptr;
}

eng::ScrollPane* stationLevel::scrollPane() const {
    auto* panel = layoutClip("mcShopLevel");
    return panel != nullptr ? panel->child<eng::ScrollPane>(kind_.scroll) : nullptr;
}

void stationLevel::playThen(const std::string& name, std::function<void()> then) {
    // One step of the level waits on a sound at a time: a new one takes its place.
    sounds_.reset();
    (void)sounds_.playThen(name, std::move(then));
}

// --- the item list -----------------------------------------------------------------------------

void stationLevel::buildList(int category) {
    // The category is remembered because putOn, openUnlock and markWorn work on the list now
    // showing without being told which it is.
    _tmpB = category;
    _arrButShop.clear();
    _arrValueItems.clear();
    const ListEntries list = listEntries(category);
    const int group = stationRow(kind_.station).itemGroup;
    // A negative prices value means the category number itself selects the price list.
    const int prices = list.prices >= 0 ? list.prices : category;
    // Without a save record, each item stands as a Video entry with 0, so the list can still be
    // built.
    auto entryOf = [&](int entry) {
        return vars_.saveDataObject != nullptr ? readItemEntry(*vars_.saveDataObject, group, prices, entry)
                                               : ItemEntry{ItemEntry::Kind::Video, 0};
    };
    // The count is clamped before the cast; a negative one would become an enormous unsigned size.
    std::vector<bool> owned(static_cast<std::size_t>(std::max(list.count, 0)));
    for (int i = 0; i < list.count; ++i) owned[static_cast<std::size_t>(i)] = entryOf(list.first + i).owned();
    // The lists hold the items as the level's clips number them.
    const levels::ListOrder order = levels::listOrder(owned);
    // Entries count from list.first in the price list, while clips count from stateBase. With
    // first 5 and stateBase 3 the shift is 2: i = 0 reads entry 5 and becomes item 2, shown on
    // frame 3. Adding stateBase to the item leads back to entry 5.
    const int shift = list.first - list.stateBase;
    _arrObtinute.clear();
    _arrCumparat.clear();
    for (int i : order.obtinute) _arrObtinute.push_back(i + shift);
    for (int i : order.cumparat) _arrCumparat.push_back(i + shift);

    eng::ScrollPane* pane = scrollPane();
    if (pane == nullptr) {
        enablePlay();
        return;
    }
    // With contentOnce the pane keeps the clip it already holds; otherwise the category's list
    // symbol is set as new content on each build.
    auto* kept = kind_.contentOnce ? dynamic_cast<eng::Clip*>(pane->content()) : nullptr;
    eng::Clip& content = kept != nullptr ? *kept : pane->setSource(engine_.library(), listSymbol(category));
    pane->setDragScrolling(true);
    // Buttons are numbered from bt_0 without gaps; the first missing number ends the search, so a
    // button after a gap would not be found.
    for (int k = 0;; ++k) {
        auto* bt = content.child<eng::Clip>("bt_" + std::to_string(k));
        if (bt == nullptr) break;
        _arrButShop.push_back(bt);
        _arrValueItems.push_back(0);
        if (kind_.listMarks) hide(bt->childByName("mcV"));
    }
    std::size_t k = 0;
    // Fills the buttons from the front, with k running on across both loops, so owned items come
    // before those still to be had. Items beyond the last button are dropped.
    auto place = [&](int item, bool isOwned) {
        if (k >= _arrButShop.size()) return;
        eng::Clip* bt = _arrButShop[k];
        // The frame is the button's only record of its item: onItem, markWorn and the ticks read
        // it back as currentFrame() - 1. Changing a button's frame elsewhere would change what it
        // selects.
        bt->gotoAndStop(item + 1);
        if (isOwned) _arrValueItems[k] = 1;
        markListButton(*bt, isOwned, isOwned ? ItemEntry{ItemEntry::Kind::Owned, 0} : entryOf(item + list.stateBase));
        ++k;
    };
    for (int i : _arrObtinute) place(i, true);
    for (int i : _arrCumparat) place(i, false);
    // A list rebuilt while an item of it is on (after an unlock, or back on a part already
    // set) ticks that item again, as the tap that put it on did.
    if (kind_.listMarks)
        for (std::size_t j = 0; j < k; ++j)
            show(_arrButShop[j]->childByName("mcV"), showsItem(category, _arrButShop[j]->currentFrame() - 1));
    markWorn();
    enablePlay();
}

void stationLevel::markWorn() {
    // Only cards whose art has the mark show it; the card's own states stay the list's.
    for (eng::Clip* bt : _arrButShop)
        if (auto* worn = bt->childByName("mcWorn")) worn->setVisible(showsItem(_tmpB, bt->currentFrame() - 1));
}

// The tag's frames are 2 for owned, 4 or 5 for a video item and 1 for a price, whose text is
// filled in after the frame is set. Without a save record, a tag that isn't owned stays as it was.
void stationLevel::markListButton(eng::Clip& bt, bool owned, const ItemEntry& entry) {
    auto* tag = bt.child<eng::Clip>("mc");
    if (tag == nullptr) return;
    if (owned) {
        tag->gotoAndStop(2);
    } else if (vars_.saveDataObject != nullptr) {
        if (entry.kind == ItemEntry::Kind::Video) {
            // While no video can be had, the sign shows dimmed: the item cannot be taken now.
            tag->gotoAndStop(vars_._videoBol ? 4 : 5);
        } else {
            tag->gotoAndStop(1);
            setText(tag, "txtPret", entry.text());
        }
    }
}

// Notes when and where the press began; both tap tests on release measure against these two
// values.
void stationLevel::onPress(eng::Event& e) {
    _timpD = engine_.clock().nowMs();
    _pointIn = {e.stageX, e.stageY};
}

int stationLevel::itemButtonAt(double stageX, double stageY) const {
    eng::ScrollPane* pane = scrollPane();
    const eng::Point p{stageX, stageY};
    // A button scrolled out of the viewport is under the panel's edge, not under the finger.
    if (pane == nullptr || !pane->shownInTree() || !pane->hitTestPoint(p)) return -1;
    for (std::size_t k = 0; k < _arrButShop.size(); ++k)
        if (_arrButShop[k]->visible() && _arrButShop[k]->hitTestPoint(p)) return static_cast<int>(k);
    return -1;
}

// The button is the one under the finger at release, and the time and height since the press must
// pass as a tap, which tells a choice from scrolling the list.
void stationLevel::onRelease(eng::Event& e) {
    if (!enabled_) return;
    const int k = itemButtonAt(e.stageX, e.stageY);
    if (k < 0) return;
    if (!levels::passesTapTest(_timpD, _pointIn.y, engine_.clock().nowMs(), e.stageY)) return;
    onItem(k);
}

// With quickOnly just the time counts: a release less than kTapMs after the press is a tap,
// however far the finger moved.
bool stationLevel::releaseIsTap(const eng::Event& release, bool quickOnly) const {
    const double now = engine_.clock().nowMs();
    if (quickOnly) return now - _timpD < levels::kTapMs;
    return levels::passesTapTest(_timpD, _pointIn.y, now, release.stageY);
}

// Visibility has to be checked as well as the frame: item 0 is frame 1, so a hidden clip resting
// there would otherwise pass for a worn item.
bool stationLevel::showsItem(int category, int item) const {
    const eng::Clip* clip = itemClip(category);
    return clip != nullptr && clip->visible() && clip->currentFrame() == item + 1;
}

void stationLevel::onItem(int button) {
    const auto k = static_cast<std::size_t>(button);
    const int item = _arrButShop[k]->currentFrame() - 1;
    if (_arrValueItems[k] == 1) {
        // The ticks are moved before chooseOwned, leaving just the tapped button ticked.
        if (kind_.listMarks)
            for (std::size_t j = 0; j < _arrButShop.size(); ++j) show(_arrButShop[j]->childByName("mcV"), j == k);
        chooseOwned(item);
    } else if (tutorial().live(TutorialState::Control::LockedItems)) {
        // Locked items cannot be had during the tutorial.
        openUnlock(item);
    }
}

void stationLevel::putOn(int item) {
    disablePlay();
    _tmpItem = item;
    eng::Clip* clip = itemClip(_tmpB);
    // Must be worked out before the clip changes below, after which the comparison would hold for
    // a new item too.
    const bool same = showsItem(_tmpB, item);
    if (!same) {
        _mcEffect.takeBack();
        if (auto* effect = dynamic_cast<eng::Clip*>(_mcEffect.get()))
            if (eng::DisplayObject* parent = placeSparkle(_tmpB, *effect)) _mcEffect.showOn(*parent);
        // For a new item, play comes back only when this sound is over, and the sparkle leaves
        // with it. If the item was already on, there is no sound to wait for, so play is enabled
        // at the end of the method instead.
        playThen("magic", [this] {
            _mcEffect.takeBack();
            enablePlay();
        });
    }
    if (clip != nullptr) {
        clip->gotoAndStop(item + 1);
        clip->setVisible(true);
    }
    // The rules receive the frame number, one above the item. markWorn follows them, so the marks
    // show the clips as the rules leave them.
    applyOutfitRules(_tmpB, item + 1);
    markWorn();
    if (same) enablePlay();
}

// --- unlocking ---------------------------------------------------------------------------------

void stationLevel::openUnlock(int item) {
    disablePlay();
    if (vars_.saveDataObject == nullptr) {
        enablePlay();
        return;
    }
    // The pop-ups and the "video" test take the price entry, which a level's item may stand after.
    const ListEntries list = listEntries(_tmpB);
    // Turns the clip's item number back into its price entry: item 2 with stateBase 3 is entry 5,
    // and the pop-up is given 6, since it counts from one.
    const int entryIndex = item + list.stateBase;
    const int prices = list.prices >= 0 ? list.prices : _tmpB;
    const ItemEntry entry = readItemEntry(*vars_.saveDataObject, stationRow(kind_.station).itemGroup, prices, entryIndex);
    std::unique_ptr<eng::DisplayObject> pop;
    _bolVideo = entry.kind == ItemEntry::Kind::Video;
    if (_bolVideo) pop = std::make_unique<buyItemsVideoClass>(engine_, vars_, kind_.station, prices, entryIndex + 1);
    else pop = std::make_unique<buyItemsClass>(engine_, vars_, kind_.station, prices, entryIndex + 1);
    // The pointer and the handlers are set while pop still owns the pop-up; addChild takes it at
    // the end.
    unlockPop_ = pop.get();
    // Done is the game root's, drawn above the level and so above the pop-up's shade: it shows
    // as inert with the rest of the level until the pop-up goes.
    if (_mcRoot != nullptr) showLive(_mcRoot->childByName("btDone"), false);
    popTokens_.clear();
    // Of the three events only kBuyItems rebuilds the list; the other two just close the pop-up.
    popTokens_.push_back(pop->on(kBuyItems, [this](eng::Event&) { closeUnlock(true); }));
    popTokens_.push_back(pop->on(kClosePop, [this](eng::Event&) { closeUnlock(false); }));
    popTokens_.push_back(pop->on(kPopCoins, [this](eng::Event&) { closeUnlock(false); }));
    addChild(std::move(pop));
}

// The tokens go first, so a second event from the same pop-up cannot close it twice. Both outcomes
// give play back: directly when nothing was bought, or through buildList, which ends in enablePlay
// with or without a pane.
void stationLevel::closeUnlock(bool bought) {
    popTokens_.clear();
    if (unlockPop_ != nullptr) engine_.stage().removeAndDispose(*unlockPop_);
    unlockPop_.reset();
    if (_mcRoot != nullptr) showLive(_mcRoot->childByName("btDone"), true);
    if (!bought) {
        enablePlay();
        return;
    }
    buildList(_tmpB);
}

// --- Done and the grading screen ---------------------------------------------------------------

void stationLevel::onDone() {
    // Play stays off from here on, as the path leads through grading or straight to the bonus draw
    // and then to endLevel.
    disablePlay();
    showDone(false);
    if (auto* pane = scrollPane()) pane->setDragScrolling(false);
    // Where the launch moved the sound button aside, it goes back to its lobby place.
    if (stationRow(kind_.station).launch.soundButton && _mcRoot != nullptr)
        if (auto* sound = _mcRoot->childByName("btSound")) sound->setPosition(kSoundHome.x, kSoundHome.y);
    finishOutfit();
    if (!stationRow(kind_.station).graded) {
        bonusDraw();
        return;
    }
    leavePlayView();
    prepareFinalView();
    step_ = engine_.time().keep(eng::dissolve(*_root, transition(false, 35, 35), engine_.time(),
                                              engine_.visualRandom(), [this] { gradingDissolvedOut(); }));
}

// The layout is rearranged between the two dissolves, while it is dissolved out, so the change
// itself isn't seen.
void stationLevel::gradingDissolvedOut() {
    arrangeFinalView();
    step_ = engine_.time().keep(eng::dissolve(*_root, transition(true, 35, 35), engine_.time(),
                                              engine_.visualRandom(), [this] { gradingDissolvedIn(); }));
}

void stationLevel::gradingDissolvedIn() {
    _notaF = 0;
    step_ = engine_.time().delay(kNotesDelayMs, [this] { revealNote(); });
}

// Takes the notes 0 to 2 in turn, with _notaF as the index. Each blinkNote ends by raising it and
// calling back here, and a note without a box is skipped the same way; after the third comes the
// bonus draw.
void stationLevel::revealNote() {
    if (_notaF > 2) {
        bonusDraw();
        return;
    }
    auto* final = layoutClip("mcFinal");
    auto* box = final != nullptr ? final->child<eng::Clip>("mcNota_" + std::to_string(_notaF)) : nullptr;
    if (box == nullptr) {
        ++_notaF;
        revealNote();
        return;
    }
    box->gotoAndStop(2);
    // The box is held weakly because it may be gone when the delay ends; the reveal then stops
    // quietly.
    step_ = engine_.time().delay(kNoteMs, [this, box = eng::WeakRef<eng::Clip>(box)] {
        if (box == nullptr) return;
        const auto at = static_cast<std::size_t>(_notaF);
        // A note missing from the list becomes a null value, which counts as 0 for the judgement
        // and shows as empty text.
        const nlohmann::json note = at < vars_._arrNote.size() ? vars_._arrNote[at] : nlohmann::json();
        const double shown = levels::shownNote(noteValue(note).value_or(0));
        const bool good = levels::goodNote(shown);
        box->gotoAndStop(good ? 3 : 4);
        // Twelve quiet seconds between the wand and her face read as a wait; a chime per note
        // makes them a reveal.
        effects_.play("arata_nota");
        if (auto* txt = box->child<eng::TextField>("txtNota")) {
            txt->setText(noteString(note));
            eng::TextStyle style = txt->style();
            style.colour = eng::Colour::fromRgb(good ? kGreen : kRed);
            txt->setStyle(style);
        }
        _nrAnim = 0;
        blinkNote(kBlinks);
    });
}

// One blink is a fade out and a fade back of 0.3 s each. Starting from 3, that makes about 1.8 s
// per note, and the box ends at full alpha before the next is revealed.
void stationLevel::blinkNote(int remaining) {
    auto* final = layoutClip("mcFinal");
    auto* box = final != nullptr ? final->childByName("mcNota_" + std::to_string(_notaF)) : nullptr;
    if (box == nullptr || remaining == 0) {
        ++_notaF;
        revealNote();
        return;
    }
    eng::Tween out;
    out.durationS = kBlinkS;
    out.to = {{eng::TweenProp::Alpha, 0}};
    out.onComplete = [this, remaining, box = eng::WeakRef<eng::DisplayObject>(box)] {
        if (box == nullptr) return;
        eng::Tween back;
        back.durationS = kBlinkS;
        back.to = {{eng::TweenProp::Alpha, 1}};
        back.onComplete = [this, remaining] {
            ++_nrAnim;
            blinkNote(remaining - 1);
        };
        tween_ = engine_.time().animate(*box, std::move(back));
    };
    tween_ = engine_.time().animate(*box, std::move(out));
}

// --- the end -----------------------------------------------------------------------------------

void stationLevel::bonusDraw() {
    // The bonus is an optional detour: a tutorial skip, a failed draw or no game to create each
    // lead directly to endLevel.
    const StationRow& row = stationRow(kind_.station);
    if (row.bonusSkippedInTutorial && tutorial().skipsBonus()) {
        endLevel();
        return;
    }
    if (!levels::bonusDrawn(engine_.random().next(), row.bonusThreshold)) {
        endLevel();
        return;
    }
    auto bonus = makeBonusGame(engine_, vars_, *_root);
    if (bonus == nullptr) {
        endLevel();
        return;
    }
    vars_.animBonus = bonus.get();
    popTokens_.clear();
    popTokens_.push_back(_root->on(kCloseBonus, [this](eng::Event&) {
        popTokens_.clear();
        // Disposal waits for the frame's end; the bonus is over now.
        if (vars_.animBonus != nullptr) engine_.stage().removeAndDispose(*vars_.animBonus);
        vars_.animBonus.reset();
        // When no game can be shown, the level ends at once; otherwise it waits for that game's
        // kFinalGame. The bonus has been removed by then, so the two don't share the layout.
        if (!vars_._gameSelect.showOn(*_root)) {
            endLevel();
            return;
        }
        popTokens_.push_back(_root->on(kFinalGame, [this](eng::Event&) {
            popTokens_.clear();
            endLevel();
        }));
    }));
    _root->addChild(std::move(bonus));
}

void stationLevel::endLevel() {
    // The end runs once, even if several paths lead here. The flag is set before anything else,
    // which also keeps enablePlay from arming the level behind the share pop-up.
    if (ended_) return;
    ended_ = true;
    disablePlay();
    // Only a bonus game that was played is in the layout.
    if (auto* g = vars_._gameSelect.get(); g != nullptr && _root != nullptr && _root->contains(g))
        vars_._gameSelect.takeBack();
    vars_._finLevel = true;
    if (vars_.saveDataObject != nullptr) {
        eng::Record& rec = *vars_.saveDataObject;
        std::vector<int> first = readIntList(rec, "firstStatie");
        // A short or absent list is padded with 1 before this station's entry becomes 2. If
        // kStationCount were 5, a saved list of 3 would gain two entries of 1. The clamp keeps the
        // index inside the list.
        if (constexpr auto n = static_cast<std::size_t>(kStationCount); first.size() < n) first.resize(n, 1);
        first[static_cast<std::size_t>(std::clamp(kind_.station, 0, kStationCount - 1))] = 2;
        rec.set("firstStatie", first);
    }
    hideOutfitView();
    auto share = std::make_unique<shareClass>(engine_, vars_, stationRow(kind_.station).shareCode, _client);
    sharePop = share.get();
    popTokens_.clear();
    popTokens_.push_back(share->on(kClosePop, [this](eng::Event&) { onShareClosed(); }));
    addChild(std::move(share));
}

void stationLevel::onShareClosed() {
    popTokens_.clear();
    ScreenChange change;
    // Both closures capture this, so the level's lifetime goes along as the owner of the change.
    change.owner = lifetime();
    // Only the pop-up and the layout are disposed of here; the level object itself stays for the
    // build step, which still reads _mcRoot, engine_ and vars_ through it.
    change.tearDown = [this] {
        if (sharePop != nullptr) engine_.stage().removeAndDispose(*sharePop);
        if (_root != nullptr) engine_.stage().removeAndDispose(*_root);
        sharePop.reset();
    };
    change.build = [this] {
        // The new lobby takes this level out of the root and settles the service.
        if (_mcRoot != nullptr) _mcRoot->addChild(std::make_unique<DressupGame>(engine_, vars_));
    };
    vars_.screens.request(engine_, std::move(change));
}

}  // namespace game
