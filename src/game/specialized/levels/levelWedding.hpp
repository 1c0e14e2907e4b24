#pragma once
// The Wedding station's level: one wedding dress tailored in a fixed run of gestures. The
// player measures the customer with the tape (three swipes), chooses the material, then for
// the top and the bottom piece traces the outline in chalk, traces the cut line with the
// finger, watches the scissors and the steam; the dress then shows on the customer. Nothing
// is graded and every gesture is repeated until it succeeds.
//
// Files: this one and levelWedding.cpp (creation, measuring, material, finale, Modify),
// levelWeddingTrace.cpp (chalk, cut line, scissors and steam), levelWeddingRules.* (what is
// decided free of the display).
#include "game/specialized/levels/levelWeddingRules.hpp"
#include "game/specialized/levels/stationLevel.hpp"

namespace eng {
class Shape;
}

namespace game {

class levelWedding : public stationLevel {
public:
    levelWedding(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client);

    [[nodiscard]] int iteratie() const { return _iteratie; }
    [[nodiscard]] int part() const { return _part; }
    [[nodiscard]] bool traceStarted() const { return _startedBol; }
    [[nodiscard]] const wedding::Trace& trace() const { return trace_; }

protected:
    void startPlay() override;
    void armOwnControls(std::vector<eng::ListenerToken>& tokens) override;
    [[nodiscard]] int itemCount(int category) const override;
    [[nodiscard]] std::string listSymbol(int category) const override;
    [[nodiscard]] eng::Clip* itemClip(int category) const override;
    [[nodiscard]] eng::DisplayObject* placeSparkle(int category, eng::Clip& effect) override;
    void applyOutfitRules(int category, int item) override;
    void finishOutfit() override;
    void markListButton(eng::Clip& button, bool owned, const ItemEntry& entry) override;
    void chooseOwned(int item) override;

private:
    // --- measuring (levelWedding.cpp)
    void onSwipePress(const eng::Event& e);
    void swipeFrame();
    void onSwipeRelease(const eng::Event& e);
    void tapePlaysOn();
    void measured();
    [[nodiscard]] eng::Clip* tape() const;
    // --- material, Continue, finale, Modify
    void onContinue();
    void finale();
    void onModify();
    [[nodiscard]] bool hintsShown() const;
    void setPose(int pose);
    void movePers(double x, std::function<void()> then = {});

    // --- tracing and cutting (levelWeddingTrace.cpp)
    void preparePoints(bool top);
    void onChalkPress(const eng::Event& e);
    void onPointPress(const eng::Event& e);
    void traceFrame();
    void reachTarget();
    void onTraceRelease(const eng::Event& e);
    void stopTrace();
    void outlineDone();
    void cut();
    void steam();
    void steamAgain();
    void setBackPieces();
    void clearLines();
    void startLines();
    void drawBand(eng::Point to);

    [[nodiscard]] eng::Clip* pers() const;
    [[nodiscard]] eng::Clip* board() const;
    [[nodiscard]] eng::Clip* boardChild(std::string_view name) const;
    [[nodiscard]] eng::Clip* piece(bool top) const;
    [[nodiscard]] eng::Clip* point(int index) const;
    [[nodiscard]] eng::Point pointInPiece(int index) const;
    [[nodiscard]] eng::Clip* chalkHit() const;
    [[nodiscard]] bool topPiece() const { return _iteratie <= wedding::CutTop; }

    int _iteratie = wedding::SwipeRight;
    int _part = 0;           // 0 chalk, 1 cut line
    int _material = 0;       // the chosen material's item index
    bool _startedBol = false;  // the chalk has touched point 0 once in this level
    bool contArmed_ = false;
    wedding::Trace trace_;
    bool touched0_ = false;  // this chalk trace has reached point 0
    eng::Point start_{};
    eng::Point last_{};
    eng::Point home_{};
    eng::WeakRef<eng::Clip> _mcParteMaterial;
    eng::WeakRef<eng::DisplayObject> lineLayer_;
    eng::WeakRef<eng::Shape> fixedLines_;
    eng::WeakRef<eng::Shape> band_;
    eng::WeakRef<eng::DisplayObject> smoke_;
    eng::WeakRef<eng::DisplayObject> starSmoke_;

    std::vector<eng::ListenerToken> gestureTokens_;
    std::vector<eng::ListenerToken> clipTokens_;
    eng::TaskToken frame_;
    eng::TaskToken wait_;
    eng::TaskToken persTween_;
    eng::TaskToken panelTween_;
    eng::TaskToken fadeTween_;
};

}  // namespace game
