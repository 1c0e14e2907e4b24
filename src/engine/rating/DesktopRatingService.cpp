/*
 * Runs one rating dialog on a stage, from show() through a button click to an event and, for a
 * final answer, a flag in the record. configure() and attach() must both come before show(), which
 * otherwise does nothing. The stage, the dialog and the object kept in front of it are raw
 * pointers, each paired with a weak lifetime that is tested before the pointer is used. A
 * per-frame task keeps the dialog in its place until close() drops it.
 */
#include "engine/rating/DesktopRatingService.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/app/Platform.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/Library.hpp"
#include "engine/store/Record.hpp"

namespace eng {

namespace {

// A missing key or a value that is not a boolean counts as false, so get<bool>() is only reached
// on a real boolean.
bool isTrue(const Record& record, const char* key) {
    const auto* value = record.get(key);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

// A missing parent or text field is passed over, so artwork without one still shows.
void setText(const DisplayObject* parent, const char* name, const std::string& text) {
    if (parent == nullptr) return;
    if (auto* field = parent->child<TextField>(name)) field->setText(text);
}

}  // namespace

DesktopRatingService::DesktopRatingService(Library& library, TimeRunner& time, Platform& platform,
                                           Record& answers)
    : library_(library), time_(time), platform_(platform), answers_(answers) {}

DesktopRatingService::~DesktopRatingService() {
    // The buttons' listeners point back here: the dialog must not outlive the service.
    if (showing()) dialog_->removeFromParent();
}

bool DesktopRatingService::validStoreAppId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '.';
    });
}

// The id is appended as it is, with no escaping, so it relies on configure() having let only valid
// ids through.
std::string DesktopRatingService::storePage(std::string_view storeAppId) {
    return std::string(kStorePage).append(storeAppId);
}

bool DesktopRatingService::answeredForGood() const {
    return isTrue(answers_, kRatedKey) || isTrue(answers_, kNeverKey);
}

bool DesktopRatingService::attached() const { return !stageLife_.expired(); }

// The stage is tested as well as the dialog, because callers go on to use stage_ once this returns
// a clip.
Clip* DesktopRatingService::dialog() const {
    return attached() && !dialogLife_.expired() ? dialog_ : nullptr;
}

void DesktopRatingService::attach(Stage& stage, const DisplayObject* keepBehind) {
    // This must come before stage_ changes, since close() removes the dialog through the old
    // stage. Attaching the same stage again keeps an open dialog.
    if (showing() && stage_ != &stage) close();
    stage_ = &stage;
    stageLife_ = stage.lifetime();
    behind_ = keepBehind;
    behindLife_ = keepBehind != nullptr ? keepBehind->lifetime() : std::weak_ptr<char>{};
    bringToFront();
}

void DesktopRatingService::bringToFront() {
    Clip* shown = dialog();
    if (shown == nullptr || shown->parent() != stage_) return;
    // The parent check above is what makes it right to dereference the index.
    const std::size_t mine = *stage_->childIndex(*shown);
    std::size_t wanted = stage_->numChildren() - 1;
    if (!behindLife_.expired() && behind_->parent() == stage_) {
        // With five children, the dialog at 1 and this object at 4, `wanted` is 3: taking the
        // dialog out moves the object down to 3, and putting the dialog in at 3 pushes it back to
        // 4. With the dialog at 4 and the object at 2, `wanted` is 2.
        const std::size_t other = *stage_->childIndex(*behind_);
        // Indices as they will be once the dialog has left its place.
        wanted = mine < other ? other - 1 : other;
    }
    // This runs every frame, so the stage's order is touched only when something has moved.
    if (mine != wanted) stage_->setChildIndex(*shown, wanted);
}

void DesktopRatingService::configure(std::string storeAppId, RatingTexts texts,
                                     RatingConditions conditions) {
    if (!validStoreAppId(storeAppId)) {
        std::cerr << "boutique: store-rating prompt: unusable store application id \""
                  << storeAppId << "\"; the prompt stays off\n";
        // An empty id makes configured() false, which is what keeps show() silent. The texts and
        // conditions are stored all the same.
        storeAppId.clear();
    }
    storeAppId_ = std::move(storeAppId);
    texts_ = std::move(texts);
    conditions_ = conditions;
}

// Spent tokens are dropped first so the list does not grow with each report. `outcome` is kept as
// a pointer until the task runs, so it must be a lasting string such as the ratingEvents
// constants.
void DesktopRatingService::later(const char* outcome) {
    std::erase_if(reports_, [](const TaskToken& t) { return !t.active(); });
    reports_.push_back(time_.delay(0, [this, outcome] { emit(outcome); }));
}

void DesktopRatingService::show(std::string title, std::string message) {
    // These checks precede the network one, so a prompt that is unconfigured, already up or
    // answered for good reports nothing, not even noNetwork.
    if (!configured() || !attached() || showing() || answeredForGood()) return;
    if (!online_) {
        later(ratingEvents::NoNetwork);
        return;
    }
    auto view = library_.create(kSymbol, kLayerName);
    setText(view.get(), "txtTitle", title);
    setText(view.get(), "txtMessage", message);
    auto button = [&](const char* name, const std::string& label, const char* outcome) {
        auto* b = view->child<Clip>(name);
        // A button missing from the artwork is skipped, and the others still work.
        if (b == nullptr) return;
        b->buttonMode = true;
        setText(b, "txtLabel", label);
        b->listen(events::Click, [this, outcome](Event&) { answer(outcome); }, this);
    };
    button("btRate", texts_.rate, ratingEvents::Rated);
    button("btLater", texts_.later, ratingEvents::Later);
    button("btNever", texts_.never, ratingEvents::Never);

    // The pointer and lifetime are taken before the view is moved into the stage.
    dialog_ = view.get();
    dialogLife_ = view->lifetime();
    stage_->addChild(std::move(view));
    bringToFront();
    fronting_ = time_.eachFrame([this] { bringToFront(); });
    later(ratingEvents::Shown);
}

void DesktopRatingService::answer(const char* outcome) {
    // A second click in the same frame finds the dialog already going.
    if (!showing()) return;
    // Compared as text, not by pointer. Later matches neither branch and records nothing, so
    // show() can ask again.
    const std::string_view said = outcome;
    if (said == ratingEvents::Rated) {
        answers_.set(kRatedKey, true);
        platform_.openUrl(storePage(storeAppId_));
    } else if (said == ratingEvents::Never) {
        answers_.set(kNeverKey, true);
    }
    // Closing comes before the event, so a listener that calls show() at once finds no dialog in
    // the way.
    close();
    emit(outcome);
}

void DesktopRatingService::close() {
    fronting_.reset();
    // Fetched before the fields are cleared, as dialog() reads them. Afterwards showing() is false
    // even if the clip has not been freed yet.
    Clip* shown = dialog();
    dialog_ = nullptr;
    dialogLife_.reset();
    // Often called from a listener of the dialog itself, so the stage frees it after the frame.
    if (shown != nullptr) stage_->removeAndDispose(*shown);
}

}  // namespace eng
