#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rating/RatingService.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {

class Clip;
class DisplayObject;
class Library;
class Platform;
class Record;
class Stage;

// The desktop's store-rating prompt: a modal dialog drawn from the art library (symbol
// "RatingDialog") as the stage child "rating", with "txtTitle", "txtMessage" and the buttons
// "btRate", "btLater" and "btNever" (each labelled by its "txtLabel").
//
// "Rate Now" opens the game's store page through the platform. The player's final answers
// (rated, or "don't ask again") are kept in the record handed in, so the prompt never comes
// back after either, across runs.
//
// The desktop never offers the prompt by itself: the conditions are kept, for a reader, and
// otherwise ignored. There is no store to reach either, so "no network" is only reported
// when a driver has switched the network off.
class DesktopRatingService final : public RatingService {
public:
    static constexpr const char* kLayerName = "rating";
    static constexpr const char* kSymbol = "RatingDialog";
    static constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";
    // Keys of the record handed in; each true once the player answered so.
    static constexpr const char* kRatedKey = "rated";
    static constexpr const char* kNeverKey = "never";

    DesktopRatingService(Library& library, TimeRunner& time, Platform& platform, Record& answers);
    ~DesktopRatingService() override;
    DesktopRatingService(const DesktopRatingService&) = delete;
    DesktopRatingService& operator=(const DesktopRatingService&) = delete;

    // Shows the dialog on this stage from now on (again after the stage was replaced; a
    // dialog on the old stage is gone without an answer). While shown it is kept in front of
    // the game, just behind `keepBehind` when that is a child of the stage: the ads layer,
    // whose banner must stay uncovered.
    void attach(Stage& stage, const DisplayObject* keepBehind = nullptr);
    // Moves the dialog back to the front if game content was added above it.
    void bringToFront() override;

    void configure(std::string storeAppId, RatingTexts texts, RatingConditions conditions) override;
    void show(std::string title, std::string message) override;

    // Driver control: without the network show() reports noNetwork instead of asking.
    void setOnline(bool online) { online_ = online; }

    // nullptr while no dialog is up.
    [[nodiscard]] Clip* dialog() const;
    [[nodiscard]] bool showing() const { return dialog() != nullptr; }
    [[nodiscard]] bool configured() const { return !storeAppId_.empty(); }
    [[nodiscard]] const std::string& storeAppId() const { return storeAppId_; }
    [[nodiscard]] const RatingTexts& texts() const { return texts_; }
    [[nodiscard]] const RatingConditions& conditions() const { return conditions_; }
    // True once the player rated or asked not to be asked again.
    [[nodiscard]] bool answeredForGood() const;

    // Letters, digits, '_' and '.', as store package names are: such an id cannot change
    // the page address it is put into.
    [[nodiscard]] static bool validStoreAppId(std::string_view id);
    [[nodiscard]] static std::string storePage(std::string_view storeAppId);

private:
    [[nodiscard]] bool attached() const;
    void emit(const char* outcome) { dispatch(outcome, false); }
    void later(const char* outcome);
    void answer(const char* outcome);
    void close();

    Library& library_;
    TimeRunner& time_;
    Platform& platform_;
    Record& answers_;

    std::string storeAppId_;
    RatingTexts texts_;
    RatingConditions conditions_;
    bool online_ = true;

    Stage* stage_ = nullptr;
    std::weak_ptr<char> stageLife_;
    const DisplayObject* behind_ = nullptr;
    std::weak_ptr<char> behindLife_;
    Clip* dialog_ = nullptr;
    std::weak_ptr<char> dialogLife_;
    TaskToken fronting_;
    std::vector<TaskToken> reports_;
};

}  // namespace eng
